#pragma once
// The invite links that reach the game, on its command line or from a second start on the same data
// folder, go to the lobbies' link handler, which seats the invited player in the host's room. A short link
// or a long one is read back to its invite link through the server's dynamic-link service first.

#include "app/AppSettings.h"

namespace spades {

class InviteLinks {
public:
    // After the online game's transport, with the main scene: the links waiting from the start included.
    static void Start(const AppSettings& settings);
};

}  // namespace spades
