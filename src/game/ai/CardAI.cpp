// The computer player's bookkeeping of the hand and its bid.

#include "game/ai/CardAI.h"

#include <algorithm>

namespace spades {

namespace {

constexpr int kSideSuits = 3;
constexpr int kTrumpGroup = 3;
constexpr int kAce = CardConstants::CARD_ACEHIGH;
constexpr int kKing = CardConstants::CARD_KING;
constexpr int kQueen = CardConstants::CARD_QUEEN;
constexpr int kHighestFreeBookRank = CardConstants::CARD_10;
constexpr int kFewestBooksBeside = 4;  // a partnership bids at least four
constexpr int kAllBooks = CardConstants::MAX_CARDS;
constexpr int kBidRefreshBelow = 7;  // smaller hands are worth counting out split by split

// A hand sorted for counting: the cards per group and the ranks present in it. Groups 0 to 2 are
// the side suits and 3 is the trumps; ranks has 16 places because a side card is coded as 16 times
// its suit plus its rank.
struct Holding {
    std::array<int, 4> count{};
    std::array<std::array<bool, 16>, 4> ranks{};

    bool Has(int group, int rank) const { return ranks[group][rank]; }
};

Holding HoldingOf(const std::vector<int>& cards) {
    Holding holding;
    for (int card : cards) {
        const int group = SuitGroup(card);
        holding.count[group] += 1;
        holding.ranks[group][Rank(card)] = true;
    }
    return holding;
}

// One more book for each side suit short enough to be ruffed with the trumps held; a lone trump only
// makes it possible.
void CountRuffs(const Holding& holding, BidChoice& choice) {
    const int trumps = holding.count[kTrumpGroup];
    for (int suit = 0; suit < kSideSuits; ++suit) {
        // The ace is left out of the length, as CountHonours values it separately. Ace and two
        // others count as 2: four trumps add a book to the bid for that, two or three add nothing.
        const int length = holding.count[suit] - (holding.Has(suit, kAce) ? 1 : 0);
        if (trumps >= 6) {
            choice.bid += length < 4 ? 1 : 0;
        } else if (trumps >= 4) {
            choice.bid += length < 3 ? 1 : 0;
        } else if (trumps >= 2) {
            choice.bid += length <= 1 ? 1 : 0;
        } else if (trumps == 1) {
            choice.possibles += length <= 1 ? 1 : 0;
        }
    }
}

void CountHonours(const Holding& holding, BidChoice& choice) {
    for (int suit = 0; suit < kSideSuits; ++suit) {
        const int n = holding.count[suit];
        const bool ace = holding.Has(suit, kAce);
        const bool king = holding.Has(suit, kKing);
        const bool queen = holding.Has(suit, kQueen);
        // Ace and king together are worth two books in a suit of two, one book and a possible in
        // three or four, two possibles in five, and nothing in longer suits.
        if (ace && king) {
            if (n <= 2) {
                choice.bid += 2;
            } else if (n <= 4) {
                choice.bid += 1;
                choice.possibles += 1;
            } else if (n == 5) {
                choice.possibles += 2;
            }
        }
        if (ace && !king) {
            (n <= 5 ? choice.bid : choice.possibles) += 1;
        }
        if (king && queen && !ace && n <= 2) {
            choice.possibles += 1;
        }
        if (king && !ace && !queen && n >= 3 && n <= 6) {
            choice.possibles += 1;
        }
        if (queen && !ace && !king && n <= 5) {
            choice.possibles += 1;
        }
    }
}

}  // namespace

CardAI::CardAI(RulesEngine& game) : game(game) {
    cardStats.Init(CardConstants::NUM_PLAYERS, CardConstants::NUM_SUITS, CardConstants::MAX_CARDS,
                   game.DoesUseWildCards());
    NUMBER_OF_PLAYERS = game.GetNumberOfPlayers();
    // Reset only overwrites existing entries, so the per-seat lists must get their size first.
    booksTaken.assign(NUMBER_OF_PLAYERS, 0);
    lostBooks.assign(NUMBER_OF_PLAYERS, 0);
    freeBooks.assign(NUMBER_OF_PLAYERS, 0);
    playerBid.assign(NUMBER_OF_PLAYERS, 0);
    Reset();
}

void CardAI::Reset() {
    for (int suit = 0; suit < kSideSuits; ++suit) {
        for (int i = 0; i < TRACKED_HIGH_CARDS; ++i) {
            // Each side suit's row runs down from its ace: row 1 begins with 16 + kAce, then 16 +
            // kAce - 1.
            highCards[suit][i] = 16 * suit + kAce - i;
        }
    }
    highCards[kTrumpGroup] = {CardConstants::HIGH_JOKER, CardConstants::LOW_JOKER,
                              CardConstants::WILD_DUCEHIGH, CardConstants::WILD_DUCELOW};
    std::ranges::fill(booksTaken, 0);
    std::ranges::fill(lostBooks, 0);
    std::ranges::fill(freeBooks, 0);
    std::ranges::fill(playerBid, 0);
}

void CardAI::StartHand() {
    Reset();
    cardStats.ClearKnownVoids();
}

void CardAI::UpdateStats(int seat) {
    const VkPlayer& player = game.GetPlayers()[seat];
    const int handSize = static_cast<int>(player.Cards.size());
    cardStats.SetHandSize(handSize);
    cardStats.SetSuitCounts(handSize, player, 0, {});
    cardStats.CalculateSuitMinMaxes();
    if (handSize < kBidRefreshBelow) {
        cardStats.CalculateSuitProbabilitiesComprehensive(player.Turn);
    } else {
        cardStats.CalculateSuitProbabilitesCombinatoric(player.Turn);
    }
}

BidChoice CardAI::GenerateBidForHand(int seat, const PlayHand& hand) {
    UpdateStats(seat);
    const std::vector<int>& cards = game.GetPlayers()[seat].Cards;
    const Holding holding = HoldingOf(cards);

    BidChoice choice;
    const auto& wildCards = highCards[kTrumpGroup];
    // Each held card listed in the trump row of highCards counts as one book; other trumps add to
    // the bid only through CountRuffs.
    choice.bid = static_cast<int>(std::ranges::count_if(
        cards, [&](int card) { return std::ranges::find(wildCards, card) != wildCards.end(); }));
    CountRuffs(holding, choice);
    CountHonours(holding, choice);

    // The partnership's bid stays within what the partner has left it.
    const int partner = Partner(seat);
    int lower = 0;
    int upper = kAllBooks;
    const auto partnerBid =
        std::ranges::find_if(hand.Bids, [partner](const Bid& bid) { return bid.player == partner; });
    if (partnerBid != hand.Bids.end()) {
        const int pb = partnerBid->bid;
        // A partner's bid of 1 leaves a floor of 3 and a ceiling of kAllBooks - 1, so a count of 2
        // is raised to 3. A bid of 6 leaves a floor of 0. A negative bid acts like 0, as the min
        // calls hold the floor at 4 and the ceiling at kAllBooks.
        lower = kFewestBooksBeside - pb < 0 ? 0 : std::min(kFewestBooksBeside, kFewestBooksBeside - pb);
        upper = std::max(0, std::min(kAllBooks, kAllBooks - pb));
    }
    choice.bid = choice.bid < lower ? lower : std::min(choice.bid, upper);
    return choice;
}

void CardAI::EvaluateCardPlayForAI(const PlayBook& book, int seat) {
    const auto own =
        std::ranges::find_if(book.Plays, [seat](const PlayCard& play) { return play.player == seat; });
    if (own == book.Plays.end() || book.Plays.empty()) {
        return;
    }
    const int ledSuit = RuleSuit(book.Plays.front().cardPlayed);
    if (RuleSuit(own->cardPlayed) != ledSuit) {
        // Players must follow suit if they can, so another suit shows that the seat has run out of
        // the led one. Dividing by 16 turns the suit's code into an index, such as 32 into 2.
        cardStats.SetKnownVoid(seat, ledSuit / 16);
    }
}

// Adds one finished book to running counts, so it must run once per book, and Winner must be a
// valid seat because it indexes the lists.
void CardAI::EvaluateBookForAI(const PlayBook& book) {
    const int winner = book.Winner;
    booksTaken[winner] += 1;
    for (const PlayCard& play : book.Plays) {
        const int card = play.cardPlayed;
        if (card == CardConstants::NOT_A_CARD) {
            continue;
        }
        const bool sideSuit = !IsTrump(card);
        // A win with a side card of ten or lower is a free book; a side king or ace, or a wild
        // card, that fails to win is a lost one.
        if (play.player == winner) {
            if (sideSuit && Rank(card) <= kHighestFreeBookRank) {
                freeBooks[winner] += 1;
            }
        } else if ((sideSuit && Rank(card) >= kKing) || IsWildCard(card)) {
            lostBooks[play.player] += 1;
        }
    }
}

// A free book cancels its own entry in booksTaken, so a cheap win leaves the estimate unchanged,
// while a lost book lowers it. Bid 4, free 1, taken 2 and lost 1 leave 2; the result can fall
// below 0.
int CardAI::GetEstimatedRemainingBooks(int seat) const {
    return playerBid[seat] + freeBooks[seat] - booksTaken[seat] - lostBooks[seat];
}

// Takes the first member of the seat's team whose Turn differs from its own, or 0 if there is
// none.
int CardAI::Partner(int seat) const {
    const VkPlayer& player = game.GetPlayers()[seat];
    for (int member : game.teams[player.Team].Members) {
        if (game.GetPlayers()[member].Turn != player.Turn) {
            return member;
        }
    }
    return 0;
}

}  // namespace spades
