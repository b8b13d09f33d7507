/*
 * Drives a RulesEngine through whole hands with four computer seats. PlayNextHand deals, takes
 * blind bids, takes the other bids, plays the books and scores, in that order, because each step
 * works on what the earlier ones left in the engine. Team scores, the hand count and the
 * first-hand flag carry over, so a hand's outcome depends on those before it.
 */
#include "sim/SimulatedGame.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/ai/CardAI.h"
#include "game/rules/BaseRules.h"

namespace spades::sim {

namespace {

std::unique_ptr<IComputerPlayer> MakeComputer(RulesEngine& game) {
    return std::make_unique<CardAI>(game);
}

bool AnySeatHoldsCards(const RulesEngine& game) {
    return std::ranges::any_of(game.GetPlayers(),
                               [](const VkPlayer& player) { return !player.Cards.empty(); });
}

bool HasBlindBid(const PlayHand& hand, int seat) {
    return std::ranges::any_of(hand.Bids,
                               [seat](const Bid& bid) { return bid.player == seat && bid.isBlindBid; });
}

}  // namespace

// The callback given to the engine holds `this`, so the object must stay where it was built. The
// rules are kept by reference and must outlive it.
SimulatedGame::SimulatedGame(const HouseRules& rules, int handOrder, int blind)
    : rules(rules),
      handOrder(handOrder),
      blind(blind),
      game(RulesEngine::Outside{.handOrder = [this] { return this->handOrder; }}, rules) {
    auto ruleBook = std::make_unique<BaseRules>(rules.HouseTargetScore, rules.SpadesLead,
                                                rules.DiamondDueceHigh, rules.Bags, rules);
    game.Init(std::nullopt, std::move(ruleBook), MakeComputer);
    for (VkPlayer& player : game.GetPlayers()) {
        player.IsAI = true;
    }
}

void SimulatedGame::PlayNextHand(HandRecord* record) {
    // The deal moves one seat a hand: the fifth hand has handsPlayed 4, and 4 % 4 brings it back
    // to seat 0.
    const int dealer = static_cast<int>(handsPlayed % CardConstants::NUM_PLAYERS);
    // Only the hand in play is kept, so that a long run stays in constant memory.
    game.playHands.clear();
    game.StartNewHand(dealer);
    DealUntilEverySeatHasATrump(dealer);
    BlindBiddingProcess();
    CollectBids(dealer);
    // The number of books follows from the cards dealt; the loop stops once all hands are empty.
    while (AnySeatHoldsCards(game)) {
        PlayOneBook();
    }
    game.RuleBook().ScoreHand(*game.GetCurrentHand(), game.teams, game.GetPlayers(), firstHand, true);
    game.PlayedCards.clear();
    if (record) {
        Record(*record, dealer);
    }
    // Cleared only now, because CollectBids and ScoreHand both read it for the hand just played.
    firstHand = false;
    ++handsPlayed;
}

// Deals again from the start while some seat has no spade, then copies the deal that stands. The
// copy is needed because the players' hands are empty by the time Record runs.
void SimulatedGame::DealUntilEverySeatHasATrump(int dealer) {
    do {
        game.DealCards(dealer);
    } while (game.GetPlayerWithNoSpades() != RulesEngine::kNoSeat);
    for (int seat = 0; seat < CardConstants::NUM_PLAYERS; ++seat) {
        dealt[seat] = game.GetPlayers()[seat].Cards;
    }
}

void SimulatedGame::BlindBiddingProcess() {
    const int team = game.GetLosingTeamToBlindBid();
    if (blind == 0 || team == RulesEngine::kNoTeam) {
        return;
    }
    const auto& members = game.teams[team].Members;
    // The first member takes the odd book: a blind total of 7 splits into 4 and 3, and 6 into 3
    // and 3.
    game.AddBidForPlayer(members[0], (blind + 1) / 2, true, 0);
    game.AddBidForPlayer(members[1], blind / 2, true, 0);
}

void SimulatedGame::CollectBids(int dealer) {
    // An open first hand takes no ordinary bids; each seat just has its stats updated.
    if (rules.FirstHandOpen && firstHand) {
        for (int seat = 0; seat < CardConstants::NUM_PLAYERS; ++seat) {
            game.UpdateStats(seat);
        }
        return;
    }
    for (int i = 0; i < CardConstants::NUM_PLAYERS; ++i) {
        // Bidding starts after the dealer and ends with the dealer: for dealer 2 the order is 3,
        // 0, 1, 2.
        const int seat = (dealer + 1 + i) % CardConstants::NUM_PLAYERS;
        // A seat that already bid blind must not get a second bid.
        if (HasBlindBid(*game.GetCurrentHand(), seat)) {
            continue;
        }
        const BidChoice choice = game.Computer()->GenerateBidForHand(seat, *game.GetCurrentHand());
        game.AddBidForPlayer(seat, choice.bid, false, choice.possibles);
    }
}

void SimulatedGame::PlayOneBook() {
    const int lead = game.GetCurrentBook()->Lead;
    for (int i = 0; i < CardConstants::NUM_PLAYERS; ++i) {
        const int seat = (lead + i) % CardConstants::NUM_PLAYERS;
        const int card = game.DoPlayCardAI(seat);
        // Added at once, so the list already holds this card when the next seat chooses.
        game.PlayedCards.push_back(card);
        if (game.PlayBreaksSpades(card)) {
            game.spadesBroken = true;
        }
    }
    game.CompleteBook();
    const int next = game.NextLeaderAfterBook();
    game.RuleBook().ScoreBook(*game.GetCurrentHand(), *game.GetCurrentBook());
    // The next book is opened last, since ScoreBook is handed the current book and that must be
    // the one just finished.
    game.StartNextBook(next);
}

void SimulatedGame::Record(HandRecord& record, int dealer) const {
    const PlayHand& hand = *game.GetCurrentHand();
    record.dealer = dealer;
    record.cards = dealt;
    // The caller may reuse one record, so a seat without a bid must not keep the last hand's.
    record.bids = {};
    for (const Bid& bid : hand.Bids) {
        record.bids[bid.player] = BidChoice{bid.bid, bid.possibles};
    }
    // The plays form one flat list in playing order, four to a book; the lead seats are not
    // recorded.
    record.plays.clear();
    for (const PlayBook& book : hand.Books) {
        for (const PlayCard& play : book.Plays) {
            record.plays.push_back(play.cardPlayed);
        }
    }
    // Books count this hand alone, while score and bags are the running totals after it.
    for (int team = 0; team < PlayHand::kTeams; ++team) {
        record.books[team] = hand.BookScores[team].books;
        record.score[team] = game.teams[team].score;
        record.bags[team] = game.teams[team].totalBags;
    }
}

std::string HandRecord::ToJson() const {
    std::string bidText;
    for (const BidChoice& bid : bids) {
        // Each entry adds text, so an empty string marks the first one, which takes no comma.
        bidText += fmt::format("{}[{},{}]", bidText.empty() ? "" : ",", bid.bid, bid.possibles);
    }
    std::string cardText;
    for (const auto& hand : cards) {
        cardText += fmt::format("{}[{}]", cardText.empty() ? "" : ",", fmt::join(hand, ","));
    }
    return fmt::format(
        R"({{"dealer":{},"cards":[{}],"bids":[{}],"plays":[{}],"books":[{}],"score":[{}],"bags":[{}]}})",
        dealer, cardText, bidText, fmt::join(plays, ","), fmt::join(books, ","), fmt::join(score, ","),
        fmt::join(bags, ","));
}

}  // namespace spades::sim
