/*
 * Tests the relay client against a scripted relay on a loopback WebSocket in the same thread. The
 * script records what each connection sends and replies only when a test tells it to, so the order
 * of events is under the test's control. WaitFor turns the Qt event loop to drive the relay's
 * side, while the client hands its events to the listener when Service is called. Tests therefore
 * usually wait on a condition that calls Service itself.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QWebSocket>
#include <QWebSocketServer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/relay/RecordingListener.h"
#include "platform/relay/RelayClient.h"
#include "protocol/RelayEvent.h"
#include "protocol/RelayRequest.h"

namespace platform {
namespace {

using namespace protocol;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The relay's side of the wire, scripted by each test.
class ScriptedRelay {
public:
    ScriptedRelay() : server("relay", QWebSocketServer::NonSecureMode) {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            QWebSocket* peer = server.nextPendingConnection();
            peers.emplace_back(peer);
            received.emplace_back();
            // The handler keeps an index and not a reference, because a later connection may make
            // the outer vector grow and move its elements.
            const std::size_t index = received.size() - 1;
            QObject::connect(peer, &QWebSocket::textMessageReceived, [this, index](const QString& text) {
                received[index].push_back(text.toStdString());
            });
        });
    }

    std::string Url() const { return fmt::format("ws://127.0.0.1:{}/relay", server.serverPort()); }
    void Tell(std::size_t peer, const RelayEvent& event) {
        peers[peer]->sendTextMessage(QString::fromStdString(WriteRelayEvent(event)));
    }

    // The server is the Qt parent of the sockets it hands out. Declared before peers, it is
    // destroyed after them, so each socket is deleted once by its unique_ptr and has left its
    // parent by then.
    QWebSocketServer server;
    std::vector<std::unique_ptr<QWebSocket>> peers;
    // One list of messages per connection, with the same index as in peers. Index 1 is the second
    // connection, such as the one after a reconnect.
    std::vector<std::vector<std::string>> received;
};

class RelayClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "relay_client_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }

    // Runs this thread's events, the relay's side among them, until the condition holds or time is up.
    static bool WaitFor(const std::function<bool()>& condition) {
        constexpr int kPatienceMs = 5000;
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < kPatienceMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return condition();
    }

    RelayClientSettings Settings() const {
        return {relay.Url(), "app-id", "1.1.0", "me", "secret-of-this-device", "EU"};
    }

    // Connects and has the relay accept; the listener has heard it.
    void ConnectAccepted() {
        client.Connect(Settings());
        // The relay accepts only after the client's first message has arrived, as in a real
        // exchange. back() is the newest connection, so this helper would also work for a later
        // one.
        ASSERT_TRUE(WaitFor([&] { return !relay.received.empty() && !relay.received.back().empty(); }));
        relay.Tell(relay.peers.size() - 1, RelayConnected{"me", "EU"});
        ASSERT_TRUE(WaitFor([&] {
            // The connected state is reached by handling the relay's answer in Service, so the
            // condition has to call it on every round.
            client.Service();
            return client.IsConnected();
        }));
    }

    // The client holds a reference to the listener, so the listener is declared first and outlives
    // it.
    ScriptedRelay relay;
    RecordingListener listener;
    RelayClient client{listener};
};

TEST_F(RelayClientTest, ConnectsAsItsDeviceAndDeliversOnlyFromServiceInTheRelaysOrder) {
    client.Connect(Settings());
    ASSERT_TRUE(WaitFor([&] { return !relay.received.empty() && !relay.received[0].empty(); }));
    const auto first = ReadRelayRequest(relay.received[0][0]);
    ASSERT_TRUE(first && std::holds_alternative<RelayConnect>(*first)) << relay.received[0][0];
    EXPECT_EQ(std::get<RelayConnect>(*first).user, "me");
    EXPECT_EQ(std::get<RelayConnect>(*first).secret, "secret-of-this-device");

    relay.Tell(0, RelayConnected{"me", "EU"});
    relay.Tell(0, RelaySubscribed{"room", true, {}, {"host", "me"}});
    relay.Tell(0, RelayJoined{"room", "x"});
    relay.Tell(0, RelayLeft{"room", "host"});
    relay.Tell(0, RelayChannelMessage{"room", "x", {{"T", "G"}, {"W", "E"}}});
    relay.Tell(0, RelayProbe{});
    // The probe is answered while the game has not serviced the client at all.
    ASSERT_TRUE(WaitFor([&] { return relay.received[0].size() == 2; }));
    EXPECT_EQ(relay.received[0][1], WriteRelayRequest(RelayProbeAnswer{}));
    EXPECT_THAT(listener.heard, IsEmpty());

    client.Service();
    EXPECT_THAT(listener.heard, ElementsAre("connected me EU", "subscribed room true", "joined room x",
                                            "left room host", R"(message room x {"T":"G","W":"E"})"));
    // The list started as host and me; x joined and host left, which leaves me and x.
    EXPECT_EQ(client.Subscribers("room"), (std::vector<std::string>{"me", "x"}));
}

TEST_F(RelayClientTest, ReconnectingDropsTheOlderConnectionUnheardAndAnEndIsReportedOnce) {
    ConnectAccepted();
    client.AddFriends({"host"});
    relay.Tell(0, RelaySubscribed{"room", true, {}, {"me"}});
    // The first connection is still open at this point. The message that the relay sends on it
    // next must not reach the listener, and the expected list below has no "message" entry.
    client.Connect(Settings());
    relay.Tell(0, RelayChannelMessage{"room", "x", {{"n", 1}}});
    ASSERT_TRUE(WaitFor([&] { return relay.received.size() == 2 && !relay.received[1].empty(); }));
    relay.Tell(1, RelayConnected{"me", "EU"});
    ASSERT_TRUE(WaitFor([&] {
        client.Service();
        return client.IsConnected();
    }));
    // Subscriptions belong to a connection: the room that was confirmed on the old one is unknown
    // after the reconnect.
    EXPECT_FALSE(client.Subscribers("room"));

    // No reply to this round trip is ever scripted. It must still complete when the connection
    // ends, with false, so that nobody waits on it for ever.
    const engine::Task<bool> roundTrip = client.RoundTrip();
    relay.peers[1]->close();
    ASSERT_TRUE(WaitFor([&] {
        client.Service();
        return !client.IsConnected();
    }));
    // One more call after the end was reported would expose a second "disconnected" in the list.
    client.Service();
    EXPECT_THAT(listener.heard, ElementsAre("connected me EU", "connected me EU", "disconnected"));
    ASSERT_TRUE(roundTrip.IsCompleted());
    EXPECT_FALSE(roundTrip.Result());
}

TEST_F(RelayClientTest, ConnectionThatNeverOpensEndsAsDisconnected) {
    // The settings contain the relay's port, which can be read only while the server is listening,
    // so they are taken before it closes.
    RelayClientSettings settings = Settings();
    relay.server.close();
    client.Connect(settings);
    ASSERT_TRUE(WaitFor([&] {
        client.Service();
        return !listener.heard.empty();
    }));
    // A failed attempt ends in the same callback as a lost connection, without a "connected"
    // before it.
    EXPECT_THAT(listener.heard, ElementsAre("disconnected"));
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(RelayClientTest, FriendsNamedWhileConnectingAreWatchedOnceConnected) {
    client.Connect(Settings());
    // The relay has not accepted the connection yet, so the client has to remember the name and
    // send it later.
    client.AddFriends({"host"});
    ASSERT_TRUE(WaitFor([&] { return !relay.received.empty() && !relay.received[0].empty(); }));
    relay.Tell(0, RelayConnected{"me", "EU"});
    ASSERT_TRUE(WaitFor([&] {
        client.Service();
        // The second message is the friends request, sent once the relay has accepted; the test
        // does not call AddFriends again.
        return relay.received[0].size() == 2;
    }));
    EXPECT_EQ(relay.received[0][1], WriteRelayRequest(RelayFriends{{"host"}, {}}));
}

}  // namespace
}  // namespace platform
