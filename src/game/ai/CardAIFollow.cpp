// The computer player's card when the book already holds a card: follow low unless there is a reason
// to win, and trump in only when void.

#include <algorithm>

#include "game/ai/CardAI.h"

namespace spades {

namespace {

constexpr int kSpadeGroup = SuitLists::kSpades;
constexpr int kWildGroup = SuitLists::kWild;
constexpr int kCardsBeforeLast = 3;

// The winning play of a book so far, as the computer player reads it.
const PlayCard& WinningPlay(const PlayBook& book) {
    const PlayCard* winner = &book.Plays.front();
    for (std::size_t i = 1; i < book.Plays.size(); ++i) {
        const PlayCard& play = book.Plays[i];
        const int group = play.cardPlayed / 16;
        const int winnerGroup = winner->cardPlayed / 16;
        if (group == winnerGroup) {
            if (play.cardPlayed > winner->cardPlayed) {
                winner = &play;
            }
        } else if ((IsTrump(play.cardPlayed) && !IsTrump(winner->cardPlayed)) ||
                   (group == kWildGroup && winnerGroup == kSpadeGroup)) {
            winner = &play;
        }
    }
    return *winner;
}

bool Accounted(int card, const SuitLists& played, const SuitLists& held) {
    return played.Contains(card) || held.Contains(card);
}

// The highest card from `high` down to `low` that is neither played nor held, or none.
int HighestOutstanding(int high, int low, const SuitLists& played, const SuitLists& held) {
    for (int card = high; card >= low; --card) {
        if (!Accounted(card, played, held)) {
            return card;
        }
    }
    return SuitLists::kNone;
}

}  // namespace

int CardAI::GenerateFollowCard(int seat, const SuitLists& played, const SuitLists& held) const {
    const PlayBook& book = *game.GetCurrentBook();
    const PlayCard& winning = WinningPlay(book);
    const int w = winning.cardPlayed;
    const int lead = book.Plays.front().cardPlayed;
    const bool tryToWin = winning.player != Partner(seat) || ShouldTryToWin(seat, book, w, played, held);
    const int cardsDown = static_cast<int>(book.Plays.size());

    if (!IsTrump(lead)) {
        const CardList& ledSuit = held[lead / 16];
        if (tryToWin) {
            const int winner = SuitLists::GetWinningCard(ledSuit, w, cardsDown < kCardsBeforeLast);
            if (winner != SuitLists::kNone) {
                return winner;
            }
        }
        if (!ledSuit.Empty()) {
            return SuitLists::GetLeastValueableCard(ledSuit);
        }
        if (tryToWin) {
            const int ruff = held.GetLowestWinningSpadeCard(w);
            if (ruff != SuitLists::kNone) {
                return ruff;
            }
        }
        const int discard = held.GetLeastValueableCard(false);
        return discard != SuitLists::kNone ? discard : TrumpFallback(held);
    }

    if (held[kSpadeGroup].Empty() && held[kWildGroup].Empty()) {
        return held.GetLeastValueableCard(false);
    }
    if (!tryToWin) {
        return TrumpFallback(held);
    }
    if (cardsDown == kCardsBeforeLast) {
        const int lowestWinner = held.GetLowestWinningSpadeCard(w);
        return lowestWinner != SuitLists::kNone ? lowestWinner : TrumpFallback(held);
    }
    if (!held[kWildGroup].Empty()) {
        const int wild = held[kWildGroup].Highest();
        return wild > w ? wild : TrumpFallback(held);
    }
    if (lead / 16 == kSpadeGroup) {
        const int spade = SuitLists::GetHighValueCard(held[kSpadeGroup], w);
        return spade != SuitLists::kNone ? spade : TrumpFallback(held);
    }
    return TrumpFallback(held);
}

// Asked only while the partner is winning: whether the partner's card can still be beaten by a card
// that nobody at this seat can see.
bool CardAI::ShouldTryToWin(int, const PlayBook& book, int w, const SuitLists& played,
                            const SuitLists& held) const {
    if (static_cast<int>(book.Plays.size()) == kCardsBeforeLast) {
        return false;
    }
    const int wild = HighestOutstanding(CardConstants::HIGH_JOKER, CardConstants::WILD_DUCELOW, played, held);
    if (wild != SuitLists::kNone && wild < w) {
        return false;
    }
    const int lead = book.Plays.front().cardPlayed;
    if (IsWildCard(lead)) {
        return true;
    }
    const int suitBase = lead & 0xF0;
    const int high = HighestOutstanding(suitBase + CardConstants::CARD_ACEHIGH,
                                        suitBase + CardConstants::CARD_3, played, held);
    return high == SuitLists::kNone || high >= w;
}

int CardAI::TrumpFallback(const SuitLists& held) {
    if (!held[kSpadeGroup].Empty()) {
        return held[kSpadeGroup].Lowest();
    }
    return held[kWildGroup].Empty() ? SuitLists::kNone : held[kWildGroup].Back();
}

}  // namespace spades
