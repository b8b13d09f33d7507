/*
 * Keeps, per key, the times of admitted attempts in order, so expired ones leave from the front
 * and the rest are compared with the limit.
 */
#include "server/RateLimiter.h"

namespace server {

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    if (attempts.size() > kKeysBeforeSweep) {
        Sweep(now);
    }
    auto& times = attempts[key];
    while (!times.empty() && now - times.front() >= kWindow) {
        times.pop_front();
    }
    // A refused attempt is not recorded, so refusals do not prolong the wait.
    if (times.size() >= static_cast<std::size_t>(perMinute)) {
        return false;
    }
    times.push_back(now);
    return true;
}

void RateLimiter::Sweep(Clock::time_point now) {
    std::erase_if(attempts, [&](const auto& entry) {
        return entry.second.empty() || now - entry.second.back() >= kWindow;
    });
}

}  // namespace server
