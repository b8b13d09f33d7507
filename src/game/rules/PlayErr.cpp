/*
 * Turns a play result into its enumerator's name for log lines.
 */
#include "game/rules/PlayErr.h"

#include <array>

namespace spades {

std::string_view PlayErrName(PlayErr err) {
    static constexpr std::array<std::string_view, 7> kNames{
        "PLAY_SUCCESS",         "PLAY_BADINDEX",  "PLAY_ALREADYPLAYED",  "PLAY_NOTLEAD",
        "PLAY_SPADES_UNBROKEN", "PLAY_OUTOFSUIT", "PLAY_BOOKINCOMPLETE",
    };
    // A negative value becomes a huge index here, so it too ends as PLAY_UNKNOWN.
    const auto index = static_cast<std::size_t>(err);
    return index < kNames.size() ? kNames[index] : std::string_view("PLAY_UNKNOWN");
}

}  // namespace spades
