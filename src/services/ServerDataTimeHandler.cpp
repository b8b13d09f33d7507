/*
 * Fetches one web answer when the object starts, parses its Date header strictly and pairs the
 * result with the real-time clock's reading at that moment. Now() adds the real time that has
 * passed since the pair was taken. FetchTime raises the fetched flag only after both halves are
 * set; without an answer or a readable header the flag stays false, and Start makes no second
 * attempt.
 */
#include "services/ServerDataTimeHandler.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/chrono.h>

#include "engine/Log.h"
#include "engine/Time.h"

namespace spades {
namespace {

// The order matters: the index goes straight into std::chrono::weekday, which counts from Sunday
// as 0.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// "Sun, 20 Dec 2026 07:11:02 GMT": where each field starts and how it is separated.
constexpr std::size_t kLength = 29;
// Paired by index with the offsets below; the fields lie in the gaps. The first ", " at 3 ends at
// 5, where the two digits of the day begin.
constexpr std::string_view kPunctuation[] = {", ", " ", " ", " ", ":", ":", " GMT"};
constexpr std::size_t kPunctuationAt[] = {3, 7, 11, 16, 19, 22, 25};

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The index of an English abbreviation, in any case, as the invariant culture reads it.
template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (SameLetters(names[i], text)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// Refuses signs and spaces, so "+7" gives none. ParseDate passes two or four characters, too few
// to overflow an int.
std::optional<int> Digits(std::string_view text) {
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

ServerDataTimeHandler::ServerDataTimeHandler(std::unique_ptr<platform::HttpClient> http,
                                             std::string timeSource)
    : Object("ServerDataTimeHandler"), http(std::move(http)), timeSource(std::move(timeSource)) {}

std::optional<std::chrono::sys_seconds> ServerDataTimeHandler::ParseDate(std::string_view header) {
    using namespace std::chrono;
    // Checked first, so that every fixed offset below lies inside the header; substr throws when
    // it starts past the end.
    if (header.size() != kLength) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < std::size(kPunctuation); ++i) {
        if (header.substr(kPunctuationAt[i], kPunctuation[i].size()) != kPunctuation[i]) {
            return std::nullopt;
        }
    }
    const auto weekday = IndexOf(kDays, header.substr(0, 3));
    const auto dayOfMonth = Digits(header.substr(5, 2));
    const auto month = IndexOf(kMonths, header.substr(8, 3));
    const auto yearNumber = Digits(header.substr(12, 4));
    const auto hours = Digits(header.substr(17, 2));
    const auto minutes = Digits(header.substr(20, 2));
    const auto seconds = Digits(header.substr(23, 2));
    if (!weekday || !dayOfMonth || !month || !yearNumber || !hours || !minutes || !seconds || *hours > 23 ||
        *minutes > 59 || *seconds > 59) {
        return std::nullopt;
    }
    // The table's index counts from 0 and chrono's months from 1: "Dec" is found at 11 and becomes
    // 12.
    const year_month_day date{year(*yearNumber), std::chrono::month(static_cast<unsigned>(*month + 1)),
                              day(static_cast<unsigned>(*dayOfMonth))};
    // A day that the month lacks, or a weekday that the date doesn't fall on, is a header to distrust.
    if (!date.ok() || year_month_weekday(sys_days(date)).weekday() != std::chrono::weekday(*weekday)) {
        return std::nullopt;
    }
    return sys_days(date) + std::chrono::hours(*hours) + std::chrono::minutes(*minutes) +
           std::chrono::seconds(*seconds);
}

ServerDataTimeHandler::TimePoint ServerDataTimeHandler::Now() const {
    // The elapsed time is a fraction of seconds and is cut to the clock's tick: 90.5 seconds after
    // a reading of 07:11:02 the result is 07:12:32.5.
    const std::chrono::duration<double> since(engine::Time::Real() - startTime);
    return serverTime + std::chrono::duration_cast<TimePoint::duration>(since);
}

void ServerDataTimeHandler::Awake() {
    instance = this;
}

void ServerDataTimeHandler::Start() {
    StartSequence(FetchTime());
}

engine::Sequence ServerDataTimeHandler::FetchTime() {
    const engine::Task<platform::HttpResponse> request = http->GetText(timeSource);
    const platform::HttpResponse response = co_await request;
    // Any answer carries the server's clock, an error status included; only no answer at all fails.
    if (!response.Answered()) {
        engine::Log::Error("the server's time can't be read: {}", response.error);
        co_return;
    }
    const auto date = ParseDate(response.Header("date").value_or(""));
    if (!date) {
        co_return;
    }
    // Nothing suspends between these assignments, so Now() can't combine a new server time with an
    // old clock reading.
    serverTime = *date;
    startTime = engine::Time::Real();
    isDateFetched = true;
    engine::Log::Info("server time: {:%Y-%m-%d %H:%M:%S} UTC", *date);
}

}  // namespace spades
