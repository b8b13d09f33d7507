#include "game/loop/GameTable.h"

#include "data/LocalDataManager.h"
#include "engine/Scene.h"
#include "game/loop/GameSimulation.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"
#include "ui/ShellSound.h"

namespace spades {

using engine::Presence;
using engine::Sequence;
using engine::Until;

namespace {

constexpr std::array kSides = {"Us", "Them"};

}  // namespace

std::unique_ptr<TableScene> GameTable::Build(GameSimulation& screen) {
    return std::make_unique<GameTable>(screen);
}

GameTable::GameTable(GameSimulation& screen) : screen(screen), board(Board::CreateOn(screen)) {
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        const std::string side = kSides[i];
        sides[i] =
            Side{screen.Find<engine::Text>("Score" + side), screen.Find<engine::Text>("Books" + side),
                 screen.Find<engine::Text>("bags" + side), screen.Find<engine::Group>("bagsRow" + side),
                 screen.Find<engine::Group>("bagsLabel" + side, Presence::Optional)};
    }
    handText = screen.Find<engine::Text>("handText");
    scoreTarget = screen.Find<engine::Text>("ScoreTarget");
    header = screen.Find<engine::Group>("Header");
    pauseButton = screen.Find<engine::Group>("PauseButton");
    pauseIcon = screen.Find<engine::Group>("pauseIcon");
    crossIcon = screen.Find<engine::Group>("crossIcon");
    tableImage = screen.Find<engine::Image>("tableImage");
}

void GameTable::InitBoard(const IRuleBook& ruleBook) {
    board->Init(ruleBook, 1);
}

void GameTable::SetupHands(const std::vector<VkPlayer>& players) {
    board->SetupHands(players);
}

Sequence GameTable::StartDeal() {
    co_await board->StartDeal();
}

void GameTable::ShowHands() {
    board->ShowHands();
}

Sequence GameTable::PlayCard(int seat, int card, engine::Vec3 start) {
    co_await board->PlayCard(seat, card, start);
}

Sequence GameTable::ClearoutBook(int winner) {
    co_await board->ClearoutBook(winner);
}

void GameTable::CleanBoard() {
    board->CancelDealCards();
    board->CleadHands();
    board->ResetBook();
}

void GameTable::CancelDealCards() {
    board->CancelDealCards();
}

void GameTable::OpenRenegReview(int, int) {}

bool GameTable::RenegReviewOpen() const {
    return false;
}

void GameTable::CloseTurnControls() {
    CancelDealCards();
    StopWaitingForPlay();
    UnselectCards();
    stopped = {true, true};
}

Sequence GameTable::WaitForPlayConfirmation(std::function<bool(int card)> onPlay) {
    co_await board->GetHandForPlayer(0).WaitForPlayConfirmation(
        [onPlay = std::move(onPlay)](std::uint8_t card) { return onPlay(card); });
}

void GameTable::StopWaitingForPlay() {
    board->GetHandForPlayer(0).StopWaitingForPlay();
}

std::optional<TableScene::LiftedCard> GameTable::GetSelectedCard() const {
    const Hand::HandCard* selected = board->GetHandForPlayer(0).GetSelectedCard();
    if (!selected) {
        return std::nullopt;
    }
    return LiftedCard{selected->gameValue, selected->selectedLocation};
}

void GameTable::UnselectCards() {
    board->GetHandForPlayer(0).UnselectCards();
}

void GameTable::FillSeat(const VkPlayer&, int) {}
void GameTable::SetAsDealer(int, bool) {}
void GameTable::SetTurn(int, bool) {}
void GameTable::ShowBid(int, int, int) {}
void GameTable::HideBids() {}

Sequence GameTable::StartTimer(Countdown countdown, float) {
    // Without the visible countdowns of the seats a turn waits for the player, as with the timer off.
    const auto which = static_cast<std::size_t>(countdown);
    stopped[which] = false;
    const auto stop = [this, which] { return stopped[which]; };
    co_await Until(stop);
}

void GameTable::StopTimer(Countdown countdown) {
    stopped[static_cast<std::size_t>(countdown)] = true;
}

void GameTable::OpenBidDialog(int, int, int, int, std::function<void(int)>) {}

Bid GameTable::BidDialogAnswer() const {
    return {};
}

Sequence GameTable::HideBidDialog() {
    co_return;
}

void GameTable::OpenAdjustDialog(const Bid&, const Bid&, int, int, std::function<void(int)>) {}

int GameTable::AdjustDialogAnswer() const {
    return 0;
}

Sequence GameTable::HideAdjustDialog() {
    co_return;
}

void GameTable::OpenBlindDialog(std::function<void(int)>) {}

bool GameTable::BlindDialogFinished() const {
    return false;
}

void GameTable::DestroyBlindDialog() {}

namespace {

engine::Ref<PopupUI> MakePopup(const TableScene::PopupRequest& request, engine::Object* parent) {
    const auto kind = static_cast<PopupType>(request.kind);
    engine::Ref<PopupUI> popup = parent ? PopupUI::ShowUI(kind, *parent) : PopupUI::ShowUI(kind);
    if (!popup) {
        return popup;
    }
    popup->SetData(request.title, request.message, request.yes, request.no);
    if (request.onDestroy) {
        popup->SetOnDestroyAction(request.onDestroy);
    }
    if (request.slideIn != TableScene::Sound::None) {
        popup->SetSlideInSound(static_cast<ShellSound::SFXid>(request.slideIn));
    }
    if (request.closeAfter > 0) {
        popup->DestroyAfter(request.closeAfter);
    }
    return popup;
}

}  // namespace

Sequence GameTable::ShowPopup(PopupRequest request) {
    // Over the table, inside the game screen, so that the popup goes with it.
    const engine::Ref<PopupUI> popup = MakePopup(request, &screen);
    const auto finished = [popup] { return !popup; };
    co_await Until(finished);
}

void GameTable::ShowPrompt(PopupRequest request) {
    // Over the table too: the container of the other screens lies under the game screen.
    MakePopup(request, &screen);
}

void GameTable::PlaySound(Sound sound) {
    ShellSound::PlaySFX(static_cast<ShellSound::SFXid>(sound));
}

Sequence GameTable::ShowHouseRules() {
    co_return;
}

bool GameTable::HouseRulesOpen() const {
    return false;
}

void GameTable::RefreshHouseRules() {}

Sequence GameTable::ShowResults(Results) {
    co_return;
}

void GameTable::OpenPauseMenu() {}

void GameTable::ShowHeader(const Header& shown) {
    handText.SetText(shown.hand);
    if (shown.scoreUs) {
        sides[0].score.SetText(*shown.scoreUs);
    }
    if (shown.scoreThem) {
        sides[1].score.SetText(*shown.scoreThem);
    }
    sides[0].books.SetText(shown.booksUs);
    sides[1].books.SetText(shown.booksThem);
    if (shown.target) {
        scoreTarget.SetText(*shown.target);
    }
}

void GameTable::ShowHeaderBar() {
    header.SetVisible(true);
}

void GameTable::ShowTarget(const std::string& text) {
    scoreTarget.SetText(text);
}

void GameTable::ShowPowerClockBadge(int) {}

void GameTable::ShowTableSkin(const std::string& id) {
    tableImage.SetPicture("Images/Tables/" + id);
}

void GameTable::ShowBagCounters(bool shown) {
    for (const Side& side : sides) {
        side.bagsRow.SetVisible(shown);
        side.bagsLabel.SetVisible(shown);
    }
}

void GameTable::ShowBags(int us, int them) {
    sides[0].bags.SetText(std::to_string(us));
    sides[1].bags.SetText(std::to_string(them));
}

void GameTable::ShowPauseButton(bool shown) {
    pauseButton.SetVisible(shown);
}

void GameTable::ShowLeaveIcon() {
    pauseIcon.SetVisible(false);
    crossIcon.SetVisible(true);
}

Sequence GameTable::EnterPanels() {
    co_return;
}

Sequence GameTable::ExitPanels() {
    co_return;
}

void GameTable::RemoveAllScreens() {
    if (const auto screens = ScreenManager::Instance()) {
        screens->RemoveAllScreen();
    }
}

void GameTable::PlayAgain(std::unique_ptr<IRuleBook> ruleBook) {
    GameSimulation::Outside outside = screen.Settings();
    engine::Scene::Destroy(screen);
    GameSimulation::SetInstance(nullptr);
    const auto next = GameSimulation::ShowUI(std::move(outside));
    if (next) {
        const LocalDataManager* saved = LocalDataManager::Instance();
        next->Init(saved ? &saved->SavedPlayer : nullptr, std::move(ruleBook));
    }
}

}  // namespace spades
