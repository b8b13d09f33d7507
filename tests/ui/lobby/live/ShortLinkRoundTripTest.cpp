// A slot's short invite link made on the real spades-server on loopback, and followed back to its invite.

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "multiplayer/FakeTransport.h"
#include "platform/DynamicLinks.h"
#include "platform/ServerConnection.h"
#include "server/support/ServerProcess.h"
#include "ui/ShellScene.h"
#include "ui/lobby/DynamicLinkHandler.h"

namespace {

using spades::DynamicLinkHandler;

class ShortLinkRoundTrip : public uitest::ShellScene {
protected:
    // Runs frames until `done` holds, for ten seconds at most.
    template <class F>
    bool FramesUntil(F done) {
        // steady_clock can't be set back or forward, so a change of the system time neither cuts
        // the wait short nor stretches it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            // The answer comes from another process, and the pause leaves it time to run instead
            // of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more after the loop, so a condition met by the very last frame still counts.
        return done();
    }

    server::testing::ServerProcess server;
};

TEST_F(ShortLinkRoundTrip, GivesAShortLinkThatLeadsToTheLongLinkAndReadsBackToTheInvite) {
    // Both addresses are taken from the running server, so the links lead back to it wherever it
    // listens.
    const spades::DynamicLinkSettings settings{
        .BundleID = "com.example.cards",
        .BaseLink = server.Url() + "/l/",
        .DeepLink = server.Url() + "/invited/",
        .AppStoreID = "1234",
    };
    const auto transport = engine::Scene::Create<spades::testing::FakeTransport>(nullptr);
    const auto handler = engine::Scene::Create<DynamicLinkHandler>(
        nullptr, *transport, settings, platform::MakeServerDynamicLinks(server.Url()));
    std::string shortLink;
    handler->GenerateDynamicLink(0, "ann-7", [&shortLink](const std::string& link) { shortLink = link; });
    // The string stays empty until the callback has run, which makes it the sign that an answer
    // came.
    ASSERT_TRUE(FramesUntil([&] { return !shortLink.empty(); }));
    ASSERT_TRUE(shortLink.starts_with(server.Url() + "/l/")) << shortLink;
    // The check above isn't enough, because the long link handed over on failure starts with the
    // same "/l/".
    ASSERT_NE(shortLink, handler->LongLink("0/ann-7")) << "the service made no short link";

    platform::ServerConnection connection(server.Url());
    platform::ServerConnection::Answer followed;
    // Call takes a path, so the server's address is cut off the front and "/l/..." remains.
    connection.Call("GET", shortLink.substr(server.Url().size()), std::nullopt, {},
                    [&followed](platform::ServerConnection::Answer answer) { followed = std::move(answer); });
    // A status of 0 means that no answer has come yet.
    ASSERT_TRUE(FramesUntil([&] { return followed.status != 0; }));
    // The redirect itself is what is wanted here: its location is compared and not followed.
    EXPECT_EQ(followed.status, 302);
    EXPECT_EQ(followed.location, handler->LongLink("0/ann-7"));

    // A client of its own, so the answer comes from the server and not from anything the handler's
    // client might have kept.
    const auto service = platform::MakeServerDynamicLinks(server.Url());
    const auto read = service->ReadLink(shortLink);
    ASSERT_TRUE(FramesUntil([&] { return read.IsCompleted(); }));
    // Reading gives only the invite inside the long link, without the query around it.
    EXPECT_EQ(read.Result(), server.Url() + "/invited/0/ann-7");
}

}  // namespace
