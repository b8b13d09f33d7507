#pragma once
// The game's clock for the leaderboard periods: UTC read once from the Date header of a web answer at
// start, then moved on by the real-time clock, so that the device's own clock never shifts a period.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "platform/HttpClient.h"

namespace spades {

class ServerDataTimeHandler : public engine::Object {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    ServerDataTimeHandler(std::unique_ptr<platform::HttpClient> http, std::string timeSource);

    static ServerDataTimeHandler* Instance() { return instance.Get(); }

    // A Date header of the form "Sun, 20 Dec 2026 07:11:02 GMT" exactly, or none.
    static std::optional<std::chrono::sys_seconds> ParseDate(std::string_view header);

    bool IsDateFetched() const { return isDateFetched; }
    // The time read, moved on by the real time since; meaningless before IsDateFetched.
    TimePoint Now() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence FetchTime();

    static inline engine::Ref<ServerDataTimeHandler> instance;

    std::unique_ptr<platform::HttpClient> http;
    std::string timeSource;
    TimePoint serverTime = TimePoint::min();
    double startTime = 0;
    bool isDateFetched = false;
};

}  // namespace spades
