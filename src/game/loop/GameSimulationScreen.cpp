// The game screen's own life: set-up, the header, the power clock, the message and rules popups, the
// seat data, and the show and hide sequences that start the game.

#include <cmath>

#include <fmt/format.h>

#include "data/LocalDataManager.h"
#include "data/StringFormatMethods.h"
#include "economy/GoalHandler.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ScreenRegistry.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/ai/CardAI.h"
#include "game/loop/GameSimulation.h"
#include "game/loop/GameTable.h"
#include "game/rules/PseudoRandom.h"
#include "game/table/TableParts.h"
#include "multiplayer/MultiplayerDataController.h"
#include "ui/ScreenManager.h"
#include "ui/Wording.h"

namespace spades {
namespace {

[[maybe_unused]] const bool registered = engine::ScreenRegistry::Add(
    GameSimulation::kTemplate, [] { return engine::Ref<engine::Object>(GameSimulation::ShowUI()); });

constexpr Wording kHand{"GameSimulation", "Hand", "HAND {}"};
// Never shown: a line in each type size of the table.
constexpr auto kTypeTemplate = "Prefabs/Game/TableType";

}  // namespace

using engine::NextFrame;
using engine::Sequence;

namespace {

constexpr float kShortClock = 600;
constexpr float kMiddleClock = 900;
constexpr float kLongClock = 1200;
constexpr int kMiddleTarget = 350;
constexpr int kLongTarget = 500;

std::string ClockText(double seconds) {
    return StringFormatMethods::GetFormattedStringOfGivenSeconds(
        static_cast<std::int32_t>(std::ceil(seconds)));
}

// The goals the local partnership earns while hands are scored.
IRuleBook::Goals GoalTriggers() {
    return {.blindBid =
                [](int bid) {
                    if (GoalHandler* goals = GoalHandler::Instance()) {
                        goals->BlindBid(bid);
                    }
                },
            .tenForTwo =
                [] {
                    if (GoalHandler* goals = GoalHandler::Instance()) {
                        goals->MarkUnderCompletion(0, GoalHandler::TenForTwoGoal);
                    }
                }};
}

int RandomAvatar() {
    // The last avatar of the list is kept for the player and never given to a computer seat.
    return engine::Random::Range(0, GameSimulation::kAvatarCount - 1);
}

}  // namespace

GameSimulation::GameSimulation(TableMaker maker, Outside from)
    : RulesEngine(RulesEngine::Outside{
          .handOrder = [this] { return outside.handOrder ? outside.handOrder() : 0; },
          .isOnline = [this] { return IsMultiplayer(); },
          .winnerCard =
              [](int card) {
                  if (GoalHandler* goals = GoalHandler::Instance()) {
                      goals->WinnerCard(card);
                  }
              },
          // The player's own bid shows no badge, as alone; one the master made for the seat does.
          .bidShown =
              [this](int seat, int bid, int possibles) {
                  if (!players[seat].isLocal || LocalSeatTakenOver()) {
                      table->ShowBid(seat, bid, possibles);
                  }
              },
          .log = [](const std::string& line) { engine::Log::Info(line); }}),
      makeTable(std::move(maker)),
      outside(std::move(from)) {
    SetName("GameSimulation");
}

GameSimulation::~GameSimulation() = default;

engine::Ref<GameSimulation> GameSimulation::ShowUI(Outside outside) {
    if (Instance()) {
        return Instance();
    }
    // The player's own settings, read when they are needed so that a change applies to the next deal.
    if (!outside.handOrder) {
        outside.handOrder = [] {
            const LocalDataManager* saved = LocalDataManager::Instance();
            return saved ? saved->HandOrderSelected : 0;
        };
    }
    if (!outside.isMultiplayer) {
        outside.isMultiplayer = [] {
            const MultiplayerDataController* online = MultiplayerDataController::Instance();
            return online && online->IsMultiplayer;
        };
    }
    if (!outside.setBook) {
        outside.setBook = [] {
            const LocalDataManager* saved = LocalDataManager::Instance();
            return !saved || saved->SetBook;
        };
    }
    // Among the dynamic screens, as their first: the pause menu, the house rules and the score sheet are
    // made there later and so lie over the table.
    const auto made = engine::Templates::Instantiate<GameSimulation>(
        kTemplate, UIBase::DynamicObjects(), [](GameSimulation& screen) { return GameTable::Build(screen); },
        std::move(outside));
    SetInstance(made);
    return made;
}

void GameSimulation::GetReady(engine::Object& holder) {
    // The type first: it is compiled on the spot, which would wait behind the compilations in the
    // background.
    engine::Templates::Instantiate<engine::Object>(kTypeTemplate, &holder);
    engine::Templates::Prepare(kTemplate);
    TableParts::Prepare();
}

void GameSimulation::Awake() {
    SetInstance(*this);
    table = makeTable(*this);
    table->ShowPauseButton(false);
    if (const auto screens = ScreenManager::Instance()) {
        screens->AddScreen(*this);
    }
    if (MultiplayerDataController* online = Online()) {
        online->AttachTable(onlineTable);
        attachedTo = engine::Ref<MultiplayerDataController>(*online);
    }
    // Every game starts with no goals earned; those of a game left before its end are dropped here.
    if (GoalHandler* goals = GoalHandler::Instance()) {
        goals->ResetUnderCompletion();
    }
}

void GameSimulation::OnButtonPressed(const std::string& name) {
    if (name == "PauseButton") {
        PauseButtonPressed();
    }
}

bool GameSimulation::IsMultiplayer() const {
    return outside.isMultiplayer && outside.isMultiplayer();
}

void GameSimulation::Init(const PlayerInfo* player, std::unique_ptr<IRuleBook> ruleBook) {
    std::optional<SeatProfile> profile;
    if (player) {
        profile = SeatProfile{player->displayName, player->usesSocialAvatar, player->socialAvatar};
    }
    RulesEngine::Init(profile, std::move(ruleBook),
                      [](RulesEngine& game) { return std::make_unique<CardAI>(game); });
    RuleBook().SetGoals(GoalTriggers());
    table->InitBoard(RuleBook());
    table->ShowBagCounters(RuleBook().GetUseBags());
    const bool named = player && !player->displayName.empty();
    avatars[0] = named ? player->avatarIndex : RandomAvatar();
    for (int seat = 1; seat < CardConstants::NUM_PLAYERS; ++seat) {
        avatars[seat] = RandomAvatar();
    }
    UpdateHeader(ActiveRules().FirstHandOpen);
}

void GameSimulation::Start() {
    startAnimation = true;
    if (!IsMultiplayer()) {
        if (const LocalDataManager* saved = LocalDataManager::Instance();
            saved && !saved->SavedPlayer.selectedTable.empty()) {
            table->ShowTableSkin(saved->SavedPlayer.selectedTable);
        }
    }
    SetUpPowerClock();
    if (IsMultiplayer()) {
        ShowOnlineTableSkin();
        ShowRoomsLocation();
        table->ShowLeaveIcon();
    }
}

// Some online rooms are held in one of the cities: the room's name picks which, alike on every device.
void GameSimulation::ShowRoomsLocation() {
    const MultiplayerDataController* online = Online();
    if (online == nullptr || !ShowLocationBackground) {
        return;
    }
    if (const int location = online->GetRandomLocation(); location > 0) {
        ShowLocationBackground(location);
    }
}

void GameSimulation::SetUpPowerClock() {
    IsPowerClock = ActiveRules().PowerClock;
    if (!ruleBook) {
        return;
    }
    const int target = RuleBook().GetScoreTarget();
    PowerClockTimer = target == kMiddleTarget ? kMiddleClock
                      : target == kLongTarget ? kLongClock
                                              : kShortClock;
    if (IsPowerClock) {
        table->ShowTarget(ClockText(PowerClockTimer));
        table->ShowPowerClockBadge(target == kMiddleTarget ? 1 : target == kLongTarget ? 2 : 0);
    } else {
        table->ShowTarget(std::to_string(target));
    }
}

void GameSimulation::Update() {
    if (!runTimer) {
        return;
    }
    const double remaining = PowerClockTimer + ClockStartTime - engine::Time::Scaled();
    if (remaining >= 0) {
        table->ShowTarget(ClockText(remaining));
        return;
    }
    table->ShowTarget("00:00");
    EndGameLoop();
}

std::string GameSimulation::TargetText() const {
    return IsPowerClock ? ClockText(PowerClockTimer) : std::to_string(RuleBook().GetScoreTarget());
}

TableScene::Header GameSimulation::MakeHeader(bool isBiddingOver) const {
    TableScene::Header header;
    if (!runTimer && ruleBook) {
        header.target = TargetText();
    }
    const PlayHand* hand = GetCurrentHand();
    header.hand = kHand.Format(std::max(1, HandsPlayed()));
    std::array<std::string, PlayHand::kTeams> books;
    for (int team = 0; team < PlayHand::kTeams; ++team) {
        int taken = 0;
        int bid = 0;
        std::string suffix;
        if (hand) {
            const Bid teamBid = hand->GetBidForTeam(team);
            bid = teamBid.bid;
            taken = hand->BookScores[team].books;
            const std::string letters =
                std::string(teamBid.isBlindBid ? "B" : "") + (hand->HasTeamRenegged(team) ? "R" : "");
            suffix = letters.empty() ? "" : " " + letters;
            (team == 0 ? header.scoreUs : header.scoreThem) = std::to_string(teams[team].score);
        }
        const std::string bidText = bid == 0 && !isBiddingOver ? "?" : std::to_string(bid);
        books[team] = fmt::format("{}/{}{}", taken, bidText, suffix);
    }
    header.booksUs = books[0];
    header.booksThem = books[1];
    return header;
}

void GameSimulation::UpdateHeader(bool isBiddingOver) {
    table->ShowHeader(MakeHeader(isBiddingOver));
}

Sequence GameSimulation::ShowMessage(std::string message, TableScene::Sound sfx) {
    const TableScene::PopupRequest request{.kind = TableScene::Popup::TitleOnly,
                                           .title = std::move(message),
                                           .slideIn = sfx,
                                           .closeAfter = kMessageSeconds};
    co_await table->ShowPopup(request);
}

Sequence GameSimulation::ShowHouseRules() {
    co_await table->ShowHouseRules();
}

void GameSimulation::FillPlayerData() {
    for (const VkPlayer& player : players) {
        // Alone at the table the player's own plate shows their name and avatar too; online the seat
        // profiles fill it.
        if (!player.isLocal || !IsMultiplayer()) {
            table->FillSeat(player, avatars[player.Turn]);
        }
    }
}

void GameSimulation::ShowHands() {
    table->ShowHands();
}

Sequence GameSimulation::ShowScreen() {
    if (table->HouseRulesOpen() && !IsMultiplayer()) {
        // The screen has come to the front again while the rules popup is open over it.
        table->RefreshHouseRules();
        if (ruleBook) {
            RuleBook().SetUseBags(ActiveRules().Bags);
            table->ShowBagCounters(RuleBook().GetUseBags());
        }
        co_return;
    }
    if (!startAnimation) {
        // Shown at once on an empty screen stack, before the screen's first frame has set it up.
        co_await NextFrame{};
    }
    if (!startAnimation) {
        co_return;
    }
    if (!IsMultiplayer()) {
        co_await NextFrame{};
        FillPlayerData();
    }
    co_await table->EnterPanels();
    if (gameLoopStarted) {
        co_return;
    }
    if (IsMultiplayer()) {
        // The online game starts the loop once the master's game data is in.
        StartOnlineGame();
    } else {
        StartGameLoop();
    }
}

Sequence GameSimulation::HideScreen() {
    if (table->HouseRulesOpen()) {
        co_return;
    }
    table->ShowPauseButton(false);
    StopSequence(MainGameLoop);
    table->CancelDealCards();
    co_await table->ExitPanels();
}

void GameSimulation::StartGame() {
    startAnimation = true;
    MainGameLoop = StartSequence(ShowScreen());
}

void GameSimulation::StartGameLoop() {
    if (gameLoopStarted) {
        return;
    }
    gameLoopStarted = true;
    dealPosition = PseudoRandom::Seed();
    MainGameLoop = StartSequence(GameLoop());
}

}  // namespace spades
