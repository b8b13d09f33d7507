#pragma once
// One seat of an online game on this device: the seat's profile with its relay user id, its seat number
// here, and whether the computer plays it, it missed a turn, it asked for a rematch and its device is in
// the room.

#include <string>

#include "data/PlayerInfo.h"

namespace spades {

struct OnlinePlayerData {
    // The seat on this device: 0 this device's player, 2 its partner, 1 and 3 the opponents; -1 while a
    // received roster is being numbered.
    int localIndex = 0;
    // The relay user id of the seat's device; "B0" to "B3" for the master's computer seats, "BOT" for a
    // computer seat that a private room's host put into a slot.
    std::string userId;
    bool isBot = false;
    bool isTimedOut = false;
    PlayerInfo profile;
    bool hasAskedForPlayAgain = false;
    bool isConnected = true;
};

}  // namespace spades
