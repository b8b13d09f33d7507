/*
 * Carries out the game's requests at the table by passing them to the board, the seat widgets, the
 * timers, the dialogs and the labels that the constructor looks up by name in the screen's
 * template. Calls that take time are sequences: they start an animation, popup or screen and end
 * once it has finished or gone. Dialogs are kept as references, so a later call can read the
 * answer, hide the dialog or find that it no longer exists. The panels start inactive, so nothing
 * of them shows until EnterPanels has run. PlayAgain ends this table's life by destroying the
 * screen that owns it.
 */
#include "game/loop/GameTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/LocalDataManager.h"
#include "economy/BalanceLabel.h"
#include "economy/DecksManager.h"
#include "economy/TableManager.h"
#include "engine/Scene.h"
#include "game/loop/GameSimulation.h"
#include "game/loop/TurningTable.h"
#include "game/table/HouseRulesViewer.h"
#include "game/table/PauseMenu.h"
#include "game/table/RenegReviewUI.h"
#include "game/table/ResultsScreen.h"
#include "ui/AudioController.h"
#include "ui/PopupUI.h"
#include "ui/ScreenManager.h"

namespace spades {

using engine::Presence;
using engine::Sequence;
using engine::Until;

namespace {

// Index 0 is the local partnership and index 1 the opponents; ShowHeader, ShowBags and
// ShowWinStreak rely on this order. The words are also the endings of the object names in the
// template, so they can't be changed here alone.
constexpr std::array kSides = {"Us", "Them"};
constexpr float kPanelSeconds = 0.5f;

// The number is padded to two digits: avatar 7 gives "Images/Avatars/Avatar07" and avatar 12 gives
// "Images/Avatars/Avatar12".
std::string AvatarPicture(int avatar) {
    return fmt::format("Images/Avatars/Avatar{:02}", avatar);
}

// The card back of the deck the player chose; the house deck's when none is chosen.
std::string ChosenCardBack() {
    const LocalDataManager* saved = LocalDataManager::Instance();
    const DecksManager* decks = DecksManager::Instance();
    if (saved == nullptr || decks == nullptr || saved->SavedPlayer.vipDeckIndex == DecksManager::kHouseDeck) {
        return Deck::kDefaultBack;
    }
    // A chosen deck without a picture of its own also falls back to the house back, so the board
    // is never given an empty name.
    std::string back = decks->GetDeckSprite(saved->SavedPlayer.vipDeckIndex);
    return back.empty() ? std::string(Deck::kDefaultBack) : back;
}

}  // namespace

std::unique_ptr<TableScene> GameTable::Build(GameSimulation& screen) {
    return std::make_unique<GameTable>(screen);
}

// The function given to the parts is asked when it is called, not now, so it follows a later
// change of the house rules. Online it answers true whatever the Timer rule says; alone it follows
// that rule.
GameTable::GameTable(GameSimulation& screen)
    : screen(screen),
      parts(TableParts::Build(
          screen, [&screen] { return screen.IsMultiplayer() || ActiveHouseRules().Timer; }, nullptr)) {
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        const std::string side = kSides[i];
        // For "Us" these are ScoreUs, BooksUs, bagsUs, bagsRowUs, bagsLabelUs and winStreakUs.
        // Only the bags label is marked as one the template may leave out.
        sides[i] = Side{screen.Find<engine::Text>("Score" + side),
                        screen.Find<engine::Text>("Books" + side),
                        screen.Find<engine::Text>("bags" + side),
                        screen.Find<engine::Group>("bagsRow" + side),
                        screen.Find<engine::Group>("bagsLabel" + side, Presence::Optional),
                        screen.Find<engine::Group>("winStreak" + side)};
        for (int mark = 0; mark < kStreakMarks; ++mark) {
            // The marks are numbered from 0, as in winStreakUs0 and winStreakUs1.
            sides[i].streakMarks[mark] =
                screen.Find<engine::Group>("winStreak" + side + std::to_string(mark));
        }
    }
    BalanceLabel::Keep(screen);
    handText = screen.Find<engine::Text>("handText");
    scoreTarget = screen.Find<engine::Text>("ScoreTarget");
    header = screen.Find<engine::Group>("Header");
    seatCards = screen.Find<engine::Group>("SeatProfilesSlot");
    // Hidden until EnterPanels has finished, and hidden again as ExitPanels begins.
    seatCards.SetVisible(false);
    pauseButton = screen.Find<engine::Group>("PauseButton");
    pauseIcon = screen.Find<engine::Group>("pauseIcon");
    crossIcon = screen.Find<engine::Group>("crossIcon");
    tableImage = screen.Find<engine::Image>("tableImage");
    pointsToWinImage = screen.Find<engine::Image>("pointsToWinImage");
    messageContainer = screen.Find<engine::Group>("MessageContainer");
    // Online every seat, this player's own included, shows the player the roster seats there.
    if (parts.seatProfiles) {
        // The callback holds this table, so the seat profiles must not call it after the table is
        // gone. An empty picture address means that the seat shows its numbered avatar.
        parts.seatProfiles->OnSeatBound = [this](int seat, const PlayerInfo& profile) {
            ShowOnSeat(seat, profile.displayName, profile.avatarIndex,
                       profile.usesSocialAvatar ? profile.socialAvatar : "");
        };
    }
    // The panels come in with the screen's show.
    for (const auto& panel : parts.animatedObjects) {
        // EnterPanels makes each panel active again just before its slide starts.
        panel->SetActive(false);
    }
}

void GameTable::InitBoard(const IRuleBook& ruleBook) {
    // The card back is looked up on each call, so a deck chosen since the last one takes effect
    // here.
    parts.board->Init(ruleBook, 1, ChosenCardBack());
}

void GameTable::SetupHands(const std::vector<VkPlayer>& players) {
    parts.board->SetupHands(players);
}

Sequence GameTable::StartDeal() {
    co_await parts.board->StartDeal();
}

void GameTable::ShowHands() {
    parts.board->ShowHands();
}

Sequence GameTable::PlayCard(int seat, int card, engine::Vec3 start) {
    co_await parts.board->PlayCard(seat, card, start);
}

Sequence GameTable::ClearoutBook(int winner) {
    co_await parts.board->ClearoutBook(winner);
}

void GameTable::CleanBoard() {
    // The deal is stopped before the hands and the book are cleared, so that it does not go on
    // dealing into hands being emptied.
    parts.board->CancelDealCards();
    parts.board->CleadHands();
    parts.board->ResetBook();
}

void GameTable::CancelDealCards() {
    parts.board->CancelDealCards();
}

void GameTable::OpenRenegReview(int leadCard, int renegeCard) {
    const Deck* deck = parts.board->WorkingDeck();
    // The review opens even without a working deck, but its two card pictures are set only when
    // both are there.
    if (const auto review = RenegReviewUI::ShowUI(messageContainer); review && deck) {
        review->SetData(deck->GetCardSprite(leadCard), deck->GetCardSprite(renegeCard));
    }
}

bool GameTable::RenegReviewOpen() const {
    return static_cast<bool>(RenegReviewUI::Instance());
}

// Ends whatever the local player could still be doing in a turn. The dialogs are destroyed at
// once, without the hiding sequence of HideBidDialog and HideAdjustDialog. Afterwards the answer
// methods return their defaults and BlindDialogFinished returns true, so a sequence polling them
// is not left waiting.
void GameTable::CloseTurnControls() {
    CancelDealCards();
    StopWaitingForPlay();
    UnselectCards();
    StopTimer(Countdown::Bid);
    StopTimer(Countdown::Play);
    // The three references have different types and are converted to the common base so that one
    // loop can take them. Some may be empty, as a dialog is made only when it is opened.
    for (const engine::Ref<engine::Object>& dialog :
         {engine::Ref<engine::Object>(bidDialog), engine::Ref<engine::Object>(adjustDialog),
          engine::Ref<engine::Object>(blindDialog)}) {
        engine::Scene::Destroy(dialog);
    }
}

Sequence GameTable::WaitForPlayConfirmation(std::function<bool(int card)> onPlay) {
    // Named before it is awaited: GCC 12 destroys a capturing lambda written inside a co_await twice.
    Hand::PlayButtonPressed answer = [onPlay = std::move(onPlay)](std::uint8_t card) { return onPlay(card); };
    // Seat 0 is the local player's hand; the other methods for waiting and selecting use the same
    // seat.
    co_await parts.board->GetHandForPlayer(0).WaitForPlayConfirmation(std::move(answer));
}

void GameTable::StopWaitingForPlay() {
    parts.board->GetHandForPlayer(0).StopWaitingForPlay();
}

std::optional<TableScene::LiftedCard> GameTable::GetSelectedCard() const {
    // The hand keeps the selected card, so its value and place are copied out instead of passing
    // on the pointer.
    const Hand::HandCard* selected = parts.board->GetHandForPlayer(0).GetSelectedCard();
    if (!selected) {
        return std::nullopt;
    }
    return LiftedCard{selected->gameValue, selected->selectedLocation};
}

void GameTable::UnselectCards() {
    parts.board->GetHandForPlayer(0).UnselectCards();
}

void GameTable::FillSeat(const VkPlayer& player, int avatar) {
    ShowOnSeat(player.Turn, player.Name, avatar, player.UsesOtherImage ? player.ImageUrl : "");
}

void GameTable::ShowOnSeat(int seat, const std::string& name, int avatar, const std::string& imageUrl) {
    // A seat without a widget is skipped, here and in the other seat methods.
    const engine::Ref<InGamePlayerDataWidget>& widget = parts.playerWidgets[seat];
    if (!widget) {
        return;
    }
    const std::string picture = AvatarPicture(avatar);
    widget->SetName(name);
    // The numbered avatar is set first, so the seat has a picture while the one at the address is
    // awaited.
    widget->SetImage(picture);
    if (!imageUrl.empty()) {
        // The callback keeps its own reference and tests it, because the widget may have been
        // destroyed by the time it is called. It then puts the numbered avatar back.
        const engine::Ref<InGamePlayerDataWidget> shown = widget;
        widget->SetImage(imageUrl, [shown, picture] {
            if (shown) {
                shown->SetImage(picture);
            }
        });
    }
}

void GameTable::SetAsDealer(int seat, bool isDealer) {
    if (const auto& widget = parts.playerWidgets[seat]) {
        widget->SetAsDealer(isDealer);
    }
}

void GameTable::SetTurn(int seat, bool isEnabled) {
    if (const auto& widget = parts.playerWidgets[seat]) {
        widget->SetTurn(isEnabled);
    }
}

void GameTable::ShowBid(int seat, int bid, int possibles) {
    if (const auto& widget = parts.playerWidgets[seat]) {
        widget->ShowBid(bid, possibles);
    }
}

void GameTable::HideBids() {
    for (const auto& widget : parts.playerWidgets) {
        if (widget) {
            widget->HideBid();
        }
    }
}

// Any countdown other than Bid gets the play timer. The result may be empty, in which case
// StartTimer ends at once and StopTimer does nothing.
engine::Ref<Timer> GameTable::TimerFor(Countdown countdown) const {
    return countdown == Countdown::Bid ? parts.bidTimer : parts.playerPlayTimer;
}

Sequence GameTable::StartTimer(Countdown countdown, float seconds) {
    if (const engine::Ref<Timer> timer = TimerFor(countdown)) {
        co_await timer->StartTimer(seconds);
    }
}

void GameTable::StopTimer(Countdown countdown) {
    if (const engine::Ref<Timer> timer = TimerFor(countdown)) {
        timer->StopTimer();
    }
}

void GameTable::OpenBidDialog(int partnerBid, int partnerPossibles, int minBid, int maxBid,
                              std::function<void(int)> onBid) {
    // The reference is kept for BidDialogAnswer, HideBidDialog and CloseTurnControls. If no dialog
    // could be shown, `onBid` is not passed on and so is not called.
    bidDialog = PlayerBidSelect::ShowUI(messageContainer);
    if (bidDialog) {
        bidDialog->SetData(partnerBid, partnerPossibles, minBid, maxBid, std::move(onBid));
    }
}

// Reads the value currently set in the dialog, whether or not the player has confirmed it. With no
// dialog the answer is a default Bid.
Bid GameTable::BidDialogAnswer() const {
    return bidDialog ? Bid{.bid = bidDialog->GetCurrentValue(), .possibles = bidDialog->GetPossibles()}
                     : Bid{};
}

Sequence GameTable::HideBidDialog() {
    // The local copy stays with this dialog through the wait, even if the member is given another
    // one meanwhile.
    if (const engine::Ref<PlayerBidSelect> dialog = bidDialog) {
        co_await dialog->HideScreen();
    }
}

void GameTable::OpenAdjustDialog(const Bid& teamBid, const Bid& opponentBid, int minBid, int maxBid,
                                 std::function<void(int)> onBid) {
    adjustDialog = PlayerAdjustBid::ShowUI(messageContainer);
    if (adjustDialog) {
        adjustDialog->Init(teamBid, opponentBid, minBid, maxBid, std::move(onBid));
    }
}

int GameTable::AdjustDialogAnswer() const {
    // 0 stands for a missing dialog as well as for a value of 0, so a caller can't tell the two
    // apart.
    return adjustDialog ? adjustDialog->GetCurrentValue() : 0;
}

Sequence GameTable::HideAdjustDialog() {
    if (const engine::Ref<PlayerAdjustBid> dialog = adjustDialog) {
        co_await dialog->HideScreen();
    }
}

void GameTable::OpenBlindDialog(std::function<void(int)> onBlind) {
    blindDialog = PlayerBlindBidDialog::ShowUI(messageContainer);
    if (blindDialog) {
        blindDialog->SetCallback(std::move(onBlind));
    }
}

bool GameTable::BlindDialogFinished() const {
    // A dialog that is gone has finished, however it went.
    return !blindDialog || blindDialog->IsPopupFinished();
}

void GameTable::DestroyBlindDialog() {
    engine::Scene::Destroy(engine::Ref<engine::Object>(blindDialog));
}

namespace {

// Sets up a popup from a request, under `parent` or, when that is null, wherever PopupUI puts its
// own. The result may be empty. Sounds, the closing time and the destroy action are applied only
// when the request has them.
engine::Ref<PopupUI> MakePopup(const TableScene::PopupRequest& request, engine::Object* parent) {
    // The kinds are converted by number, so the values of TableScene::Popup must stay in step with
    // those of PopupType. The sounds depend on AudioController::SFXid in the same way.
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
        popup->SetSlideInSound(static_cast<AudioController::SFXid>(request.slideIn));
    }
    // With 0 no closing time is set, and the popup stays until something else closes it.
    if (request.closeAfter > 0) {
        popup->DestroyAfter(request.closeAfter);
    }
    return popup;
}

}  // namespace

// The request is taken by value because a sequence may go on after its caller's own copy has gone.
Sequence GameTable::ShowPopup(PopupRequest request) {
    // Over the table, inside the game screen, so that the popup goes with it.
    const engine::Ref<PopupUI> popup = MakePopup(request, &screen);
    // The reference turns empty when the popup is destroyed, which is what ends the wait. A popup
    // that could not be made ends it at once.
    const auto finished = [popup] { return !popup; };
    co_await Until(finished);
}

void GameTable::ShowPrompt(PopupRequest request) {
    // Over the table too: the container of the other screens lies under the game screen.
    MakePopup(request, &screen);
}

void GameTable::PlaySound(Sound sound) {
    AudioController::PlaySFX(static_cast<AudioController::SFXid>(sound));
}

Sequence GameTable::ShowHouseRules() {
    const engine::Ref<HouseRulesViewer> viewer = HouseRulesViewer::ShowUI(screen.IsMultiplayer());
    // The wait ends when the viewer reports that it has finished or when it has been destroyed,
    // for instance along with its parent.
    const auto closed = [viewer] { return !viewer || viewer->IsPopupFinished(); };
    co_await Until(closed);
}

bool GameTable::HouseRulesOpen() const {
    return static_cast<bool>(HouseRulesViewer::Instance());
}

void GameTable::RefreshHouseRules() {
    if (const auto viewer = HouseRulesViewer::Instance()) {
        viewer->RefreshRules();
    }
}

Sequence GameTable::ShowResults(Results results) {
    const engine::Ref<ResultsScreen> sheet = ResultsScreen::ShowUI(screen.IsMultiplayer());
    if (sheet) {
        // The hand and the teams are moved into the sheet, so `results` must not be read for them
        // afterwards. Without a sheet the sequence ends at once.
        co_await sheet->Show(std::move(results.hand), std::move(results.teams), results.myTeamID,
                             results.scoreTarget, results.isGameOver, results.coinsEarned, results.handCount);
    }
}

void GameTable::OpenPauseMenu() {
    GameSimulation* game = &screen;
    PauseMenu::ShowUI({.online = screen.IsMultiplayer(), .exitTable = [game] { game->ExitButtonPressed(); }});
}

// The scores and the target are optional, and a label whose value is missing keeps its text.
// GameSimulation leaves the target out while the power clock runs, so a header update does not
// overwrite the time, and leaves the scores out when there is no current hand.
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

// The power clock's badges for games to 250, 350 and 500 points.
void GameTable::ShowPowerClockBadge(int picture) {
    static constexpr const char* kBadges[] = {"Images/Icons/PowerClock0", "Images/Icons/PowerClock1",
                                              "Images/Icons/PowerClock2"};
    // A number outside 0 to 2 leaves the badge as it is. GameSimulation passes 1 for a target of
    // 350, 2 for 500 and 0 for any other.
    if (picture >= 0 && picture < static_cast<int>(std::size(kBadges))) {
        pointsToWinImage.SetPicture(kBadges[picture]);
    }
}

void GameTable::ShowTableSkin(const std::string& id) {
    tableImage.SetPicture("Images/Tables/" + id);
    const TableManager* catalogue = TableManager::Instance();
    // Without a catalogue a default StoreTable is used, so the picture set above is shown either
    // way.
    if (const auto skin = catalogue ? catalogue->GetTableInfo(id) : TableManager::StoreTable{};
        skin.isRotating) {
        engine::Scene::Create<TurningTable>(&screen, tableImage, skin.speed);
    }
}

void GameTable::ShowBagCounters(bool shown) {
    for (const Side& side : sides) {
        side.bagsRow.SetVisible(shown);
        side.bagsLabel.SetVisible(shown);
    }
}

void GameTable::ShowWinStreak(bool ours, int games) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // The second test picks the side. With `ours` false and one game, side 0 gives true ==
        // false and is hidden, while side 1 gives false == false and is the holder. No games hides
        // both sides.
        const bool holder = games > 0 && (i == 0) == ours;
        sides[i].streak.SetVisible(holder);
        for (int mark = 0; mark < kStreakMarks; ++mark) {
            // One game lights mark 0 only; two light both, and a longer streak shows no more than
            // two.
            sides[i].streakMarks[mark].SetVisible(holder && mark < games);
        }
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
    for (std::size_t i = 0; i < parts.animatedObjects.size(); ++i) {
        if (const auto& panel = parts.animatedObjects[i]) {
            // The first panel slides in at once, all the others together after it.
            panel->SetActive(true);
            // The second argument is the delay: the first panel starts at 0 and the others at 0.5
            // seconds, so the whole entrance takes about one second.
            panel->StartSequence(panel->EnterAnimation(kPanelSeconds, i == 0 ? 0 : kPanelSeconds));
        }
    }
    // The wait works on its own copy of the list, and a panel destroyed meanwhile counts as
    // stopped.
    const std::vector<engine::Ref<InGameAnimatedObject>> panels = parts.animatedObjects;
    const auto stopped = [panels] {
        return std::ranges::none_of(panels, [](const auto& panel) { return panel && panel->isAnimating; });
    };
    co_await Until(stopped);
    seatCards.SetVisible(true);
}

Sequence GameTable::ExitPanels() {
    // Hidden before the panels move, so that the cards are not left behind without their seats.
    seatCards.SetVisible(false);
    for (std::size_t i = 0; i < parts.animatedObjects.size(); ++i) {
        if (const auto& panel = parts.animatedObjects[i]) {
            panel->SetActive(true);
            // The delays are the reverse of those in EnterPanels: the other panels leave first and
            // the first one follows after 0.5 seconds.
            panel->StartSequence(panel->ExitAnimation(kPanelSeconds, i == 0 ? kPanelSeconds : 0));
        }
    }
    const std::vector<engine::Ref<InGameAnimatedObject>> panels = parts.animatedObjects;
    const auto stopped = [panels] {
        return std::ranges::none_of(panels, [](const auto& panel) { return panel && panel->isAnimating; });
    };
    co_await Until(stopped);
}

void GameTable::RemoveAllScreens() {
    if (const auto screens = ScreenManager::Instance()) {
        screens->RemoveAllScreen();
    }
}

void GameTable::PlayAgain(std::unique_ptr<IRuleBook> ruleBook) {
    // Taken before the screen is destroyed, so that the next game keeps the same settings
    // functions.
    GameSimulation::Outside outside = screen.Settings();
    // The screen owns this table, so from here on only locals, the parameter and static functions
    // are used.
    engine::Scene::Destroy(screen);
    // ShowUI returns the current instance if there is one, so without this it would hand back the
    // destroyed screen instead of making a new one.
    GameSimulation::SetInstance(nullptr);
    const auto next = GameSimulation::ShowUI(std::move(outside));
    if (next) {
        const LocalDataManager* saved = LocalDataManager::Instance();
        // Init needs the table that the new screen makes in its Awake. Without saved data it gets
        // no player, and seat 0 is then given a random avatar.
        next->Init(saved ? &saved->SavedPlayer : nullptr, std::move(ruleBook));
    }
}

}  // namespace spades
