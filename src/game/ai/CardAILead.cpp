// The computer player's lead: a blind partnership's attack once spades are broken, otherwise an
// ordered list of rules over the cards it may lead, with sandbagging for a side that has its bid.

#include <algorithm>

#include "game/ai/CardAI.h"

namespace spades {

namespace {

constexpr int kSideSuits = 3;
constexpr int kTrumpGroup = 3;
constexpr int kNoSuit = CardConstants::NOT_A_CARD;
// Any value but 3 leaves the zero-bid rule of GenerateSandBagPlay open to a leading seat.
constexpr int kSandbagPosition = 2;
constexpr int kShortSuitDivisor = 5;
constexpr int kBooksInHand = CardConstants::MAX_CARDS;

// Face points of a card the seat may lead: jack 1 to ace 4, the wild cards counted low to high.
int FacePoints(int card) {
    switch (card) {
        case CardConstants::WILD_DUCELOW:
            return 6;
        case CardConstants::WILD_DUCEHIGH:
            return 5;
        case CardConstants::LOW_JOKER:
            return 4;
        case CardConstants::HIGH_JOKER:
            return 3;
        default:
            return Rank(card) >= CardConstants::CARD_JACK ? Rank(card) - 9 : 0;
    }
}

}  // namespace

// Settles the forced cases first, then follows if the book holds a card and leads if not. A last
// remaining card is returned without asking whether it is valid, as there is no other choice.
int CardAI::GenerateCardPlay(int seat) {
    const VkPlayer& player = game.GetPlayers()[seat];
    if (player.Cards.empty()) {
        return kNone;
    }
    if (player.Cards.size() == 1) {
        return player.Cards.front();
    }
    const SuitLists played = SuitLists::Of(game.PlayedCards);
    const SuitLists held = SuitLists::Of(player.Cards);
    const PlayBook* book = game.GetCurrentBook();
    if (book && !book->Plays.empty()) {
        return GenerateFollowCard(seat, played, held);
    }
    const Bid teamBid = game.GetCurrentHand()->GetBidForTeam(player.Team);
    if (teamBid.isBlindBid && game.spadesBroken) {
        return GenerateAggresiveLeadCard(seat, played, held);
    }
    return GenerateCardPlayOld(seat);
}

// Looks for a card that nothing still out can beat in its own group: wild cards first, then
// spades, then side suits. It does not check whether a card may be led. GenerateCardPlay comes
// here only for a lead with spades broken.
int CardAI::GenerateAggresiveLeadCard(int seat, const SuitLists& played, const SuitLists& held) const {
    for (int wild : highCards[kTrumpGroup]) {
        if (!played.Contains(wild)) {
            if (held.Contains(wild)) {
                return wild;
            }
            // Only the first unplayed wild card matters: if another seat has it, a lower one could
            // be beaten.
            break;
        }
    }
    // A spade is sure to win only once no wild card is left to beat it, so the spades wait for
    // this.
    const bool wildCardsGone =
        std::ranges::all_of(highCards[kTrumpGroup], [&](int wild) { return played.Contains(wild); });
    if (wildCardsGone) {
        for (int spade = CardConstants::SUIT_SPADES + CardConstants::CARD_ACEHIGH;
             spade >= CardConstants::SUIT_SPADES + CardConstants::CARD_3; --spade) {
            if (!played.Contains(spade)) {
                if (held.Contains(spade)) {
                    return spade;
                }
                break;
            }
        }
    }
    int candidate = kNone;
    for (int suit = 0; suit < kSideSuits; ++suit) {
        const int base = 16 * suit;
        for (int card = base + CardConstants::CARD_ACEHIGH; card >= base + CardConstants::CARD_3; --card) {
            if (played.Contains(card)) {
                continue;
            }
            if (held.Contains(card)) {
                // Each suit offers at most its highest unplayed card, and only if held. The
                // highest rank wins, and equal ranks go to the shorter suit: of two aces, the one
                // from a suit of two is led before the one from a suit of four.
                const bool better =
                    candidate == kNone || Rank(card) > Rank(candidate) ||
                    (Rank(card) == Rank(candidate) && held[suit].Size() < held[candidate / 16].Size());
                if (better) {
                    candidate = card;
                }
            }
            break;
        }
    }
    if (candidate != kNone) {
        return candidate;
    }
    const int shortest = held.GetLeastCountCard(false);
    if (shortest != kNone) {
        return shortest;
    }
    // Reached when the hand has no side cards and no sure winner.
    return game.GetPlayers()[seat].Cards.back();
}

// Collecting must come first, because the lead rules read validCards, the per-suit totals and the
// book fields it fills.
int CardAI::GenerateCardPlayOld(int seat) {
    CollectValidCardsForPlay(seat);
    if (numValidCards == 0) {
        return kNone;
    }
    if (numValidCards == 1) {
        return validCards[0];
    }
    return GenerateLeadCardPlay(seat);
}

// Rebuilds the valid cards and their per-suit totals from scratch. Cards refused by
// IsCardValidToPlay are left out of the totals too, so a suit's count here can be lower than the
// number held. validCards keeps the order of the hand, on which the run searches and
// LastValidOfGroup depend.
void CardAI::CollectValidCardsForPlay(int seat) {
    const VkPlayer& player = game.GetPlayers()[seat];
    numValidCards = 0;
    myValidSuitCounts.fill(0);
    myValidSuitFacePoints.fill(0);
    for (int card : player.Cards) {
        if (game.IsCardValidToPlay(seat, card, !player.IsAI) != PLAY_SUCCESS) {
            continue;
        }
        const int group = SuitGroup(card);
        myValidSuitFacePoints[group] += FacePoints(card);
        myValidSuitCounts[group] += 1;
        validCards[numValidCards++] = card;
    }
    const PlayBook* book = game.GetCurrentBook();
    bookLead = book->Lead;
    if (book->Plays.empty()) {
        bookWinner = RulesEngine::kNoSeat;
        bookSuit = kNoSuit;
    }
}

// The first rule that yields a card wins, so the order of the rules is the strategy. Some rules
// also leave their suit in bookSuit, which later rules then read.
int CardAI::GenerateLeadCardPlay(int seat) {
    const int partner = Partner(seat);
    const int team = game.GetPlayers()[seat].Team;
    // Without this test a partner who bid zero and has taken no book would be exposed to a lead
    // meant to lose.
    if (ShouldTeamSandBag(team) && (playerBid[partner] != 0 || booksTaken[partner] != 0)) {
        return GenerateSandBagPlay(seat, kSandbagPosition);
    }
    // Trumps are led when this seat holds more than half as many as are unseen. With 6 held and 10
    // unseen, 6 > 5 passes; with 5 held and 11 unseen, 5 > 5 fails.
    if (game.spadesBroken && myValidSuitCounts[kTrumpGroup] > cardStats.GetSuitCount(kTrumpGroup) / 2) {
        // Must be set before the next line, as CanLaterPlayerWinBook and both card searches read
        // it.
        bookSuit = CardConstants::SUIT_SPADES;
        return CanLaterPlayerWinBook(seat) ? LowestWinningCard() : HighestWinningCard();
    }
    if (const int ace = LeadSideAce(); ace != kNone) {
        return ace;
    }
    if (const int shortSuit = LeadFromShortSuit(); shortSuit != kNone) {
        return shortSuit;
    }
    if (const int underHonour = LeadUnderKingOrQueen(); underHonour != kNone) {
        return underHonour;
    }
    // The rules above leave the diamonds as the book's suit, so the least valuable lead is a diamond
    // whenever the seat has one; players know this habit.
    return FindLeastValuableCard();
}

// Looks for the first card of each side suit's highCards row. bookSuit moves along with the search
// and keeps the suit of the ace found, or the last side suit if none is.
int CardAI::LeadSideAce() {
    for (int suit = 0; suit < kSideSuits; ++suit) {
        bookSuit = 16 * suit;
        const int ace = highCards[suit][0];
        if (std::find(validCards.begin(), validCards.begin() + numValidCards, ace) !=
            validCards.begin() + numValidCards) {
            return ace;
        }
    }
    return kNone;
}

// Leading out a short suit pays only if a trump is left to ruff with later, hence the first test.
// The first suit that qualifies is taken, not the shortest.
int CardAI::LeadFromShortSuit() const {
    if (myValidSuitCounts[kTrumpGroup] < 1) {
        return kNone;
    }
    for (int suit = 0; suit < kSideSuits; ++suit) {
        const int count = myValidSuitCounts[suit];
        // The limit is a fifth of the unseen cards, rounded down. Before any card is played,
        // holding 2 of 12 leaves 10 unseen and a limit of 2, which passes; holding 3 leaves 9 and
        // a limit of 1, which fails. With fewer than five unseen no suit qualifies.
        if (count > 0 && count <= cardStats.GetSuitCount(suit) / kShortSuitDivisor) {
            return LastValidOfGroup(suit);
        }
    }
    return kNone;
}

int CardAI::LeadUnderKingOrQueen() {
    for (int suit = 0; suit < kSideSuits; ++suit) {
        bookSuit = 16 * suit;
        const int count = myValidSuitCounts[suit];
        for (int i = 0; i < numValidCards; ++i) {
            const int card = validCards[i];
            // The second-highest card needs one companion and the third-highest needs two, so that
            // lower cards can be given up while higher ones fall.
            if ((card == highCards[suit][1] && count > 1) || (card == highCards[suit][2] && count >= 3)) {
                return LastValidOfGroup(suit);
            }
        }
    }
    return kNone;
}

// Decides whether the team should avoid more books. Setting the opponents comes first: while that
// is still possible the answer is no. A team with a zero bid otherwise gets yes at once, since its
// books taken already reach the bid.
bool CardAI::ShouldTeamSandBag(int team) const {
    const int opposing = game.GetOposingTeam(team);
    if (opposing == RulesEngine::kNoTeam) {
        return false;
    }
    struct Totals {
        int taken = 0;
        int expected = 0;
        int bid = 0;
    };
    const auto totals = [this](int of) {
        Totals sum;
        for (int member : game.teams[of].Members) {
            sum.taken += booksTaken[member];
            sum.expected += GetEstimatedRemainingBooks(member);
            sum.bid += playerBid[member];
        }
        return sum;
    };
    const Totals us = totals(team);
    const Totals them = totals(opposing);
    if (us.bid == 0 && them.bid == 0) {
        return false;
    }
    const int need = them.bid - them.taken;
    if (need > 0) {
        const int left = kBooksInHand - them.taken - us.taken;
        // The opponents need `need` of the `left` books. With 4 left, 3 needed and 2 expected by
        // us, they would get 4 - 2 = 2, so they can be set. If `left` is below `need` they have
        // already failed and there is nothing more to fight for.
        if (left >= need && left - us.expected <= need) {
            return false;  // the opponents can still be set
        }
    }
    // More than two books over the bid in prospect is enough: bid 5, taken 4 and expected 4 gives
    // 3.
    return us.expected + us.taken - us.bid > 2 || us.taken >= us.bid;
}

// The last valid card stands for the whole hand: if it can lose, the most threatening loser is
// thrown away. If it cannot, a seat still on a zero bid without books plays through
// LowestWinningCard, and other seats give up their most threatening card.
int CardAI::GenerateSandBagPlay(int seat, int pos) {
    if (CanValidCardLoseTheBoard(numValidCards - 1)) {
        return HighestLosingCard();
    }
    if (pos != 3 && playerBid[seat] == 0 && booksTaken[seat] == 0) {
        return LowestWinningCard();
    }
    return FindHighestThreatCard();
}

}  // namespace spades
