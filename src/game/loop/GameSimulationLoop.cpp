// The game loop: one timed sequence that owns a game from the first deal to game over, hand after
// hand, with the table's announcements between the turns.

#include <algorithm>

#include <fmt/format.h>

#include "economy/GoalHandler.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "game/rules/PseudoRandom.h"
#include "multiplayer/MultiplayerDataController.h"
#include "ui/Wording.h"

namespace spades {

using engine::Seconds;
using engine::Sequence;
using Sound = TableScene::Sound;
using Popup = TableScene::Popup;

namespace {

// Runs a whole game as one coroutine: GameLoop awaits each phase in turn, so dealing, blind bids,
// bids, books, scoring and popups never overlap. The phases pass results through member state
// rather than return values: dealerIndex picks who deals, dealPosition carries the random sequence
// from deal to deal, firstHand switches the opening hand's house rules, and teams holds the scores
// that decide when to stop. Books repeat until the hands are empty, then the hand is scored as a
// whole. The order matters, since most steps read the current hand or book that an earlier one
// left behind.
constexpr Wording kMisdeal{"GameSimulation", "Misdeal", "MISDEAL"};
constexpr Wording kNoSpades{"GameSimulation", "NoSpades", "{} has no spades."};
constexpr Wording kPlay{"GameSimulation", "Play", "PLAY!"};
constexpr Wording kOpenBid{"GameSimulation", "OpenBid", "OPEN BID"};
constexpr Wording kOpenBidMessage{"GameSimulation", "OpenBidMessage", "1st Hand Open is turned ON!"};
constexpr Wording kMisbid{"GameSimulation", "Misbid", "MISBID!"};
constexpr Wording kMisbidMessage{"GameSimulation", "MisbidMessage", "Somebody lying! (-25 pts)"};
constexpr Wording kTenBags{"GameSimulation", "TenBags", "10 BAGS!"};
constexpr Wording kTenBagsMessage{"GameSimulation", "TenBagsMessage", "-100pts penalty for every 10 bags."};

}  // namespace

Sequence GameSimulation::GameLoop() {
    engine::Log::Info("Starting Game Loop");
    ShowTargetLabel();
    co_await ShowHouseRules();
    co_await ExplainWinStreak();
    StartFirstHand();
    while (!IsGameOver()) {
        StartHand();
        co_await DealUntilEverySeatHasATrump();
        co_await BlindBiddingProcess();
        co_await ShowCardsAndSayPlay();
        // An open first hand has no bids, so bid collection and the misbid test are both passed
        // over.
        if (IsOpenFirstHand()) {
            co_await OpenFirstHand();
        } else {
            co_await CollectBids();
            if (IsMisbid()) {
                co_await ThrowInHand();
                // Skips the end of the loop body, so firstHand keeps its value: a thrown-in first
                // hand is followed by another that still counts as the first. The dealer moves on,
                // and the changed scores go through IsGameOver again.
                continue;
            }
            EndBidding();
        }
        while (AnySeatHoldsCards()) {
            co_await PlayOneBook();
        }
        co_await FinishHand();
        // Must be tested before firstHand is cleared below, and after FinishHand has put the hand
        // into the scores.
        if (FirstHandBoardEndsGame()) {
            break;
        }
        if (!IsGameOver()) {
            co_await ShowHandResults();
        }
        firstHand = false;
    }
    runTimer = false;
    co_await ManageGameOver(bostonWon);
}

void GameSimulation::ShowTargetLabel() {
    // Online, the partnership on a streak wears its marks from the start of the game.
    if (IsMultiplayer() && WinStreak > 0) {
        table->ShowWinStreak(WinStreakUsORThem, WinStreak);
    }
    table->ShowTarget(TargetText());
}

Sequence GameSimulation::ExplainWinStreak() {
    if (!IsMultiplayer() || WinStreak != 0 || winStreakInfoPopupShown) {
        co_return;
    }
    // Set before the popup is awaited, so another call returns at once even while the popup is
    // open.
    winStreakInfoPopupShown = true;
    const TableScene::PopupRequest request{.kind = Popup::WinStreakInfo, .closeAfter = kLongMessageSeconds};
    co_await table->ShowPopup(request);
}

void GameSimulation::StartFirstHand() {
    table->ShowPauseButton(true);
    // Online the deal starts after the master's seat; alone, seat 0 deals first.
    const MultiplayerDataController* online = Online();
    // StartHand adds one before dealing, so -1 gives seat 0. A master in seat 2 makes seat 3 the
    // first dealer, and a master in the last seat wraps round to seat 0.
    dealerIndex = online ? online->GetMasterIndex() : -1;
    firstHand = true;
    bostonWon = false;
    ClockStartTime = engine::Time::Scaled();
    runTimer = IsPowerClock;
    // StartHand takes an empty list as the sign of a new game.
    playHands.clear();
    AdsWatched = 0;
}

void GameSimulation::StartHand() {
    dealerIndex = (dealerIndex + 1) % CardConstants::NUM_PLAYERS;
    GameController::DealerIndex = dealerIndex;
    // Read before StartNewHand, while playHands still shows whether StartFirstHand has just
    // emptied it.
    const bool firstOfGame = playHands.empty();
    StartNewHand(dealerIndex);
    if (firstOfGame) {
        table->SetAsDealer(dealerIndex, true);
    } else {
        // Goes over every seat, because the previous dealer's mark has to be taken off as well.
        ShowDealer();
    }
    table->ShowHeaderBar();
    UpdateHeader(firstHand && ActiveRules().FirstHandOpen);
}

void GameSimulation::ShowDealer() {
    for (int seat = 0; seat < CardConstants::NUM_PLAYERS; ++seat) {
        table->SetAsDealer(seat, seat == dealerIndex);
    }
}

Sequence GameSimulation::DealUntilEverySeatHasATrump() {
    while (true) {
        // Resumes the generator at the stored position, so draws made elsewhere since the last
        // deal cannot change this one. Online, devices holding the same position and dealer
        // therefore draw alike.
        PseudoRandom::SetSeed(dealPosition);
        DealCards(dealerIndex);
        // Saved before the spades check, so a misdeal also moves the position on.
        dealPosition = PseudoRandom::Seed();
        table->SetupHands(players);
        co_await table->StartDeal();
        const int seat = GetPlayerWithNoSpades();
        if (seat == kNoSeat) {
            co_return;
        }
        // The generator goes on from where it stood, so the new deal differs.
        co_await Announce(kMisdeal.Text(), kNoSpades.Format(players[seat].Name), Sound::None);
        table->CleanBoard();
    }
}

// Runs after the blind decision, so the hands are turned up only once that is settled, and the
// goals see the cards of the final deal, not those of a misdeal.
Sequence GameSimulation::ShowCardsAndSayPlay() {
    table->ShowHands();
    if (GoalHandler* goals = GoalHandler::Instance()) {
        goals->LocalPlayerCards(players[kLocalSeat].Cards);
    }
    co_await ShowMessage(kPlay.Text(), Sound::MsgSlideIn);
}

bool GameSimulation::IsOpenFirstHand() const {
    return ActiveRules().FirstHandOpen && firstHand;
}

Sequence GameSimulation::OpenFirstHand() {
    co_await Announce(kOpenBid.Text(), kOpenBidMessage.Text(), Sound::None);
    // With no bids the statistics are not refreshed by the computer's bidding.
    for (int seat = 0; seat < CardConstants::NUM_PLAYERS; ++seat) {
        UpdateStats(seat);
    }
    UpdateHeader(true);
    // EndBidding is not called on this path, so the flags of the previous hand's announcements are
    // cleared here.
    doubleSetShown = false;
    setBookShown = false;
}

Sequence GameSimulation::CollectBids() {
    co_await StartBiddingProcess();
    const PlayHand& hand = *GetCurrentHand();
    // The adjustment is made only offline, and a blind bid by the local team stands as it was
    // made.
    if (!IsMultiplayer() && !hand.GetBidForTeam(kUs).isBlindBid) {
        co_await Seconds{kBidPauseSeconds};
        co_await AdjustPlayerBid(hand.GetBidForTeam(kUs), hand.GetBidForTeam(kThem));
    }
}

bool GameSimulation::IsMisbid() const {
    if (ActiveRules().DoubleSetIndex == HouseRules::kDoubleSetOff) {
        return false;
    }
    // Read after the adjustment, the computer's risky step included.
    const Bid us = GetCurrentHand()->GetBidForTeam(kUs);
    const Bid them = GetCurrentHand()->GetBidForTeam(kThem);
    // A blind bid on either side rules out a misbid, whatever the total.
    return us.bid + them.bid == kMisbidTotal && !us.isBlindBid && !them.isBlindBid;
}

Sequence GameSimulation::ThrowInHand() {
    co_await Announce(kMisbid.Text(), kMisbidMessage.Text(), Sound::None);
    // Both partnerships pay, since the total alone cannot show which one misbid.
    for (Team& team : teams) {
        team.score -= kMisbidPenalty;
    }
    table->CleanBoard();
}

void GameSimulation::EndBidding() {
    UpdateHeader(true);
    doubleSetShown = false;
    setBookShown = false;
}

bool GameSimulation::AnySeatHoldsCards() const {
    return std::ranges::any_of(players, [](const VkPlayer& player) { return !player.Cards.empty(); });
}

Sequence GameSimulation::PlayOneBook() {
    co_await StartCardPlayingProcess(GetCurrentBook()->Lead);
    co_await Seconds{AIWaitBookTime};
    CompleteBook();
    // Winner and next leader are copied now because StartNextBook changes the current book, while
    // the clearing animation still needs the old winner.
    const int winner = GetCurrentBook()->Winner;
    const int nextLeader = NextLeaderAfterBook();
    // Scoring comes before the announcements and before StartNextBook, while GetCurrentBook still
    // returns the book just played.
    RuleBook().ScoreBook(*GetCurrentHand(), *GetCurrentBook());
    table->ShowBags(teams[kUs].totalBags, teams[kThem].totalBags);
    co_await AnnounceRenege();
    co_await AnnounceDoubleSet();
    co_await AnnounceSetBook();
    StartNextBook(nextLeader);
    table->PlaySound(Sound::CardSlideOff);
    co_await table->ClearoutBook(winner);
    UpdateHeader(true);
    co_await Seconds{AIWaitTime};
}

Sequence GameSimulation::FinishHand() {
    // Taken after the last book was scored, so the comparison below sees only what scoring the
    // whole hand changes. A fall from 8 to 1 is announced as a penalty; a rise from 4 to 6 is not.
    bagsBefore = teams[kUs].totalBags;
    RuleBook().ScoreHand(*GetCurrentHand(), teams, players, firstHand, true);
    co_await AnnounceBoston();
    if (teams[kUs].totalBags < bagsBefore) {
        // Only the local team's bag penalty is announced.
        co_await Announce(kTenBags.Text(), kTenBagsMessage.Text(), Sound::Reneg);
    }
    ApplyTestSwitches();
    UpdateHeader(true);
    if (RuleBook().GetUseBags()) {
        table->ShowBags(teams[kUs].totalBags, teams[kThem].totalBags);
    }
    // LandCard appends every card played, so the list must be emptied before the next hand.
    PlayedCards.clear();
}

// Overwrites the scores just computed, before the loop tests for game over. With a target of 200
// and a difference of 50, autoWin gives 200 to 150; it takes precedence if both switches are on.
void GameSimulation::ApplyTestSwitches() {
    const int target = RuleBook().GetScoreTarget();
    if (autoWin) {
        teams[kUs].score = target;
        teams[kThem].score = target - loserDifferenceScore;
    } else if (autoLose) {
        teams[kThem].score = target;
        teams[kUs].score = target - loserDifferenceScore;
    }
}

// One partnership below the limit is enough, and a score equal to the limit plays on.
bool GameSimulation::FirstHandBoardEndsGame() const {
    return firstHand && ActiveRules().FirstHandBoard &&
           std::ranges::any_of(teams, [](const Team& team) { return team.score < kFirstHandBoardScore; });
}

Sequence GameSimulation::ShowHandResults() {
    const TableScene::PopupRequest request{.kind = Popup::HandOver};
    co_await table->ShowPopup(request);
    // Counts each round of results, whatever comes of the request that follows.
    ++AdsWatched;
    AskForInterstitial("default", "MultiplayerHand");
    const TableScene::Results results{.hand = *GetCurrentHand(),
                                      .myTeamID = players[kLocalSeat].Team,
                                      .scoreTarget = RuleBook().GetScoreTarget(),
                                      .isGameOver = IsGameOver(),
                                      .coinsEarned = 0,
                                      .handCount = HandsPlayed(),
                                      .teams = teams};
    co_await table->ShowResults(results);
}

}  // namespace spades
