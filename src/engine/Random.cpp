#include "engine/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Written out rather than a standard distribution, whose results differ between libraries.
    return min + static_cast<int>(generator() % span);
}

float Random::Range(float min, float max) {
    return min + static_cast<float>(Value()) * (max - min);
}

double Random::Value() {
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

}  // namespace engine
