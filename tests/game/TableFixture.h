#pragma once
// A table set up for a test: four seats holding chosen cards, a rule book over the test's own house
// rules, and optionally the computer player, so that a case reads as the cards on the table.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ai/CardAI.h"
#include "game/rules/BaseRules.h"
#include "game/rules/CardSorter.h"
#include "game/rules/RulesEngine.h"

namespace spades::testing {

// Card codes by face, so that a case can be read: H(kAce) is the ace of hearts, S(3) the three of spades.
constexpr int H(int rank) {
    return 0 + rank - 1;
}
constexpr int C(int rank) {
    return 16 + rank - 1;
}
constexpr int D(int rank) {
    return 32 + rank - 1;
}
constexpr int S(int rank) {
    return 48 + rank - 1;
}
constexpr int kLowDeuce = 76;
constexpr int kHighDeuce = 77;
constexpr int kLowJoker = 78;
constexpr int kHighJoker = 79;
constexpr int kAce = 14;
constexpr int kKing = 13;
constexpr int kQueen = 12;
constexpr int kJack = 11;

inline std::vector<int> Sorted(std::vector<int> cards, int handOrder = 0) {
    std::ranges::sort(cards, [handOrder](int x, int y) { return CardSorter::Normal(handOrder, x, y) < 0; });
    return cards;
}

struct TableFixture {
    explicit TableFixture(bool withComputer = true, int target = 250, bool spadesLead = false)
        : game(RulesEngine::Outside{.handOrder = [this] { return handOrder; },
                                    .log = [this](const std::string& line) { log.push_back(line); }},
               rules) {
        RulesEngine::ComputerPlayerFactory computer;
        if (withComputer) {
            computer = [](RulesEngine& engine) { return std::make_unique<CardAI>(engine); };
        }
        game.Init(std::nullopt, std::make_unique<BaseRules>(target, spadesLead, false, true, rules),
                  computer);
        game.StartNewHand(3);  // seat 0 leads the first book
    }

    CardAI& Computer() { return static_cast<CardAI&>(*game.Computer()); }

    // Gives every seat its cards, sorted as the hand order would sort them.
    void Hold(const std::vector<std::vector<int>>& hands) {
        for (int seat = 0; seat < 4; ++seat) {
            game.GetPlayers()[seat].Cards = Sorted(hands[seat], handOrder);
        }
    }

    void LeadFrom(int seat) { game.GetCurrentBook()->Lead = seat; }

    // Plays cards into the current book from its lead on, held or not, as an online game records them.
    void PlayInOrder(const std::vector<int>& cards) {
        const int lead = game.GetCurrentBook()->Lead;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const int seat = (lead + static_cast<int>(i)) % 4;
            auto& held = game.GetPlayers()[seat].Cards;
            if (std::ranges::find(held, cards[i]) == held.end()) {
                held.push_back(cards[i]);
            }
            ASSERT_EQ(game.DoPlayCard(seat, cards[i]), PLAY_SUCCESS)
                << "card " << cards[i] << " by seat " << seat;
            game.PlayedCards.push_back(cards[i]);
        }
    }

    void AllSeatsComputer() {
        for (VkPlayer& player : game.GetPlayers()) {
            player.IsAI = true;
        }
    }

    HouseRules rules;
    int handOrder = 0;
    std::vector<std::string> log;
    RulesEngine game;
};

}  // namespace spades::testing
