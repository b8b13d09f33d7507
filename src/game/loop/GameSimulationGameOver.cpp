// The end of a game: win, loss or tie with the streak and the final score sheet, the power clock's
// end, an online game ended at once, and leaving, pausing and playing again.

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "ads/AdController.h"
#include "data/DataFetcher.h"
#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "economy/GoalHandler.h"
#include "economy/LocationHandler.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "multiplayer/MultiplayerDataController.h"
#include "services/PlayerDataController.h"
#include "ui/OfflineManager.h"
#include "ui/Wording.h"

namespace spades {

using engine::Sequence;
using Popup = TableScene::Popup;
using Sound = TableScene::Sound;

namespace {

constexpr int kBostonBonus = 325;
constexpr int kForcedWinCoins = 200;

// What an online win in a row adds to the win's coins: the first, the second, and the third and after.
constexpr int kStreakBonuses[] = {200, 1500, 5000};

int StreakBonus(int streak) {
    const int most = static_cast<int>(std::size(kStreakBonuses));
    return streak < 1 ? 0 : kStreakBonuses[std::min(streak, most) - 1];
}

bool IsLocationGame() {
    return LocationHandler::IsPlayingLocation && LocationHandler::Instance() != nullptr;
}

// What the game changed reaches the save and the account together.
void KeepTheGame() {
    if (PlayerDataController* account = PlayerDataController::Instance()) {
        account->ProfileChanged();
    } else if (LocalDataManager* saved = LocalDataManager::Instance()) {
        saved->Save();
    }
}

constexpr Wording kYouWin{"GameSimulation", "YouWin", "YOU WIN!"};
constexpr Wording kYouLose{"GameSimulation", "YouLose", "YOU LOSE!"};
constexpr Wording kTie{"GameSimulation", "Tie", "TIE!"};
constexpr Wording kPlayAgain{"GameSimulation", "PlayAgain", "PLAY AGAIN?"};
constexpr Wording kOpponentLeft{"GameSimulation", "OpponentLeft", "Opponent's team member was disconnected."};
constexpr Wording kPlayedForYou{"GameSimulation", "PlayedForYou", "The AI played for you 3 times."};
constexpr Wording kPartnerLeft{"GameSimulation", "PartnerLeft", "Your team member got disconnected."};
constexpr Wording kYouLeft{"GameSimulation", "YouLeft", "You were disconnected from the game."};
constexpr Wording kGoalEarned{"GameSimulation", "GoalEarned", "Goal Earned!"};
constexpr Wording kTableUnlocked{"GameSimulation", "TableUnlocked", "Table Unlocked!"};

}  // namespace

int GameSimulation::CoinsForWin(bool bostonActivated) const {
    const CoinManager* wallet = CoinManager::Instance();
    const int coinsToWin = wallet ? wallet->coinsToWin : CoinManager::kCoinsToWin;
    return coinsToWin + (bostonActivated ? kBostonBonus : 0);
}

// A win is paid and counted only with a network connection; without one its coins still reach the score
// sheet, though an online win's streak bonus doesn't. Gives the title of the table that a location's win
// brought, or "".
std::string GameSimulation::PayTheWin(int& coins) {
    const engine::Ref<OfflineManager> network = OfflineManager::Instance();
    if (!network || !network->IsOnline()) {
        return "";
    }
    if (IsMultiplayer()) {
        coins += StreakBonus(WinStreak);
    }
    CountTheWin(coins);
    return IsLocationGame() ? LocationHandler::Instance()->TableUnlocked : "";
}

void GameSimulation::CountTheWin(int coins) {
    if (CoinManager* wallet = CoinManager::Instance()) {
        wallet->CreditCoins(coins);
    }
    if (LocalDataManager* saved = LocalDataManager::Instance()) {
        saved->Wins += 1;
        saved->Save();
    }
    if (PlayerDataController* account = PlayerDataController::Instance()) {
        account->AddWinToAccount(1);
    }
}

void GameSimulation::AskForInterstitial(const char* alone, const char* online) const {
    if (AdController* ads = AdController::Instance()) {
        ads->ShowInterstitial(IsMultiplayer() ? online : alone);
    }
}

Sequence GameSimulation::ShowEarnedGoals() {
    GoalHandler* goals = GoalHandler::Instance();
    if (goals == nullptr) {
        co_return;
    }
    const std::vector<GoalInfo> earned = goals->GetUnderCompletionGoals();
    goals->CompleteUnderCompletionGoals();
    for (const GoalInfo& goal : earned) {
        const TableScene::PopupRequest request{.kind = Popup::SeasonGoal,
                                               .title = goal.Title,
                                               .message = kGoalEarned.Text(),
                                               .slideIn = Sound::CoinReward};
        co_await table->ShowPopup(request);
    }
}

void GameSimulation::KeepWinStreak(bool won) {
    if (won == WinStreakUsORThem) {
        ++WinStreak;
    } else {
        WinStreak = 1;
        WinStreakUsORThem = won;
    }
}

Sequence GameSimulation::ManageGameOver(bool bostonActivated) {
    isGameOver = true;
    int coinsForWin = CoinsForWin(bostonActivated);
    engine::Log::Info("The amount for the win is: {}", coinsForWin);
    const int difference = teams[kUs].score - teams[kThem].score;
    autoWin = false;
    autoLose = false;
    playerWin = difference > 0;
    table->PlaySound(playerWin ? Sound::GameWon : Sound::GameLost);
    KeepWinStreak(playerWin);
    std::string tableUnlocked;
    if (playerWin) {
        tableUnlocked = PayTheWin(coinsForWin);
    } else if (!playerWin) {
        coinsForWin = 0;
        if (!IsMultiplayer() && IsLocationGame()) {
            LocationHandler::Instance()->AddLose();
        }
    }
    co_await ShowGameResult(difference);
    if (!tableUnlocked.empty()) {
        const TableScene::PopupRequest unlocked{.title = kTableUnlocked.Text(), .message = tableUnlocked};
        co_await table->ShowPopup(unlocked);
    }
    co_await ShowOwnWinStreak();
    ++AdsWatched;
    AskForInterstitial("EoG", "MultiplayerEoG");
    co_await ShowEarnedGoals();
    KeepTheGame();
    const TableScene::Results results{.hand = *GetCurrentHand(),
                                      .myTeamID = players[kLocalSeat].Team,
                                      .scoreTarget = RuleBook().GetScoreTarget(),
                                      .isGameOver = true,
                                      .coinsEarned = coinsForWin,
                                      .handCount = HandsPlayed(),
                                      .teams = teams};
    co_await table->ShowResults(results);
    OfferAnotherGame();
}

// Online, the local partnership's second win in a row and every one after it are celebrated.
Sequence GameSimulation::ShowOwnWinStreak() {
    constexpr int kLongStreak = 3;
    if (!IsMultiplayer() || !WinStreakUsORThem || WinStreak < 2) {
        co_return;
    }
    const TableScene::PopupRequest request{.kind = WinStreak >= kLongStreak ? Popup::WinStreak3
                                                                            : Popup::WinStreak2};
    co_await table->ShowPopup(request);
}

Sequence GameSimulation::ShowGameResult(int difference) {
    const Wording& title = difference > 0 ? kYouWin : difference < 0 ? kYouLose : kTie;
    // A line to go with the result, picked by how far apart the scores ended.
    const DataFetcher* phrases = DataFetcher::Instance();
    const TableScene::PopupRequest request{
        .kind = Popup::TitleAndPhrase,
        .title = title.Text(),
        .message = phrases != nullptr ? phrases->GetPhrase(difference) : ""};
    co_await table->ShowPopup(request);
}

std::function<void()> GameSimulation::WhileTheTableStands(void (GameSimulation::*action)()) {
    const engine::Ref<GameSimulation> self(*this);
    return [self, action] {
        if (self) {
            (self.Get()->*action)();
        }
    };
}

void GameSimulation::OfferAnotherGame() {
    if (IsMultiplayer()) {
        OfferRematch();
        return;
    }
    // Another location game is paid for at its location, so its yes leaves the table too.
    const bool location = !IsMultiplayer() && IsLocationGame();
    table->ShowPrompt({.kind = Popup::TwoButtonWithTitleOnly,
                       .title = kPlayAgain.Text(),
                       .closeAfter = 0,
                       .yes = WhileTheTableStands(location ? &GameSimulation::PlayLocationAgain
                                                           : &GameSimulation::PlayAgainButtonPressed),
                       .no = WhileTheTableStands(&GameSimulation::ExitButtonPressed)});
}

void GameSimulation::OfferRematch() {
    // A third game in a row won or lost by one side ends the run at this table.
    if (WinStreak >= kStreakToLeave) {
        ExitButtonPressed();
        return;
    }
    table->ShowPrompt({.kind = Popup::TwoButtonWithTitleOnly,
                       .title = kPlayAgain.Text(),
                       .closeAfter = 0,
                       .yes = WhileTheTableStands(&GameSimulation::PlayAgainMultiplayer),
                       .no = WhileTheTableStands(&GameSimulation::ExitButtonPressed)});
}

void GameSimulation::PlayLocationAgain() {
    if (outside.playLocationAgain) {
        outside.playLocationAgain();
    }
    ExitButtonPressed();
}

void GameSimulation::EndGameLoop() {
    runTimer = false;
    StopAllSequences();
    AbandonTurn();
    if (PlayHand* hand = GetCurrentHand()) {
        // A hand cut short by the clock scores nothing; a hand already scored stays as it was.
        RuleBook().ScoreHand(*hand, teams, players, false, false);
    }
    StartSequence(ManageGameOver(false));
}

void GameSimulation::ForceGameOver(bool isWin, std::string causedReason) {
    if (isGameOver || !IsMultiplayer()) {
        return;
    }
    isGameOver = true;
    runTimer = false;
    StopAllSequences();
    AbandonTurn();
    const engine::Ref<GameSimulation> self(*this);
    table->ShowPrompt({.kind = Popup::TitleAndPhrase,
                       .title = (isWin ? kYouWin : kYouLose).Text(),
                       .message = isWin ? kOpponentLeft.Text() : causedReason,
                       .closeAfter = kLongMessageSeconds,
                       .onDestroy = [self, isWin] {
                           if (!self) {
                               return;
                           }
                           // A win by force counts whatever the network and the streak.
                           if (isWin) {
                               self->CountTheWin(kForcedWinCoins);
                           }
                           self->ExitButtonPressed();
                       }});
}

void GameSimulation::IncreaseTimedOutCounter(int seat) {
    VkPlayer& player = players[seat];
    if (++player.TimedOutCounter < kTimeOutsToEndGame) {
        return;
    }
    // The player whose seat the computer had to play three times pays for the table left behind.
    if (seat == kLocalSeat) {
        if (CoinManager* wallet = CoinManager::Instance()) {
            wallet->DebitCoins(kTimeOutCost);
        }
    }
    const bool opponent = player.Team != players[kLocalSeat].Team;
    ForceGameOver(opponent, (seat == kLocalSeat ? kPlayedForYou : kPartnerLeft).Text());
}

void GameSimulation::ExitButtonPressed() {
    // A location game left unfinished is charged as a loss.
    if (LocationHandler* locations = LocationHandler::Instance();
        locations && LocationHandler::LocationInProgress != LocationHandler::kNoLocation) {
        locations->HandleLocationInProgress();
        KeepTheGame();
    }
    AskForInterstitial("ExitGame", "ExitGame");
    engine::Time::SetScale(1);
    // Nothing of the game goes on under the closing screens.
    runTimer = false;
    StopAllSequences();
    AbandonTurn();
    table->HideBids();
    table->CleanBoard();
    const bool online = IsMultiplayer();
    table->RemoveAllScreens();
    if (attachedTo) {
        attachedTo->DetachTable(onlineTable);
        if (online) {
            attachedTo->Disconnect();
        }
    }
}

void GameSimulation::PauseButtonPressed() {
    // An online game keeps running under the pause menu.
    engine::Time::SetScale(IsMultiplayer() ? 1 : 0);
    table->OpenPauseMenu();
}

void GameSimulation::PlayAgainButtonPressed() {
    table->PlayAgain(std::move(ruleBook));
}

void GameSimulation::OnPause(bool paused) {
    engine::Log::Info("Paused {}", paused ? "True" : "False");
    if (paused) {
        pauseStartTime = engine::Time::Real();
        return;
    }
    if (pauseStartTime > 0 && engine::Time::Real() - pauseStartTime > MultiplayerFreezeWaitTime) {
        ForceGameOver(false, kYouLeft.Text());
    }
}

}  // namespace spades
