#pragma once
// The words an online game shows the player when it can't go on, each filed under the game screen in
// the language files.

#include "ui/Wording.h"

namespace spades::online {

inline constexpr Wording kDisconnectedTitle{"GameSimulation", "DisconnectedTitle", "DISCONNECTED"};
inline constexpr Wording kDisconnectedMessage{"GameSimulation", "DisconnectedMessage",
                                              "You've been disconnected from other players."};
// Why a game that waited too long for a move ends: this device's own seat, or another one.
inline constexpr Wording kYouGotDisconnected{"GameSimulation", "YouGotDisconnected", "You got disconnected."};
inline constexpr Wording kMemberGotDisconnected{"GameSimulation", "PartnerLeft",
                                                "Your team member got disconnected."};

}  // namespace spades::online
