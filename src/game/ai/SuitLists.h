#pragma once
// Cards grouped by code / 16 (hearts, clubs, diamonds, spades, then the wild cards), each group in the
// order the cards were added; and the searches the computer player makes in them.

#include <array>
#include <span>

namespace spades {

class CardList {
public:
    static constexpr int kCapacity = 16;

    void Add(int card) { cards[size++] = card; }
    void Clear() { size = 0; }
    bool Empty() const { return size == 0; }
    int Size() const { return size; }
    bool Contains(int card) const;
    int Back() const { return cards[size - 1]; }
    int Lowest() const;
    int Highest() const;
    const int* begin() const { return cards.data(); }
    const int* end() const { return cards.data() + size; }

private:
    std::array<int, kCapacity> cards{};
    int size = 0;
};

class SuitLists {
public:
    static constexpr int kGroups = 5;
    static constexpr int kSpades = 3;
    static constexpr int kWild = 4;
    static constexpr int kNone = -1;

    static SuitLists Of(std::span<const int> cards);

    const CardList& operator[](int group) const { return groups[group]; }
    bool Contains(int card) const { return groups[card / 16].Contains(card); }

    // The lowest spade above winnerCard, else the first of the wild cards from low to high above it.
    int GetLowestWinningSpadeCard(int winnerCard) const;
    // The lowest card of the longest suit, a later suit needing strictly more cards.
    int GetLeastValueableCard(bool includeSpades) const;
    // The lowest card of the shortest suit held, a later suit needing strictly fewer cards.
    int GetLeastCountCard(bool includeSpades) const;

    // One suit's list: its highest card when above winnerCard; its lowest card above winnerCard.
    static int GetHighValueCard(const CardList& cards, int winnerCard);
    static int GetLowestWinningCard(const CardList& cards, int winnerCard);
    static int GetWinningCard(const CardList& cards, int winnerCard, bool useHighest);
    static int GetLeastValueableCard(const CardList& cards);

private:
    std::array<CardList, kGroups> groups;
};

}  // namespace spades
