#pragma once
// A table with no window: a board laid out as the game screen lays it, its deck made, and frames that
// move the pointer and the clocks as the game's frame loop does.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/rules/BaseRules.h"
#include "game/rules/HouseRules.h"
#include "game/rules/VkPlayer.h"
#include "game/table/Board.h"

namespace spades::tabletest {

constexpr double kFrame = 1.0 / 60;

inline void Frames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) {
        engine::Pointer::BeginFrame();
        engine::Time::Advance(seconds);
        engine::Scene::RunFrame();
    }
}

// The board of the game screen's template: the table's centre, a wide fan at the bottom for the local
// player, and hidden fans at the other three seats.
inline BoardLayout ScreenLayout() {
    BoardLayout layout;
    layout.deckStartPosition = engine::Canvas::ToWorld({540, 885});
    const engine::Vec2 corners[4] = {{540, 1475}, {870, 875}, {540, 520}, {210, 875}};
    const engine::Vec2 sizes[4] = {{1080, 270}, {200, 200}, {200, 200}, {200, 200}};
    const HandOrientation orientations[4] = {HandOrientation::bottom, HandOrientation::right,
                                             HandOrientation::top, HandOrientation::left};
    for (int seat = 0; seat < 4; ++seat) {
        const engine::Vec2 half = sizes[seat] * (0.5f / engine::Canvas::kPixelsPerUnit);
        layout.areas[seat] =
            HandArea{engine::Canvas::ToWorld(corners[seat]), -half.x, half.x, -half.y, half.y, {1, 1}};
        layout.hands[seat].handOrientation = orientations[seat];
    }
    return layout;
}

struct TableWorld : testing::Test {
    void SetUp() override {
        engine::Time::Reset();
        engine::Pointer::Reset();
        board = engine::Scene::Create<Board>(nullptr, layout);
        board->Init(rules, 1);
    }
    void TearDown() override { engine::Scene::Clear(); }

    // Four seats: the local player and three computer seats, each with the given cards.
    void Deal(const std::vector<std::vector<int>>& cards) {
        seats.clear();
        for (int seat = 0; seat < 4; ++seat) {
            seats.emplace_back(seat, seat != 0, "Seat");
            seats.back().Cards = cards[static_cast<std::size_t>(seat)];
        }
        board->SetupHands(seats);
    }
    Hand& Player() { return board->GetHandForPlayer(0); }

    HouseRules houseRules;
    BaseRules rules{250, false, false, true, houseRules};
    BoardLayout layout = ScreenLayout();
    engine::Ref<Board> board;
    std::vector<VkPlayer> seats;
};

}  // namespace spades::tabletest
