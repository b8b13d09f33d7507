#pragma once
// The engine's one source of chance (card turns, shuffled playlists, anything but the deal), seedable
// so that a stepped game can be played again exactly.

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed) { generator.seed(seed); }
    // Seeds this source and every generator that follows it (the deal's), so a run can be had again.
    static void SeedAll(std::uint64_t seed) {
        Seed(seed);
        for (const auto& follower : followers) {
            follower(seed);
        }
    }
    static void Follow(std::function<void(std::uint64_t)> follower) {
        followers.push_back(std::move(follower));
    }
    // A whole number in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A number in [min, max].
    static float Range(float min, float max);
    // A number in [0, 1).
    static double Value();

private:
    static inline std::mt19937_64 generator{20240601};
    static inline std::vector<std::function<void(std::uint64_t)>> followers;
};

}  // namespace engine
