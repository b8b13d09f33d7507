#pragma once
// Counts attempts per caller over the last minute, so that guessing passwords or flooding sign-ups and reset
// mails from one address soon meets a refusal.

#include <chrono>
#include <deque>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(int perMinute) : perMinute(perMinute) {}

    // Counts one attempt by `key`; false when it has already made its number this minute.
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    static constexpr std::chrono::minutes kWindow{1};
    static constexpr std::size_t kKeysBeforeSweep = 10000;

    void Sweep(Clock::time_point now);

    int perMinute;
    std::unordered_map<std::string, std::deque<Clock::time_point>> attempts;
};

}  // namespace server
