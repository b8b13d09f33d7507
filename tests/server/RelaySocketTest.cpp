// The relay's socket as the network side serves it, with a stand-in hub: what a client sends reaches the hub
// in order, what the hub sends reaches the client, and the hub hears of every close.

#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "server/Server.h"
#include "server/support/ServerProcess.h"
#include "server/support/TestClient.h"

namespace server {
namespace {

using protocol::Json;
using testing::Endpoint;
using testing::ServerProcess;
using testing::TestSocket;

// Echoes every text and closes the connection on "close"; records what happened, for the test thread.
class EchoHub : public RelayHub {
public:
    ConnectionId Opened(std::shared_ptr<RelayLink> link, std::string remoteAddress) override {
        std::lock_guard lock(mutex);
        links[++last] = std::move(link);
        events.push_back("opened " + remoteAddress);
        return last;
    }
    void Received(ConnectionId connection, std::string_view text) override {
        std::lock_guard lock(mutex);
        events.push_back("received " + std::string(text));
        if (text == "\"close\"") {
            links[connection]->Close("asked to");
        } else {
            links[connection]->Send(std::string(text));
        }
    }
    void Heard(ConnectionId) override {}
    void Closed(ConnectionId connection) override {
        std::lock_guard lock(mutex);
        links.erase(connection);
        events.push_back("closed");
        changed.notify_all();
    }

    std::vector<std::string> WaitForClosed(int count) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(5),
                         [&] { return std::ranges::count(events, "closed") >= count; });
        return events;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::map<ConnectionId, std::shared_ptr<RelayLink>> links;
    ConnectionId last = 0;
    std::vector<std::string> events;
};

TEST(RelaySocket, CarriesFramesBothWaysInOrderAndReportsCloses) {
    auto folder = ServerProcess::FreshFolder();
    auto options = ServerOptions::Parse(
        {"--listen", "127.0.0.1:0", "--data-dir", (folder / "data").string(), "--content", folder.string()});
    ASSERT_TRUE(options);
    EchoHub* hub = nullptr;
    Server server(*options, [&](asio::io_context&, RelayAdmission&) {
        auto made = std::make_unique<EchoHub>();
        hub = made.get();
        return made;
    });
    auto address = server.Start();
    ASSERT_TRUE(address) << address.Error();
    std::thread running([&] { server.Run(false); });
    Endpoint endpoint{"127.0.0.1",
                      static_cast<std::uint16_t>(std::stoi(address->substr(address->rfind(':') + 1)))};
    {
        TestSocket socket(endpoint, "/relay");
        ASSERT_TRUE(socket.IsOpen());
        for (int i = 0; i < 20; ++i) {
            socket.Send(i);
        }
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(socket.Receive(), Json(i));
        }
        socket.Send("close");
        EXPECT_FALSE(socket.Receive());
    }
    {
        TestSocket leaving(endpoint, "/relay");
        leaving.Send(1);
        EXPECT_EQ(leaving.Receive(), Json(1));
    }
    auto events = hub->WaitForClosed(2);
    server.Stop();
    running.join();
    std::vector<std::string> expected = {"opened 127.0.0.1"};
    for (int i = 0; i < 20; ++i) {
        expected.push_back("received " + std::to_string(i));
    }
    expected.insert(expected.end(),
                    {"received \"close\"", "closed", "opened 127.0.0.1", "received 1", "closed"});
    EXPECT_EQ(events, expected);
    std::filesystem::remove_all(folder);
}

// The program itself serves the relay; its channels are tested on their own, and with real clients by the
// load generator.
TEST(RelaySocket, IsServedByTheProgram) {
    ServerProcess server;
    TestSocket relay(Endpoint{"127.0.0.1", server.Port()}, "/relay");
    EXPECT_TRUE(relay.IsOpen());
    TestSocket nowhere(Endpoint{"127.0.0.1", server.Port()}, "/nowhere");
    EXPECT_FALSE(nowhere.IsOpen());
}

}  // namespace
}  // namespace server
