/*
 * Runs the network HTTP client against a loopback server in the same process and thread. A test
 * registers canned answers, starts a request and turns the Qt event loop until the task completes;
 * that loop drives both the client and the server. Besides the responses, several tests watch the
 * global count of pending work, which has to return to zero however a request ends.
 */
#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "engine/PendingWork.h"
#include "platform/HttpClient.h"
#include "platform/LoopbackHttpServer.h"
#include "platform/QtApplication.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::CannedAnswer;

// Encodes a plain picture of the given size in memory, so the picture test knows the exact pixel
// count without needing a file.
std::string Png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class NetworkHttpClientTest : public ::testing::Test {
protected:
    // Starts a request and runs the event loop until it is answered. A timeout is recorded as a
    // test failure, and an empty response is returned so that the caller's remaining checks can
    // still run without reading an unfinished task.
    HttpResponse Fetch(const std::string& address, HttpLimits limits = {}) {
        engine::Task<HttpResponse> task = client->GetText(address, limits);
        EXPECT_TRUE(testing::RunUntilCompleted(task)) << address;
        return task.IsCompleted() ? task.Result() : HttpResponse{};
    }

    std::unique_ptr<HttpClient> client = MakeNetworkHttpClient();
    testing::LoopbackHttpServer server;
};

TEST_F(NetworkHttpClientTest, DeliversBodyStatusAndHeadersLookedUpInAnyCase) {
    server.Answer(
        "/ValkrinAndroid.xml",
        {.headers = {{"Date", "Sun, 20 Dec 2026 07:11:02 GMT"}, {"X-Table", "felt"}}, .body = "<Valkrin/>"});
    const HttpResponse response = Fetch(server.Address("/ValkrinAndroid.xml"));
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "<Valkrin/>");
    // HTTP header names are case-insensitive, so every spelling has to find the one "Date" header
    // that was sent. A header that was not sent gives nullopt, which differs from an empty value.
    for (const char* name : {"date", "Date", "DATE"}) {
        EXPECT_EQ(response.Header(name), "Sun, 20 Dec 2026 07:11:02 GMT") << name;
    }
    EXPECT_EQ(response.Header("x-table"), "felt");
    EXPECT_EQ(response.Header("X-Missing"), std::nullopt);
}

TEST_F(NetworkHttpClientTest, ErrorStatusIsAFailureThatKeepsItsHeaders) {
    server.Answer("/gone",
                  {.status = 503, .headers = {{"Date", "Mon, 21 Dec 2026 10:00:00 GMT"}}, .body = "busy"});
    const HttpResponse response = Fetch(server.Address("/gone"));
    EXPECT_FALSE(response.Ok());
    EXPECT_NE(response.error.find("503"), std::string::npos) << response.error;
    // A 503 is a failure, yet the server did answer. Answered keeps that apart from a request that
    // got no reply, and callers can still read headers such as Date.
    EXPECT_TRUE(response.Answered());
    EXPECT_EQ(response.Header("date"), "Mon, 21 Dec 2026 10:00:00 GMT");
}

TEST_F(NetworkHttpClientTest, LimitsEndARequestWithAReason) {
    const std::string large(64 * 1024, 'x');
    server.Answer("/slow", {.body = "late", .delay = 3s});
    // Forty bytes with 50 ms between them take about two seconds. Data keeps arriving all the
    // while, so the 500 ms limit is met only if it covers the whole request and not just the
    // silence between bytes.
    server.Answer("/trickle", {.body = std::string(40, 'x'), .pace = 50ms});
    server.Answer("/announced", {.body = large});
    // Without a Content-Length the size shows only while the body is being received, so this row
    // covers counting the bytes, while "/announced" also gives the size in its head.
    server.Answer("/unannounced", {.body = large, .announceLength = false});
    struct Case {
        const char* path;
        HttpLimits limits;
        const char* reason;
    } cases[] = {
        {"/slow", {.time = 200ms}, "no answer within 200 ms"},
        {"/trickle", {.time = 500ms}, "no answer within 500 ms"},
        {"/announced", {.bytes = 1024}, "larger than 1024 bytes"},
        {"/unannounced", {.bytes = 1024}, "larger than 1024 bytes"},
    };
    for (const Case& test : cases) {
        const HttpResponse response = Fetch(server.Address(test.path), test.limits);
        EXPECT_NE(response.error.find(test.reason), std::string::npos) << test.path << ": " << response.error;
        // A body cut short by a limit is not handed over, so a caller cannot mistake part of a
        // document for the whole.
        EXPECT_TRUE(response.body.empty()) << test.path;
    }
    // Each of the four requests ended by a limit has to release its pending work, just as an
    // answered one does.
    EXPECT_EQ(engine::PendingWork::Count(), 0);
}

TEST_F(NetworkHttpClientTest, RefusesAddressesThatAreNotWebPagesAtOnce) {
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/table.xml", "javascript:alert(1)",
                                "http://", "not an address", ""}) {
        const engine::Task<HttpResponse> task = client->GetText(address);
        // The event loop has not run since GetText was called, so the task must have been
        // completed inside that call. ASSERT guards the Result read below it.
        ASSERT_TRUE(task.IsCompleted()) << address;
        EXPECT_NE(task.Result().error.find("not an http or https address"), std::string::npos) << address;
        EXPECT_EQ(engine::PendingWork::Count(), 0) << address;
    }
}

TEST_F(NetworkHttpClientTest, FollowsRedirectsOnlyToWebAddresses) {
    server.Answer("/final", {.body = "arrived"});
    // "/moved" leads to "/relative" and then to "/final". The first Location is a bare path that
    // has to be resolved against the current address, the second a full address, so one fetch
    // covers both forms.
    server.Answer("/moved", {.status = 301, .headers = {{"Location", "/relative"}}});
    server.Answer("/relative", {.status = 307, .headers = {{"Location", server.Address("/final")}}});
    // The scheme is checked again at each redirect: an http address that was accepted at first
    // must not lead the client to a local file.
    server.Answer("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.Answer("/loop", {.status = 302, .headers = {{"Location", server.Address("/loop")}}});

    const HttpResponse moved = Fetch(server.Address("/moved"));
    EXPECT_TRUE(moved.Ok()) << moved.error;
    EXPECT_EQ(moved.body, "arrived");

    const HttpResponse toFile = Fetch(server.Address("/to-file"));
    EXPECT_NE(toFile.error.find("refused a redirect"), std::string::npos) << toFile.error;

    // "/loop" redirects to itself without end, so only the limit of three redirects stops it, well
    // before the time allowed for a fetch.
    const HttpResponse loop = Fetch(server.Address("/loop"), {.redirects = 3});
    EXPECT_NE(loop.error.find("more than 3 redirects"), std::string::npos) << loop.error;
}

TEST_F(NetworkHttpClientTest, HoldsPendingWorkUntilTheAnswerIsHandedOver) {
    server.Answer("/news", {.body = "<Valkrin/>", .delay = 100ms});
    const engine::Task<HttpResponse> task = client->GetText(server.Address("/news"));
    // The work is counted as soon as GetText returns, before any event has been processed, so code
    // that waits for the count to reach zero cannot miss a request that was just started.
    EXPECT_EQ(engine::PendingWork::Count(), 1);
    ASSERT_TRUE(testing::RunUntilCompleted(task));
    EXPECT_EQ(engine::PendingWork::Count(), 0);
}

TEST_F(NetworkHttpClientTest, RequestsInFlightFailWhenTheClientGoesAway) {
    server.Answer("/slow", {.body = "late", .delay = 3s});
    const engine::Task<HttpResponse> task = client->GetText(server.Address("/slow"));
    // Destroying the client completes its open tasks on the spot. No event loop runs between here
    // and the check, so the cancellation must not depend on later events, and whoever awaits the
    // task gets an error instead of waiting for ever.
    client.reset();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().error, "the request was cancelled");
    EXPECT_EQ(engine::PendingWork::Count(), 0);
}

// The pixel limit is inclusive: 100 by 50 is 5000 pixels, which passes at 5000 and is refused at
// 4999. Text that is no picture fails as well, although its request was answered with status 200.
TEST_F(NetworkHttpClientTest, PicturesAreDecodedWithinThePixelLimit) {
    server.Answer("/ad.png", {.body = Png(100, 50)});
    server.Answer("/text", {.body = "not a picture"});
    struct Case {
        const char* path;
        int pixels;
        bool decoded;
    } cases[] = {{"/ad.png", 5000, true}, {"/ad.png", 4999, false}, {"/text", 5000, false}};
    for (const Case& test : cases) {
        const engine::Task<PictureResponse> task =
            client->GetPicture(server.Address(test.path), {.pixels = test.pixels});
        ASSERT_TRUE(testing::RunUntilCompleted(task)) << test.path;
        const PictureResponse& result = task.Result();
        EXPECT_EQ(result.Ok(), test.decoded)
            << test.path << " within " << test.pixels << ": " << result.response.error;
        EXPECT_EQ(result.picture.has_value(), test.decoded) << test.path;
        if (result.picture) {
            EXPECT_EQ(result.picture->Width(), 100);
            EXPECT_EQ(result.picture->Height(), 50);
        }
    }
}

}  // namespace
}  // namespace platform
