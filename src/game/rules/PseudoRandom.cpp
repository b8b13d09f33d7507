#include "game/rules/PseudoRandom.h"

#include <chrono>

namespace spades {

namespace {

constexpr std::uint32_t kMultiplier = 134775813;

std::int32_t MillisecondTicks() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

std::int32_t& State() {
    static std::int32_t seed = MillisecondTicks();
    return seed;
}

}  // namespace

std::int32_t PseudoRandom::Seed() {
    return State();
}

void PseudoRandom::SetSeed(std::int32_t seed) {
    State() = seed;
}

std::int32_t PseudoRandom::Value() {
    // Unsigned arithmetic wraps modulo 2^32 exactly as every other device does; negating the most
    // negative value leaves it as it is, which the deal relies on (see RulesEngine::DealCards).
    const std::uint32_t r = static_cast<std::uint32_t>(State()) * kMultiplier + 1u;
    const std::uint32_t folded = static_cast<std::int32_t>(r) >= 0 ? r : 0u - r;
    State() = static_cast<std::int32_t>(folded);
    return State();
}

std::int32_t PseudoRandom::Range(std::int32_t aMin, std::int32_t aMax) {
    const std::int64_t span = static_cast<std::int64_t>(aMax) - aMin;
    const std::int64_t v = Value();
    return static_cast<std::int32_t>(aMin + v % span);
}

}  // namespace spades
