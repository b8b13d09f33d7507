#pragma once
// The arrow pickers' step: from the current position, on round the list in the given direction to the
// first position that the player may choose. A direction of 0 tries the current one first.

#include <cstdint>
#include <functional>

namespace spades {

// Positions are 0 to count - 1. When no position qualifies the picker stays where it is.
inline std::int32_t StepToAvailable(std::int32_t current, int direction, std::int32_t count,
                                    const std::function<bool(std::int32_t)>& available) {
    if (count <= 0) {
        return current;
    }
    std::int32_t position = current;
    for (std::int32_t tried = 0; tried < count; ++tried) {
        // A direction of 0 tries the current position and then walks forward.
        const int step = direction == 0 && tried > 0 ? 1 : direction;
        position = ((position + step) % count + count) % count;
        if (available(position)) {
            return position;
        }
    }
    return current;
}

}  // namespace spades
