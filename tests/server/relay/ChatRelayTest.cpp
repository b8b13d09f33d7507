/*
 * Drives a ChatRelay directly, with recording links in place of sockets and a test admission in
 * place of the real check of user ids. A device is opened, connects, subscribes to channels and
 * publishes; requests are written as wire text and handed to the relay, and what the relay sends
 * back collects on the device's link. Take returns those frames as short texts and empties the
 * record, so each expectation covers what came since the last one. The relay answers within the
 * call, so the io_context is run only by the test of silent connections, which needs timers.
 */
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/RelayLimits.h"
#include "protocol/RelayRequest.h"
#include "server/relay/ChatRelay.h"
#include "server/relay/RelayTestAdmission.h"
#include "server/relay/RelayTestDevice.h"

namespace server {
namespace {

using namespace protocol;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Copies of a device share one link, so the relay and each copy a test makes see the same frames
// and the same closed flag.
class ChatRelayTest : public ::testing::Test {
protected:
    // Gives the relay a link and keeps the id it hands back, but sends no connect request. Tests
    // that look at the answer to connecting start here.
    RelayTestDevice Open(std::string user) {
        RelayTestDevice device{std::move(user)};
        device.id = relay->Opened(device.link, "127.0.0.1");
        return device;
    }

    // The default secret is derived from the name, so connecting twice as "a" looks like one
    // device coming back. The answer to connecting is cleared, which means a refusal would go
    // unseen: use Open and Send where it matters.
    RelayTestDevice Connect(std::string user, std::string secret = {}) {
        RelayTestDevice device = Open(std::move(user));
        const std::string ownSecret = secret.empty() ? device.user + "-secret-of-this-device" : secret;
        Send(device, RelayConnect{settings.appId, "1.1.0", device.user, ownSecret, "EU", {}});
        device.link->frames.clear();
        return device;
    }

    // Goes through the written form, so the relay's parsing is exercised along with its handling.
    void Send(const RelayTestDevice& from, const RelayRequest& request) {
        relay->Received(from.id, WriteRelayRequest(request));
    }

    // The number tells messages apart in the recorded texts: n = 1 from a in "room" reads "message
    // room a 1".
    void Publish(const RelayTestDevice& from, std::string channel, int n) {
        Send(from, RelayPublish{std::move(channel), {{"T", "G"}, {"W", "E"}, {"n", n}}});
    }

    // Connected devices, each subscribed to the room in turn, with what they were sent cleared.
    std::vector<RelayTestDevice> SeatAt(const std::string& room, const std::vector<std::string>& users,
                                        int limit = 4) {
        std::vector<RelayTestDevice> devices;
        for (const std::string& user : users) {
            devices.push_back(Connect(user));
            Send(devices.back(), RelaySubscribe{room, limit});
        }
        // Cleared after everyone is seated, because those who came early are also told of each
        // later arrival.
        for (RelayTestDevice& device : devices) {
            device.link->frames.clear();
        }
        return devices;
    }

    // The relay is declared last: it is built from the three members above it and destroyed before
    // them.
    boost::asio::io_context io;
    RelaySettings settings;
    RelayTestAdmission admission;
    std::unique_ptr<ChatRelay> relay = std::make_unique<ChatRelay>(io, settings, admission);
};

TEST_F(ChatRelayTest, EverySubscriberSeesOneOrderOfMessagesAndNoticesTheSenderIncluded) {
    auto a = Connect("a");
    auto b = Connect("b");
    auto c = Connect("c");
    auto d = Connect("d");
    Send(a, RelaySubscribe{"room", 4});
    Send(b, RelaySubscribe{"room", 4});
    Publish(a, "room", 1);
    Send(c, RelaySubscribe{"room", 4});
    Publish(b, "room", 2);
    Publish(c, "room", 3);
    Send(b, RelayUnsubscribe{{"room"}});
    Send(d, RelaySubscribe{"room", 4});
    Publish(a, "room", 4);

    // The channel's full order as its first subscriber sees it, with its own messages in their
    // places. The others must see a slice of this: b from its arrival until it leaves, c from
    // after the first message, d just the end. Nobody is sent what was said before they came.
    const std::vector<std::string> order{"subscribed room [a]", "joined room b",    "message room a 1",
                                         "joined room c",       "message room b 2", "message room c 3",
                                         "left room b",         "joined room d",    "message room a 4"};
    EXPECT_EQ(a.Take(), order);
    EXPECT_THAT(b.Take(), ElementsAre("subscribed room [a b]", "message room a 1", "joined room c",
                                      "message room b 2", "message room c 3", "unsubscribed [room]"));
    EXPECT_THAT(c.Take(), ElementsAre("subscribed room [a b c]", "message room b 2", "message room c 3",
                                      "left room b", "joined room d", "message room a 4"));
    // The list names those present in the order they subscribed, the newcomer last; b has gone by
    // now.
    EXPECT_THAT(d.Take(), ElementsAre("subscribed room [a c d]", "message room a 4"));
}

TEST_F(ChatRelayTest, FullChannelTurnsNewcomersAwayButNotThoseWhoHoldIt) {
    auto seated = SeatAt("room", {"a", "b", "c", "d"});
    auto late = Connect("e");
    Send(late, RelaySubscribe{"room", 4});
    EXPECT_THAT(late.Take(), ElementsAre("refused room full"));

    // Subscribing again to a full channel is answered with the present list, since this device
    // already holds one of the four places.
    Send(seated[1], RelaySubscribe{"room", 4});
    EXPECT_THAT(seated[1].Take(), ElementsAre("subscribed room [a b c d]"));
    for (auto& other : {seated[0], seated[2], seated[3]}) {
        // Elements of a braced list are const, so Take is called on a copy; it reads the same
        // link.
        EXPECT_THAT(RelayTestDevice(other).Take(), IsEmpty())
            << other.user << " was told of a subscriber again";
    }
}

TEST_F(ChatRelayTest, SubscriberLimitIsTheOneTheChannelWasMadeWith) {
    // A room made for four takes a device that asks with a limit of one, as a private room's code join
    // does...
    SeatAt("123456", {"host"});
    auto joiner = Connect("joiner");
    Send(joiner, RelaySubscribe{"123456", 1});
    EXPECT_THAT(joiner.Take(), ElementsAre("subscribed 123456 [host joiner]"));

    // ...and a code that names no room makes one that nobody else can enter.
    SeatAt("654321", {"lonely"}, 1);
    auto other = Connect("other");
    Send(other, RelaySubscribe{"654321", 4});
    EXPECT_THAT(other.Take(), ElementsAre("refused 654321 full"));
}

TEST_F(ChatRelayTest, ChannelEndsWithItsLastSubscriber) {
    auto first = SeatAt("room", {"a"}, 1);
    Send(first[0], RelayUnsubscribe{{"room"}});
    // Nothing of an empty channel is kept, neither its name nor its limit of one.
    EXPECT_EQ(relay->ChannelCount(), 0u);

    // Made afresh, with the new creator's limit: the old one would have kept out the third.
    auto again = SeatAt("room", {"b", "c", "d"}, 4);
    Send(again[2], RelayPublish{"room", {{"n", 1}}});
    // The message comes from d, the third to subscribe, which proves that it got in.
    EXPECT_THAT(again[0].Take(), ElementsAre("message room d 1"));
}

TEST_F(ChatRelayTest, OnlyASubscriberMayPublish) {
    auto seated = SeatAt("room", {"a", "b"});
    auto outsider = Connect("c");
    Publish(outsider, "room", 1);
    EXPECT_THAT(outsider.Take(), ElementsAre("error not-subscribed"));
    // Publishing without a subscription costs the request, not the connection.
    EXPECT_FALSE(outsider.link->closed);
    EXPECT_THAT(seated[0].Take(), IsEmpty());
    EXPECT_THAT(seated[1].Take(), IsEmpty());
}

TEST_F(ChatRelayTest, UserIdBelongsToTheSecretThatFirstUsedIt) {
    auto owner = SeatAt("room", {"alice", "bob"});
    // Opened by hand because Connect would clear the very refusal that is checked here.
    auto impostor = Open("alice");
    Send(impostor, RelayConnect{settings.appId, "1.1.0", "alice", "not-alices-secret-at-all", "EU", {}});
    EXPECT_THAT(impostor.Take(), ElementsAre("error user-taken"));
    EXPECT_TRUE(impostor.link->closed);
    EXPECT_FALSE(owner[0].link->closed);
    // Bob hears nothing, so the failed attempt did not disturb Alice's place in the room.
    EXPECT_THAT(owner[1].Take(), IsEmpty());

    // Whatever a message says of itself, the relay names the connection it came from.
    Send(owner[1], RelayPublish{"room", {{"I", "alice"}, {"n", 1}}});
    EXPECT_THAT(owner[0].Take(), ElementsAre("message room bob 1"));
}

TEST_F(ChatRelayTest, SameDeviceConnectingAgainReplacesItsOlderConnection) {
    auto seated = SeatAt("room", {"a", "b"});
    // Same name and same derived secret, so the relay takes this for the same device and closes
    // the older connection.
    auto again = Connect("a");
    EXPECT_TRUE(seated[0].link->closed);
    EXPECT_THAT(seated[1].Take(), ElementsAre("left room a"));
    Send(again, RelaySubscribe{"room", 4});
    // The seat is not handed over: the new connection has to subscribe for itself, and it now
    // stands behind b.
    EXPECT_THAT(again.Take(), ElementsAre("subscribed room [b a]"));
}

TEST_F(ChatRelayTest, ConnectionThatHasNotConnectedIsClosedOnItsFirstOtherRequest) {
    const struct {
        const char* name;
        std::string frame;
        std::vector<std::string> answer;
        bool closes;
    } cases[] = {
        {"subscribe first", WriteRelayRequest(RelaySubscribe{"room", 4}), {"error not-connected"}, true},
        {"another application",
         WriteRelayRequest(RelayConnect{"other", "1.1.0", "u", "0123456789abcdef", "EU", {}}),
         {"error unknown-app"},
         true},
        {"garbage first", "hello", {"error malformed"}, true},
        {"an answer to a probe", WriteRelayRequest(RelayProbeAnswer{}), {}, false},
    };
    // One relay serves all the cases, so each gets a new connection. The frames go in as raw text,
    // since garbage can't be written as a request.
    for (const auto& c : cases) {
        auto device = Open("u");
        relay->Received(device.id, c.frame);
        EXPECT_EQ(device.Take(), c.answer) << c.name;
        EXPECT_EQ(device.link->closed, c.closes) << c.name;
    }
    // Once connected, the same garbage or a second connect brings an error but leaves the
    // connection open.
    auto connected = Connect("v");
    relay->Received(connected.id, "hello");
    Send(connected, RelayConnect{settings.appId, "1.1.0", "v", "v-secret-of-this-device", "EU", {}});
    EXPECT_THAT(connected.Take(), ElementsAre("error malformed", "error already-connected"));
    EXPECT_FALSE(connected.link->closed);
}

TEST_F(ChatRelayTest, ConnectionWaitsForTheVerdictOnItsIdAndIsClosedWhenRefused) {
    const struct {
        RelayVerdict verdict;
        const char* answer;
        bool closes;
    } cases[] = {
        {RelayVerdict::Admitted, "connected u", false},
        {RelayVerdict::UserTaken, "error user-taken", true},
        {RelayVerdict::Unauthenticated, "error unauthenticated", true},
        {RelayVerdict::Unavailable, "error unavailable", true},
    };
    // From here on the admission keeps each verdict callback in held instead of answering at once,
    // so the test decides when the verdict arrives.
    admission.hold = true;
    for (const auto& c : cases) {
        // Emptied in each round so that held[0] belongs to the device just opened.
        admission.held.clear();
        auto device = Open("u");
        Send(device, RelayConnect{settings.appId, "1.1.0", "u", "u-secret-of-this-device", "EU", {}});
        // Until the verdict is in, the device hears neither yes nor no.
        EXPECT_THAT(device.Take(), IsEmpty()) << c.answer;
        ASSERT_EQ(admission.held.size(), 1u) << c.answer;
        admission.held[0](c.verdict);
        EXPECT_THAT(device.Take(), ElementsAre(c.answer));
        EXPECT_EQ(device.link->closed, c.closes) << c.answer;
    }

    // A request sent before the verdict is one before connect was accepted; a verdict for a device that
    // has gone meanwhile changes nothing.
    admission.held.clear();
    auto eager = Open("eager");
    Send(eager, RelayConnect{settings.appId, "1.1.0", "eager", "eager-secret-of-device", "EU", {}});
    Send(eager, RelaySubscribe{"room", 4});
    EXPECT_THAT(eager.Take(), ElementsAre("error not-connected"));
    EXPECT_TRUE(eager.link->closed);
    // The relay closed the link itself, but it still has to be told that the connection is gone,
    // as the network side does. The verdict that follows then finds nobody to admit.
    relay->Closed(eager.id);
    admission.held[0](RelayVerdict::Admitted);
    EXPECT_THAT(eager.Take(), IsEmpty());
}

TEST_F(ChatRelayTest, SlowReaderIsDroppedAndTheOthersGoOn) {
    auto seated = SeatAt("room", {"a", "b", "c"});
    // Makes the link report as much unsent data as is allowed, so the next message to it is one
    // too many.
    seated[2].link->unsent = settings.maxUnsentBytes;
    Publish(seated[0], "room", 1);
    Publish(seated[1], "room", 2);
    EXPECT_TRUE(seated[2].link->closed);
    // c is dropped while message 1 is being passed on, yet its leaving is told after that message
    // and before the next, in the same order for both of the others.
    EXPECT_THAT(seated[0].Take(), ElementsAre("message room a 1", "left room c", "message room b 2"));
    EXPECT_THAT(seated[1].Take(), ElementsAre("message room a 1", "left room c", "message room b 2"));
    EXPECT_FALSE(seated[0].link->closed);
}

TEST_F(ChatRelayTest, PrivateMessageReachesItsUserNamedByTheRelay) {
    auto a = Connect("a");
    auto b = Connect("b");
    Send(a, RelaySendPrivate{"b", {{"n", 7}}});
    Send(a, RelaySendPrivate{"nobody", {{"n", 8}}});
    EXPECT_THAT(b.Take(), ElementsAre("private a 7"));
    // The sender gets no error for a user who isn't there.
    EXPECT_THAT(a.Take(), IsEmpty());
}

TEST_F(ChatRelayTest, WatchersLearnAUsersPresenceAndItsEnd) {
    auto host = Connect("host");
    auto guest = Connect("guest");
    Send(guest, RelayFriends{{"host", "absent"}, {}});
    Send(host, RelaySetStatus{RelayStatus::kOnline});
    relay->Closed(host.id);
    // Watching brings an answer for each user at once, 0 for those not connected. Then host goes
    // to 2 when it sets its status and back to 0 when its connection ends, without saying so
    // itself.
    EXPECT_THAT(guest.Take(),
                ElementsAre("status host 0", "status absent 0", "status host 2", "status host 0"));

    auto back = Connect("host");
    // The second list names users to stop watching, so the status set next goes unheard.
    Send(guest, RelayFriends{{}, {"host"}});
    Send(back, RelaySetStatus{RelayStatus::kOnline});
    EXPECT_THAT(guest.Take(), IsEmpty());

    std::vector<std::string> many;
    // Starts at 1 because the guest still watches "absent": with a limit of N this adds N - 1
    // users and fills it exactly, so one more is refused.
    for (std::size_t i = 1; i < RelayLimits::kMaxFriendsPerConnection; ++i) {
        many.push_back(std::to_string(i));
    }
    Send(guest, RelayFriends{many, {}});
    // Discards the answers for the users just added, leaving the next Take with the refusal alone.
    guest.Take();
    Send(guest, RelayFriends{{"one-too-many"}, {}});
    EXPECT_THAT(guest.Take(), ElementsAre("error too-many-friends"));
}

TEST_F(ChatRelayTest, PongComesAfterEverythingSentBefore) {
    auto seated = SeatAt("room", {"a", "b"});
    Publish(seated[1], "room", 1);
    Send(seated[0], RelayPing{9});
    // The pong takes its place behind the message, so a client that receives it knows that
    // everything sent to it earlier has arrived.
    EXPECT_THAT(seated[0].Take(), ElementsAre("message room b 1", "pong 9"));
}

TEST_F(ChatRelayTest, SilentConnectionIsProbedThenDroppedAndItsChannelsTold) {
    // The live connection speaks every 20 ms, far inside the drop's 500 ms, so that a loaded machine's late
    // timer can't make it look silent.
    settings.probeAfter = std::chrono::milliseconds(100);
    settings.dropAfter = std::chrono::milliseconds(500);
    settings.sweepEvery = std::chrono::milliseconds(10);
    // Built anew with the changed times, before any device is opened, since connections belong to
    // the relay they were opened on.
    relay = std::make_unique<ChatRelay>(io, settings, admission);
    auto seated = SeatAt("room", {"silent", "alive"});

    boost::asio::steady_timer beat(io);
    // Held in a named function so that the timer's handler can call it again; both stay alive
    // until the run below is over.
    std::function<void()> keepAlive = [&] {
        // Tells the relay that something came from this connection, with no request to handle.
        relay->Heard(seated[1].id);
        beat.expires_after(std::chrono::milliseconds(20));
        beat.async_wait([&](const boost::system::error_code& error) {
            if (!error) {
                keepAlive();
            }
        });
    };
    keepAlive();
    // Twice the drop time, so the silent connection is surely past it. The beat renews itself
    // without end, so a plain run() would not return.
    io.run_for(std::chrono::milliseconds(1000));

    // One probe, although the relay sweeps every 10 ms and the connection stays silent for some
    // 400 ms between probe and drop.
    EXPECT_THAT(seated[0].Take(), ElementsAre("probe"));
    EXPECT_TRUE(seated[0].link->closed);
    // No probe in this list: speaking every 20 ms keeps the connection below the 100 ms after
    // which it would be asked.
    EXPECT_THAT(seated[1].Take(), ElementsAre("left room silent"));
    EXPECT_FALSE(seated[1].link->closed);
}

}  // namespace
}  // namespace server
