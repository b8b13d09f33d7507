// The bidding of a hand: the blind offer to a partnership far behind, the four bidding turns, the
// local partnership's adjustment, and the wait for a remote seat's move that every turn shares.

#include <algorithm>

#include <fmt/format.h>

#include "engine/Random.h"
#include "engine/Time.h"
#include "game/loop/GameSimulation.h"
#include "multiplayer/MultiplayerDataController.h"
#include "ui/Wording.h"

namespace spades {

using engine::Seconds;
using engine::Sequence;
using engine::Until;
using Countdown = TableScene::Countdown;

namespace {

// The braces take the team's total, so a blind bid of 6 reads "BLIND 6".
constexpr Wording kBlind{"GameSimulation", "Blind", "BLIND {}"};
constexpr Wording kTheyGoBlind{"GameSimulation", "TheyGoBlind", "The other team is going blind!"};
constexpr Wording kWeGoBlind{"GameSimulation", "WeGoBlind", "Your team is going blind!"};
constexpr int kMaxBid = CardConstants::MAX_CARDS;
constexpr int kLeastLateBid = 4;  // the partnership of a third or fourth bidder bids at least this
constexpr int kRiskyDifficulty = 1;
constexpr int kRiskyPossibles = 3;  // a risky computer turns every three possibles into a bid

// The computer's blind decision alone: 4 in 10 hands blind, one in ten of those for 7.
constexpr double kOfflineBlindChance = 0.4;
constexpr double kOfflineSevenChance = 0.1;
constexpr int kBlindSix = 6;
constexpr int kBlindSeven = 7;

}  // namespace

// Lets PlayerBid pass over a seat whose bid the blind offer has already recorded.
bool GameSimulation::HasBlindBid(int seat) const {
    const PlayHand& hand = *GetCurrentHand();
    return std::ranges::any_of(hand.Bids,
                               [seat](const Bid& bid) { return bid.player == seat && bid.isBlindBid; });
}

bool GameSimulation::ComputerMovesHere(int seat) const {
    // Online the master device moves for the computer seats; the online layer names them.
    return players[seat].IsAI && !IsMultiplayer();
}

// Records a partnership's total as two single bids and expects exactly two members to share it.
// Possibles are recorded as 0 for both.
void GameSimulation::SplitTeamBid(int team, int total, bool isBlind) {
    // A copy, so that sorting below leaves the team's own member order alone.
    std::vector<int> members = teams[team].Members;
    // Online, every device gives the larger half to the same player: the one the master's numbering seats
    // first.
    if (const MultiplayerDataController* online = Online()) {
        std::ranges::sort(members, {}, [online](int seat) { return online->GetServerIndex(seat); });
    }
    // Rounding up here and down on the next line keeps the sum exact: 7 becomes 4 and 3, 6 becomes
    // 3 and 3.
    AddBidForPlayer(members[0], (total + 1) / 2, isBlind, 0);
    AddBidForPlayer(members[1], total / 2, isBlind, 0);
}

// Runs before the normal bidding and settles one team's blind total by one of three ways: the
// local dialog, the computer's draw, or the online turn. A total of 0 means the team declined, and
// its seats then bid as usual.
Sequence GameSimulation::BlindBiddingProcess() {
    const int team = IsMultiplayer() ? OnlineBlindTeam() : GetLosingTeamToBlindBid();
    if (team == kNoTeam) {
        co_return;
    }
    int amount = 0;
    const bool hasHuman =
        std::ranges::any_of(teams[team].Members, [this](int seat) { return !players[seat].IsAI; });
    if (!IsMultiplayer() && hasHuman) {
        // The callback writes into this coroutine's frame, which stays alive because the wait
        // below doesn't end until the dialog is finished.
        table->OpenBlindDialog([&amount](int total) { amount = total; });
        TableScene* scene = table.get();
        const auto answered = [scene] { return scene->BlindDialogFinished(); };
        co_await Until(answered);
    } else if (!IsMultiplayer()) {
        // Two separate draws: 0.35 goes blind, and then 0.08 makes it a 7 while 0.5 makes it a 6.
        // A first draw of 0.7 ends the offer with no message.
        if (engine::Random::Value() > kOfflineBlindChance) {
            co_return;
        }
        amount = engine::Random::Value() <= kOfflineSevenChance ? kBlindSeven : kBlindSix;
        co_await Announce(kBlind.Format(amount), kTheyGoBlind.Text(), TableScene::Sound::None);
    } else {
        co_await DecideBlindHere(team, &amount);
        if (amount != 0) {
            co_await Announce(kBlind.Format(amount), (hasHuman ? kWeGoBlind : kTheyGoBlind).Text(),
                              TableScene::Sound::None);
        }
    }
    if (amount != 0) {
        SplitTeamBid(team, amount, true);
    }
}

// Both paths leave the decision in blindReceived, and the amount is read from there, not from the
// dialog's own value, so a local and a remote decision are handled alike.
Sequence GameSimulation::DecideBlindHere(int team, int* amount) {
    const int deciding = OnlineDecidingSeat(team);
    controller.PlayerIndex = deciding;
    table->SetTurn(deciding, true);
    BeginOnlineTurn(Awaited::Blind);
    if (players[deciding].isLocal && !LocalSeatTakenOver()) {
        int chosen = 0;
        table->OpenBlindDialog([this, &chosen](int total) {
            chosen = total;
            table->StopTimer(Countdown::Bid);
        });
        co_await table->StartTimer(Countdown::Bid, MaxBettingTime);
        // The timer also ends by running out; the dialog is then still open and has to go before
        // the turn is settled.
        if (!table->BlindDialogFinished()) {
            table->DestroyBlindDialog();
        }
        // An offer left unanswered declines.
        co_await SettleOnlineMove(deciding, Awaited::Blind, BlindText(chosen));
    } else {
        co_await OnlineTurn(deciding, Awaited::Blind);
    }
    *amount = blindReceived == kNoMove ? 0 : blindReceived;
    table->SetTurn(deciding, false);
}

Sequence GameSimulation::StartBiddingProcess() {
    const int dealer = GetCurrentHand()->Dealer;
    for (int i = 0; i < CardConstants::NUM_PLAYERS; ++i) {
        // Bidding starts with the seat after the dealer and ends with the dealer: dealer 2 gives
        // the order 3, 0, 1, 2.
        const int seat = (dealer + 1 + i) % CardConstants::NUM_PLAYERS;
        controller.PlayerIndex = seat;
        if (IsMultiplayer()) {
            table->SetTurn(seat, true);
            BeginOnlineTurn(Awaited::Bid);
        }
        co_await PlayerBid(seat, i);
        if (IsMultiplayer()) {
            table->SetTurn(seat, false);
        }
    }
}

Sequence GameSimulation::PlayerBid(int seat, int index) {
    // The blind bid stands, so the seat is skipped without even the pause.
    if (HasBlindBid(seat)) {
        co_return;
    }
    co_await Seconds{kBidPauseSeconds};
    // Online, only a seat not marked IsAI gets the bid dialog on this device, and not even that
    // one once the local seat has been taken over.
    if (IsMultiplayer() && (players[seat].IsAI || LocalSeatTakenOver())) {
        co_await OnlineTurn(seat, Awaited::Bid);
        co_return;
    }
    if (!players[seat].IsAI) {
        co_await LocalBid(seat, index);
        co_return;
    }
    ComputerBid(seat);
}

Sequence GameSimulation::LocalBid(int seat, int index) {
    const Bid teamBid = GetCurrentHand()->GetBidForTeam(players[seat].Team);
    // The index counts turns from 0, so 2 and 3 are the third and fourth bidders; by then the
    // partner's bid is in and is shown in the dialog as teamBid.
    const int minBid = index > 1 ? kLeastLateBid : 0;
    // The callback only ends the timer. The answer is read from the dialog afterwards, the same
    // way for a confirmed bid and for one that ran out of time.
    table->OpenBidDialog(teamBid.bid, teamBid.possibles, minBid, kMaxBid,
                         [this](int) { table->StopTimer(Countdown::Bid); });
    co_await table->StartTimer(Countdown::Bid, MaxBettingTime);
    // A turn that ran out takes what the dialog shows.
    const Bid answer = table->BidDialogAnswer();
    if (IsMultiplayer()) {
        co_await table->HideBidDialog();
        // Online the bid isn't recorded directly here; it goes on as text through the shared
        // settling step.
        co_await SettleOnlineMove(seat, Awaited::Bid, BidText(answer.bid, answer.possibles));
        co_return;
    }
    AddBidForPlayer(seat, answer.bid, false, answer.possibles);
    co_await table->HideBidDialog();
}

void GameSimulation::ComputerBid(int seat) {
    const BidChoice choice = AIEngine->GenerateBidForHand(seat, *GetCurrentHand());
    AddBidForPlayer(seat, choice.bid, false, choice.possibles);
    table->ShowBid(seat, choice.bid, choice.possibles);
}

Sequence GameSimulation::AdjustPlayerBid(Bid teamBid, Bid opBid) {
    if (ActiveRules().Difficulty == kRiskyDifficulty && !IsMultiplayer() &&
        opBid.possibles >= kRiskyPossibles) {
        // The bid must grow before the possibles are reduced, since both need the old count. A bid
        // of 4 with 7 possibles becomes 6 with 1 left.
        opBid.bid += opBid.possibles / kRiskyPossibles;
        opBid.possibles %= kRiskyPossibles;
        SplitTeamBid(kThem, opBid.bid, false);
    }
    table->OpenAdjustDialog(teamBid, opBid, kLeastLateBid, kMaxBid,
                            [this](int) { table->StopTimer(Countdown::Bid); });
    co_await table->StartTimer(Countdown::Bid, kAdjustSeconds);
    const int value = table->AdjustDialogAnswer();
    // An unchanged total keeps the two partners' bids as they made them; a changed one is split
    // afresh.
    if (value != teamBid.bid) {
        SplitTeamBid(kUs, value, false);
    }
    co_await table->HideAdjustDialog();
}

bool GameSimulation::MoveArrived(Awaited awaited) const {
    switch (awaited) {
        case Awaited::Blind:
            return blindReceived != kNoMove;
        case Awaited::Bid:
            return bidReceived;
        case Awaited::Card:
            return cardPlayed != kNoMove;
    }
    return false;
}

// Resets the same state that MoveArrived tests, so a new kind of turn needs a case in both.
void GameSimulation::ClearAwaited(Awaited awaited) {
    switch (awaited) {
        case Awaited::Blind:
            blindReceived = kNoMove;
            break;
        case Awaited::Bid:
            bidReceived = false;
            break;
        case Awaited::Card:
            cardPlayed = kNoMove;
            break;
    }
}

// Waits in two stages: first for the move until the deadline, then for the move or the signal that
// the computer takes over. Sets computerMoves when the caller must make the computer's move.
Sequence GameSimulation::AwaitRemoteMove(int seat, Awaited awaited, bool* computerMoves) {
    *computerMoves = false;
    // Has to come before the request below, or a move taken up by it would be wiped; skipping it
    // would let the last turn's move count for this one.
    ClearAwaited(awaited);
    MultiplayerDataController* online = Online();
    if (online) {
        // A move that came before this device reached the turn is taken up now.
        online->AskForDiscard();
    }
    const double deadline = engine::Time::Real() + MaxBettingTime;
    // A device that lost the relay mid-turn plays on against the computer.
    const auto arrivedOrLate = [this, awaited, deadline] {
        return MoveArrived(awaited) || engine::Time::Real() >= deadline || !IsMultiplayer();
    };
    co_await Until(arrivedOrLate);
    if (MoveArrived(awaited)) {
        // A move in time clears the count, so only misses in a row add up: two misses, a move and
        // another miss leave it at 1.
        players[seat].TimedOutCounter = 0;
        co_return;
    }
    if (!IsMultiplayer()) {
        *computerMoves = true;
        co_return;
    }
    // Drops a take-over signal left from an earlier turn, which would end the second wait at once.
    performTimeoutAction = false;
    // The third miss in a row ends the online game from within this call.
    IncreaseTimedOutCounter(seat);
    if (MultiplayerDataController* stillOnline = Online()) {
        timeOut = StartSequence(stillOnline->TimeOut());
    }
    const auto arrivedOrTakenOver = [this, awaited] {
        return MoveArrived(awaited) || performTimeoutAction || !IsMultiplayer();
    };
    co_await Until(arrivedOrTakenOver);
    // The wait is settled, so the time-out sequence must not run on into later turns.
    StopSequence(timeOut);
    // A move that came with the take-over counts: it was first in the relay's order.
    performTimeoutAction = false;
    if (!MoveArrived(awaited)) {
        *computerMoves = true;
    }
}

}  // namespace spades
