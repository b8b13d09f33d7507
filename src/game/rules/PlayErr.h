#pragma once
// The answer to whether a seat may play a card now.

#include <string_view>

namespace spades {

enum PlayErr : int {
    PLAY_SUCCESS = 0,
    PLAY_BADINDEX = 1,
    PLAY_ALREADYPLAYED = 2,
    PLAY_NOTLEAD = 3,
    PLAY_SPADES_UNBROKEN = 4,
    PLAY_OUTOFSUIT = 5,
    PLAY_BOOKINCOMPLETE = 6,  // never produced
};

std::string_view PlayErrName(PlayErr err);

}  // namespace spades
