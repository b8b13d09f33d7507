// The game's relay client against the real spades-server: tables, private messages, presence, who may
// speak under which id, and the end of a device that falls silent.

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/relay/RecordingListener.h"
#include "platform/relay/RelayClient.h"
#include "server/relay/RelaySettings.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestClient.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using server::testing::Endpoint;
using server::testing::ServerProcess;
using server::testing::TestClient;
using server::testing::TestSocket;
using ::testing::Contains;
using ::testing::ElementsAre;

// One device of the game: its client and what it heard.
struct Device {
    RecordingListener listener;
    RelayClient client{listener};
};

class RelayClientOnServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "relay_live_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }

    RelayClientSettings Settings(std::string user, std::string secret, std::string token = {}) const {
        return {.url = fmt::format("ws://127.0.0.1:{}/relay", server->Port()),
                .appId = server::RelaySettings{}.appId,
                .appVersion = "1.1.0",
                .user = std::move(user),
                .secret = std::move(secret),
                .region = "EU",
                .token = std::move(token)};
    }

    // Services every device, as the game does each frame, until the condition holds or time is up.
    bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds patience = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            for (Device* device : devices) {
                device->client.Service();
            }
            std::this_thread::sleep_for(5ms);
        }
        return condition();
    }

    // Connects and waits for the relay's answer; true when it was accepted.
    bool Connect(Device& device, RelayClientSettings settings) {
        devices.push_back(&device);
        device.listener.heard.clear();
        device.client.Connect(std::move(settings));
        WaitFor([&] { return !device.listener.heard.empty(); });
        return device.client.IsConnected();
    }

    // Runs a round trip through the relay, so that everything it sent before has been heard.
    void Settle(Device& device) {
        const auto trip = device.client.RoundTrip();
        ASSERT_TRUE(WaitFor([&] { return trip.IsCompleted(); }));
    }

    std::unique_ptr<ServerProcess> server = std::make_unique<ServerProcess>();
    std::vector<Device*> devices;
};

TEST_F(RelayClientOnServerTest, TableMessagesPrivateMessagesAndPresenceReachTheirDevices) {
    Device host;
    Device guest;
    ASSERT_TRUE(Connect(host, Settings("host-device", "host-secret-of-this-device")));
    ASSERT_TRUE(Connect(guest, Settings("guest-device", "guest-secret-of-this-device")));
    guest.client.AddFriends({"host-device"});
    Settle(guest);
    host.client.SetStatus(2);
    host.client.Subscribe("482913", 4);
    Settle(host);
    guest.client.Subscribe("482913", 4);
    Settle(guest);
    host.client.Publish("482913", {{"T", "G"}, {"W", "E"}, {"D", {{"c", "1"}}}});
    // Two devices' frames have no order between them until one has made its round trip.
    Settle(host);
    guest.client.SendPrivate("host-device", {{"T", "Q"}, {"W", "D"}, {"D", nullptr}});
    // The guest's round trip puts its private message on the host's way; the host's then brings it in.
    Settle(guest);
    Settle(host);
    EXPECT_EQ(host.client.Subscribers("482913"), (std::vector<std::string>{"host-device", "guest-device"}));

    EXPECT_THAT(
        host.listener.heard,
        ElementsAre("connected host-device EU", "subscribed 482913 true", "joined 482913 guest-device",
                    R"(message 482913 host-device {"T":"G","W":"E","D":{"c":"1"}})",
                    R"(private guest-device {"T":"Q","W":"D","D":null})"));
    EXPECT_THAT(guest.listener.heard,
                ElementsAre("connected guest-device EU", "status host-device 0", "status host-device 2",
                            "subscribed 482913 true",
                            R"(message 482913 host-device {"T":"G","W":"E","D":{"c":"1"}})"));

    guest.listener.heard.clear();
    host.client.Disconnect();
    ASSERT_TRUE(WaitFor([&] { return guest.listener.heard.size() == 2; }));
    EXPECT_THAT(guest.listener.heard, ElementsAre("left 482913 host-device", "status host-device 0"));
}

TEST_F(RelayClientOnServerTest, AccountIdIsSpokenOnlyWithThatAccountsToken) {
    TestClient http(Endpoint{"127.0.0.1", server->Port()});
    const auto ann = server::testing::Register(http, "ann@example.com");
    const auto bob = server::testing::Register(http, "bob@example.com");
    ASSERT_FALSE(ann.token.empty());
    ASSERT_FALSE(bob.token.empty());

    const struct {
        const char* name;
        std::string token;
        const char* heard;
    } cases[] = {
        {"no token", "", "refused unauthenticated"},
        {"another account's token", bob.token, "refused unauthenticated"},
        {"a token that was never given", std::string(64, 'a'), "refused unauthenticated"},
        {"the account's own token", ann.token, "connected"},
    };
    for (const auto& c : cases) {
        Device device;
        Connect(device, Settings(ann.userId, "secret-of-a-device-that-tries", c.token));
        WaitFor([&] { return device.listener.heard.size() >= 2 || device.client.IsConnected(); });
        EXPECT_THAT(device.listener.heard, Contains(::testing::StartsWith(c.heard))) << c.name;
        devices.clear();
    }

    // The player moves to a new device: the account's id goes with the token, whatever the device's secret,
    // and the newer connection replaces the older one.
    Device oldPhone;
    Device newPhone;
    ASSERT_TRUE(Connect(oldPhone, Settings(ann.userId, "secret-of-the-old-phone", ann.token)));
    const auto signIn = http.Post("/auth/sign-in", {{"email", "ann@example.com"}, {"password", "secret-1"}});
    ASSERT_EQ(signIn.status, 200);
    ASSERT_TRUE(Connect(newPhone, Settings(ann.userId, "secret-of-the-new-phone", signIn.json["token"])));
    EXPECT_TRUE(WaitFor([&] { return !oldPhone.client.IsConnected(); }));

    // A signed-out token no longer speaks for the account.
    ASSERT_EQ(http.Post("/auth/sign-out", protocol::Json::object(), ann.token).status, 200);
    Device signedOut;
    EXPECT_FALSE(Connect(signedOut, Settings(ann.userId, "secret-of-the-old-phone", ann.token)));
}

TEST_F(RelayClientOnServerTest, DeviceIdKeepsItsFirstSecretAcrossARestartOfTheServer) {
    const auto dataDir = ServerProcess::FreshFolder() / "data";
    server = std::make_unique<ServerProcess>(std::vector<std::string>{}, dataDir);
    {
        Device first;
        ASSERT_TRUE(Connect(first, Settings("device-x", "the-first-secret-of-x")));
        devices.clear();
    }
    ASSERT_EQ(server->Stop(SIGTERM), 0);
    server = std::make_unique<ServerProcess>(std::vector<std::string>{}, dataDir);

    Device impostor;
    EXPECT_FALSE(Connect(impostor, Settings("device-x", "a-secret-that-came-later")));
    WaitFor([&] { return impostor.listener.heard.size() >= 2; });
    EXPECT_THAT(impostor.listener.heard, Contains("refused user-taken"));
    Device owner;
    EXPECT_TRUE(Connect(owner, Settings("device-x", "the-first-secret-of-x")));
    std::filesystem::remove_all(dataDir.parent_path());
}

TEST_F(RelayClientOnServerTest, ApplicationIdIsTheServersSetting) {
    server = std::make_unique<ServerProcess>(std::vector<std::string>{"--chat-app-id", "another-build"});
    Device ours;
    EXPECT_FALSE(Connect(ours, Settings("device-y", "secret-of-device-y-here")));
    EXPECT_THAT(ours.listener.heard, Contains("refused unknown-app"));
    Device theirs;
    auto settings = Settings("device-y", "secret-of-device-y-here");
    settings.appId = "another-build";
    EXPECT_TRUE(Connect(theirs, settings));
}

TEST_F(RelayClientOnServerTest, DeadDeviceIsDroppedWithinFifteenSecondsWhileAPausedOneKeepsItsSeat) {
    Device paused;
    Device watcher;
    ASSERT_TRUE(Connect(paused, Settings("paused-device", "paused-secret-of-this-device")));
    ASSERT_TRUE(Connect(watcher, Settings("watching-device", "watching-secret-of-this-device")));
    paused.client.Subscribe("room", 4);
    Settle(paused);
    watcher.client.Subscribe("room", 4);
    Settle(watcher);

    // A device that joins the table and then says nothing more: it answers no probe and no ping.
    TestSocket dead(Endpoint{"127.0.0.1", server->Port()}, "/relay");
    dead.Send({{"op", "connect"},
               {"app", server::RelaySettings{}.appId},
               {"version", "1.1.0"},
               {"user", "dead-device"},
               {"secret", "dead-secret-of-this-device"},
               {"region", "EU"}});
    ASSERT_EQ(dead.Receive().value_or(nullptr).value("op", ""), "connected");
    dead.Send({{"op", "subscribe"}, {"channel", "room"}, {"limit", 4}});
    ASSERT_EQ(dead.Receive().value_or(nullptr).value("op", ""), "subscribed");
    const auto silentSince = std::chrono::steady_clock::now();

    // Only the watcher is serviced; the paused game's client is left alone, and its socket's thread
    // answers the relay for it.
    constexpr auto kGoneWithin = 15s;
    watcher.listener.heard.clear();
    while (watcher.listener.heard.size() < 2 &&
           std::chrono::steady_clock::now() - silentSince < kGoneWithin) {
        watcher.client.Service();
        std::this_thread::sleep_for(5ms);
    }
    const auto gone =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - silentSince);
    EXPECT_THAT(watcher.listener.heard, ElementsAre("joined room dead-device", "left room dead-device"))
        << "after " << gone.count() << " ms";
    RecordProperty("dead_device_gone_after_ms", static_cast<int>(gone.count()));

    paused.client.Service();
    EXPECT_THAT(paused.listener.heard, ElementsAre("connected paused-device EU", "subscribed room true",
                                                   "joined room watching-device", "joined room dead-device",
                                                   "left room dead-device"));
    EXPECT_TRUE(paused.client.IsConnected());
    EXPECT_EQ(paused.client.Subscribers("room"),
              (std::vector<std::string>{"paused-device", "watching-device"}));
}

}  // namespace
}  // namespace platform
