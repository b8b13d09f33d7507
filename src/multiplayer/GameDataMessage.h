#pragma once
// The game data of one turn as devices publish it: who sent how many messages, the dealing generator's
// seed, the dealer, the turn, the seat to move and the moves of the turn so far. Seats are in the master's
// numbering.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace spades {

struct GameDataMessage {
    // The turn and dealer of the start message, which sets the seed and starts the game loop.
    static constexpr int kStartTurn = -1;

    int messageId = 0;
    std::int32_t seed = 0;
    int dealer = kStartTurn;
    int turn = kStartTurn;
    int seat = 0;
    std::vector<std::string> moves;

    bool IsStart() const { return turn == kStartTurn; }

    nlohmann::ordered_json ToMap() const;
    // None for a map that lacks a key or holds one of the wrong kind.
    static std::optional<GameDataMessage> Read(const nlohmann::ordered_json& map);
};

}  // namespace spades
