// The computer player's lead: a blind partnership's attack once spades are broken, otherwise an
// ordered list of rules over the cards it may lead, with sandbagging for a side that has its bid.

#include <algorithm>

#include "game/ai/CardAI.h"

namespace spades {

namespace {

constexpr int kSideSuits = 3;
constexpr int kTrumpGroup = 3;
constexpr int kWildSuitBase = 64;
constexpr int kNoSuit = CardConstants::NOT_A_CARD;
constexpr int kSandbagPosition = 2;
constexpr int kShortSuitDivisor = 5;
constexpr int kBooksInHand = CardConstants::MAX_CARDS;

int SuitBase(int card) {
    return card & 0xF0;
}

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

int CardAI::GenerateAggresiveLeadCard(int seat, const SuitLists& played, const SuitLists& held) const {
    for (int wild : highCards[kTrumpGroup]) {
        if (!played.Contains(wild)) {
            if (held.Contains(wild)) {
                return wild;
            }
            break;
        }
    }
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
    return game.GetPlayers()[seat].Cards.back();
}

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

int CardAI::GenerateLeadCardPlay(int seat) {
    const int partner = Partner(seat);
    const int team = game.GetPlayers()[seat].Team;
    if (ShouldTeamSandBag(team) && (playerBid[partner] != 0 || booksTaken[partner] != 0)) {
        return GenerateSandBagPlay(seat, kSandbagPosition);
    }
    if (game.spadesBroken && myValidSuitCounts[kTrumpGroup] > cardStats.GetSuitCount(kTrumpGroup) / 2) {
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

int CardAI::LeadFromShortSuit() const {
    if (myValidSuitCounts[kTrumpGroup] < 1) {
        return kNone;
    }
    for (int suit = 0; suit < kSideSuits; ++suit) {
        const int count = myValidSuitCounts[suit];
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
            if ((card == highCards[suit][1] && count > 1) || (card == highCards[suit][2] && count >= 3)) {
                return LastValidOfGroup(suit);
            }
        }
    }
    return kNone;
}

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
        if (left >= need && left - us.expected <= need) {
            return false;  // the opponents can still be set
        }
    }
    return us.expected + us.taken - us.bid > 2 || us.taken >= us.bid;
}

int CardAI::GenerateSandBagPlay(int seat, int pos) {
    if (CanValidCardLoseTheBoard(numValidCards - 1)) {
        return HighestLosingCard();
    }
    if (pos != 3 && playerBid[seat] == 0 && booksTaken[seat] == 0) {
        return LowestWinningCard();
    }
    return FindHighestThreatCard();
}

bool CardAI::CanLaterPlayerWinBook(int seat) {
    if (bookSuit > CardConstants::SUIT_SPADES) {
        return false;
    }
    int row = kTrumpGroup;
    if (bookSuit != CardConstants::SUIT_SPADES) {
        const int opposing = game.GetOposingTeam(game.GetPlayers()[seat].Team);
        if (opposing == RulesEngine::kNoTeam) {
            return true;
        }
        row = bookSuit / 16;
        const PlayBook& book = *game.GetCurrentBook();
        for (int opponent : game.teams[opposing].Members) {
            const bool played = std::ranges::any_of(
                book.Plays, [opponent](const PlayCard& p) { return p.player == opponent; });
            if (played) {
                continue;
            }
            const float voidInSuit = cardStats.Probability(opponent, row, 0);
            const float voidInTrumps = cardStats.Probability(opponent, kTrumpGroup, 0);
            if (voidInSuit * (1 - voidInTrumps) >= 0.25f) {
                row = kTrumpGroup;
            }
        }
    }
    potentialWinningCard = highCards[row][0];
    return validCards[0] < potentialWinningCard;
}

bool CardAI::CanValidCardBeatTheBoard(int vindex) const {
    const int card = validCards[vindex];
    return (IsTrump(card) || SuitBase(card) == bookSuit) && card > bookWinningCard;
}

bool CardAI::CanValidCardLoseTheBoard(int vindex) const {
    const int card = validCards[vindex];
    return !(IsTrump(card) || SuitBase(card) == bookSuit) || card <= bookWinningCard;
}

int CardAI::BeatingRun(int from) const {
    int k = from;
    while (k + 1 < numValidCards && CanValidCardBeatTheBoard(k + 1)) {
        ++k;
    }
    return validCards[k];
}

int CardAI::FirstOfBookSuitAfterLead() const {
    for (int j = 1; j < numValidCards; ++j) {
        if (SuitBase(validCards[j]) == bookSuit) {
            return j;
        }
    }
    return kNone;
}

int CardAI::EndOfBookSuitRun(int from) const {
    int k = from;
    while (k + 1 < numValidCards && SuitBase(validCards[k + 1]) == bookSuit) {
        ++k;
    }
    return validCards[k];
}

int CardAI::LowestWinningCard() const {
    const int j = FirstOfBookSuitAfterLead();
    if (SuitBase(validCards[0]) == bookSuit || j == kNone) {
        return BeatingRun(0);
    }
    return CanValidCardBeatTheBoard(j) ? BeatingRun(j) : EndOfBookSuitRun(j);
}

int CardAI::HighestWinningCard() const {
    const int j = FirstOfBookSuitAfterLead();
    if (SuitBase(validCards[0]) == bookSuit || j == kNone) {
        return BeatingRun(0);
    }
    return CanValidCardBeatTheBoard(j) ? BeatingRun(j) : validCards[j];
}

int CardAI::GenerateCardThreatWeight(int card) const {
    if (IsWildCard(card)) {
        return Rank(card) + 4;
    }
    if (IsTrump(card)) {
        return Rank(card) + 2;
    }
    const int count = myValidSuitCounts[SuitGroup(card)];
    return count < 2 ? Rank(card) : Rank(card) - 2 * count + 2;
}

int CardAI::HighestLosingCard() const {
    int choice = validCards[numValidCards - 1];
    int weight = GenerateCardThreatWeight(choice);
    for (int i = 0; i < numValidCards; ++i) {
        const int candidate = GenerateCardThreatWeight(validCards[i]);
        if (CanValidCardLoseTheBoard(i) && candidate > weight) {
            choice = validCards[i];
            weight = candidate;
        }
    }
    return choice;
}

int CardAI::FindHighestThreatCard() const {
    int choice = validCards[0];
    int weight = GenerateCardThreatWeight(choice);
    for (int i = 1; i < numValidCards; ++i) {
        const int candidate = GenerateCardThreatWeight(validCards[i]);
        if (candidate > weight) {
            choice = validCards[i];
            weight = candidate;
        }
    }
    return choice;
}

int CardAI::FindLeastValuableCard() const {
    const auto firstRunOfBookSuit = [this]() {
        for (int i = 0; i < numValidCards; ++i) {
            if (SuitBase(validCards[i]) == bookSuit) {
                return EndOfBookSuitRun(i);
            }
        }
        return kNone;
    };
    if (bookSuit < kWildSuitBase) {
        if (const int card = firstRunOfBookSuit(); card != kNone) {
            return card;
        }
    }
    const int last = validCards[numValidCards - 1];
    if (!IsTrump(last)) {
        int chosen = SuitGroup(last);
        for (int suit = 0; suit < kSideSuits; ++suit) {
            if (myValidSuitCounts[suit] == 0) {
                continue;
            }
            const bool fewerPoints = myValidSuitFacePoints[suit] < myValidSuitFacePoints[chosen];
            const bool asFewButShorter = myValidSuitFacePoints[suit] == myValidSuitFacePoints[chosen] &&
                                         myValidSuitCounts[suit] < myValidSuitCounts[chosen];
            if (fewerPoints || asFewButShorter) {
                chosen = suit;
            }
        }
        return LastValidOfGroup(chosen);
    }
    if (bookSuit == kNoSuit) {
        return last;
    }
    const int card = firstRunOfBookSuit();
    return card != kNone ? card : last;
}

int CardAI::LastValidOfGroup(int group) const {
    for (int i = numValidCards - 1; i >= 0; --i) {
        if (SuitGroup(validCards[i]) == group) {
            return validCards[i];
        }
    }
    return kNone;
}

}  // namespace spades
