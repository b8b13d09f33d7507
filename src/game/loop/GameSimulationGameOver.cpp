// The end of a game: win, loss or tie with the streak and the final score sheet, the power clock's
// end, an online game ended at once, and leaving, pausing and playing again.

#include <fmt/format.h>

#include "data/LocalDataManager.h"
#include "economy/CoinManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "services/PlayerDataController.h"
#include "ui/OfflineManager.h"

namespace spades {

using engine::Sequence;
using Popup = TableScene::Popup;
using Sound = TableScene::Sound;

namespace {

constexpr int kUs = 0;
constexpr int kThem = 1;
constexpr int kLocalSeat = 0;
constexpr int kBostonBonus = 325;

}  // namespace

int GameSimulation::CoinsForWin(bool bostonActivated) const {
    const CoinManager* wallet = CoinManager::Instance();
    const int coinsToWin = wallet ? wallet->coinsToWin : CoinManager::kCoinsToWin;
    return coinsToWin + (bostonActivated ? kBostonBonus : 0);
}

// A win is paid and counted only with a network connection; without one its coins still reach the score
// sheet.
void GameSimulation::PayTheWin(int coins) {
    const engine::Ref<OfflineManager> network = OfflineManager::Instance();
    if (!network || !network->IsOnline()) {
        return;
    }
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
    if (playerWin && !IsMultiplayer()) {
        PayTheWin(coinsForWin);
    } else if (!playerWin) {
        coinsForWin = 0;
    }
    co_await ShowGameResult(difference);
    ++AdsWatched;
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

Sequence GameSimulation::ShowGameResult(int difference) {
    const char* title = difference > 0 ? "YOU WIN!" : difference < 0 ? "YOU LOSE!" : "TIE!";
    const TableScene::PopupRequest request{.kind = Popup::TitleAndPhrase, .title = title};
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
    table->ShowPrompt({.kind = Popup::TwoButtonWithTitleOnly,
                       .title = "PLAY AGAIN?",
                       .closeAfter = 0,
                       .yes = WhileTheTableStands(&GameSimulation::PlayAgainButtonPressed),
                       .no = WhileTheTableStands(&GameSimulation::ExitButtonPressed)});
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
    table->ShowPrompt(
        {.kind = Popup::TitleAndPhrase,
         .title = isWin ? "YOU WIN!" : "YOU LOSE!",
         .message = isWin ? std::string("Opponent's team member was disconnected.") : causedReason,
         .closeAfter = kLongMessageSeconds,
         .onDestroy = WhileTheTableStands(&GameSimulation::ExitButtonPressed)});
}

void GameSimulation::IncreaseTimedOutCounter(int seat) {
    VkPlayer& player = players[seat];
    if (++player.TimedOutCounter < kTimeOutsToEndGame) {
        return;
    }
    const bool opponent = player.Team != players[kLocalSeat].Team;
    ForceGameOver(opponent, seat == kLocalSeat ? "The AI played for you 3 times."
                                               : "Your team member got disconnected.");
}

void GameSimulation::ExitButtonPressed() {
    engine::Time::SetScale(1);
    // Nothing of the game goes on under the closing screens.
    runTimer = false;
    StopAllSequences();
    AbandonTurn();
    table->HideBids();
    table->CleanBoard();
    table->RemoveAllScreens();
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
        ForceGameOver(false, "You were disconnected from the game.");
    }
}

}  // namespace spades
