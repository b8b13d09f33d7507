/*
 * Checks how the handler gets its clock from the Date header of an HTTP answer and how that clock
 * moves on. Start puts an answer into a fake server, creates the handler and runs two frames,
 * after which the tests look at the handler, the log and the requests that were made. The strict
 * reading of the header is tested on its own, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/Frames.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "services/ServerDataTimeHandler.h"
#include "support/FakeHttpClient.h"

namespace spades {
namespace {

using namespace std::chrono;
using platform::HttpResponse;

// The fake's answers are stored under this address, so the handler must be given the very same
// text.
constexpr auto kSource = "http://127.0.0.1:8080/";

class ServerDataTimeHandlerTest : public testing::Test {
protected:
    // Without an answer, nothing is stored for the address, and the handler is left waiting.
    engine::Ref<ServerDataTimeHandler> Start(std::optional<HttpResponse> answer) {
        if (answer) {
            server->answers[kSource] = *answer;
        }
        auto handler = engine::Scene::Create<ServerDataTimeHandler>(
            nullptr, std::make_unique<spadestest::FakeHttpClient>(server), kSource);
        enginetest::RunFrames(2);
        return handler;
    }
    void TearDown() override { engine::Scene::Clear(); }

    // Shared because the handler owns its client, while the test goes on changing the answers and
    // reading the requests on the same server.
    std::shared_ptr<spadestest::FakeHttpClient::Server> server =
        std::make_shared<spadestest::FakeHttpClient::Server>();
};

// A status other than 200 also sets an error text, so such a response carries both an error and a
// date.
HttpResponse WithDate(std::string date, int status = 200) {
    return {
        .error = status == 200 ? "" : "HTTP error", .status = status, .headers = {{"Date", std::move(date)}}};
}

TEST(ServerDate, ReadsOnlyTheExactHeaderForm) {
    struct Case {
        const char* header;
        std::optional<sys_seconds> time;
    };
    const sys_seconds evening = sys_days(2026y / December / 20) + 23h + 59min + 58s;
    const Case cases[] = {
        {"Sun, 20 Dec 2026 23:59:58 GMT", evening},
        {"sun, 20 dec 2026 23:59:58 GMT", evening},  // names are read in any case
        {"Sun, 06 Dec 2026 07:11:02 GMT", sys_days(2026y / December / 6) + 7h + 11min + 2s},
        {"Sun, 6 Dec 2026 07:11:02 GMT", std::nullopt},   // a one-digit day
        {"Mon, 20 Dec 2026 23:59:58 GMT", std::nullopt},  // the 20th is a Sunday
        {"Sun, 20 Dez 2026 23:59:58 GMT", std::nullopt},
        {"Sun, 20 Dec 2026 24:00:00 GMT", std::nullopt},
        {"Sun, 20 Dec 2026 23:59:60 GMT", std::nullopt},
        {"Thu, 31 Nov 2026 10:00:00 GMT", std::nullopt},  // November has 30 days
        {"Sun, 20 Dec 2026 23:59:58 UTC", std::nullopt},
        {"Sun, 20 Dec 2026 23:59:58 GMT ", std::nullopt},
        {"Sunday, 20-Dec-26 23:59:58 GMT", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ServerDataTimeHandler::ParseDate(each.header), each.time) << "'" << each.header << "'";
    }
}

TEST_F(ServerDataTimeHandlerTest, NowMovesOnByRealTimeAloneFromTheHeader) {
    const auto handler = Start(WithDate("Sun, 20 Dec 2026 23:59:58 GMT"));
    ASSERT_TRUE(handler->IsDateFetched());
    engine::Time::SetScale(0);                                // a paused game doesn't hold the clock
    // If Now followed the device's clock, this shift of 1000 hours would put it more than 41 days
    // off.
    engine::Calendar::SetStart(system_clock::now() - 1000h);  // nor does the device's clock move it
    enginetest::RunSeconds(3);
    const auto now = floor<seconds>(handler->Now());
    // 23:59:58 plus three seconds is 00:00:01 on the next day, so the date has to roll over as
    // well. The floor above drops the part of a second that Now may carry.
    EXPECT_EQ(now, sys_days(2026y / December / 21) + 0h + 0min + 1s);
    EXPECT_EQ(ServerDataTimeHandler::Instance(), handler.Get());
}

TEST_F(ServerDataTimeHandlerTest, AnErrorStatusStillGivesTheTime) {
    const auto handler = Start(WithDate("Sun, 20 Dec 2026 07:11:02 GMT", 404));
    EXPECT_TRUE(handler->IsDateFetched());
}

TEST_F(ServerDataTimeHandlerTest, StaysWaitingForTheWholeRunWhenNoTimeCanBeRead) {
    struct Case {
        const char* what;
        std::optional<HttpResponse> answer;
        // Tells whether "Connection refused" must be in the log; where it is false, the text must
        // be absent.
        bool logged;
    };
    const Case cases[] = {
        {"no connection", HttpResponse{.error = "Connection refused"}, true},
        {"no Date header", HttpResponse{.status = 200}, false},
        {"one-digit day", WithDate("Sun, 6 Dec 2026 07:11:02 GMT"), false},
        {"no answer yet", std::nullopt, false},
    };
    for (const Case& each : cases) {
        // The round before left a good answer under kSource, which would otherwise reach the case
        // that expects none.
        server->answers.clear();
        testing::internal::CaptureStderr();
        const auto handler = Start(each.answer);
        const std::string log = testing::internal::GetCapturedStderr();
        // The answer that comes later is never asked for: there is one request in a run.
        server->answers[kSource] = WithDate("Sun, 20 Dec 2026 07:11:02 GMT");
        // Ten more frames give a handler that asks again the chance to find the good answer and
        // fail the check.
        enginetest::RunFrames(10);
        EXPECT_FALSE(handler->IsDateFetched()) << each.what;
        EXPECT_EQ(log.find("Connection refused") != std::string::npos, each.logged)
            << each.what << ": " << log;
        engine::Scene::Destroy(*handler);
    }
    // Four cases make four handlers and so four requests; a single retry in any round would raise
    // the count.
    EXPECT_EQ(server->asked.size(), std::size(cases));
}

}  // namespace
}  // namespace spades
