#pragma once
// Devices of one online table in one test process, each with its own relay connection to a real
// spades-server, its transport and controller, and a table that writes down what the game would do.

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "multiplayer/ChatRelayHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/OnlineTable.h"
#include "multiplayer/RecordingTable.h"
#include "server/relay/RelaySettings.h"
#include "server/support/ServerProcess.h"

namespace spades::testing {

struct Device {
    std::string user;
    engine::Ref<ChatRelayHandler> transport;
    engine::Ref<MultiplayerDataController> controller;
    // The game screen, which owns the time-out sequences.
    engine::Ref<engine::Object> screen;
    RecordingTable table;
};

class OnlineTableTest : public ::testing::Test {
protected:
    static constexpr auto kRoom = "482913";
    // While a test waits for the relay, frames are the game's own length, so that a take-over or a freeze
    // wait doesn't run out merely because the machine is busy; a test that lets time pass runs long frames.
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kLongFrame = 0.25;

    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "multiplayer_live_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }

    void TearDown() override { engine::Scene::Clear(); }

    ChatRelaySettings Settings(const std::string& user) const {
        return {.url = fmt::format("ws://127.0.0.1:{}/relay", server->Port()),
                .appId = server::RelaySettings{}.appId,
                .secret = user + "-secret-of-this-device",
                .identity = [user] {
                    return RelayIdentity{user, {}};
                }};
    }

    // A device that has not asked for its connection yet.
    Device& AddIdleDevice(const std::string& user) {
        auto device = std::make_unique<Device>();
        device->user = user;
        device->transport = engine::Scene::Create<ChatRelayHandler>(nullptr, Settings(user));
        device->transport->OwnProfile = [user] {
            PlayerInfo player;
            player.displayName = user;
            return player;
        };
        device->controller = engine::Scene::Create<MultiplayerDataController>(nullptr, *device->transport);
        device->screen = engine::Scene::Create<engine::Object>(nullptr);
        devices.push_back(std::move(device));
        return *devices.back();
    }

    Device& AddDevice(const std::string& user) {
        Device& added = AddIdleDevice(user);
        added.transport->ConnectToServer(false, {});
        EXPECT_TRUE(Pump([&] { return added.transport->IsConnected; })) << user << " did not connect";
        return added;
    }

    // Runs frames of every device until the condition holds or the wall clock runs out.
    bool Pump(const std::function<bool()>& condition,
              std::chrono::milliseconds patience = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    static void Frame(double seconds) {
        engine::Time::Advance(seconds);
        engine::Scene::RunFrame();
    }

    // Seconds of game time in long frames, whatever happens meanwhile.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += kLongFrame) {
            Frame(kLongFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Every device at the table has started its game.
    bool EveryoneStarted() const {
        for (const auto& device : devices) {
            if (device->controller->HasGame() && device->table.loopsStarted != 1) {
                return false;
            }
        }
        return true;
    }

    // A round trip through the relay: whatever the device sent before has reached the relay, and whatever
    // the relay sent it before has been heard.
    void Settle(Device& device) {
        const auto trip = device.transport->RoundTrip();
        ASSERT_TRUE(Pump([&] { return trip.IsCompleted(); })) << device.user;
    }

    void SettleAll() {
        for (auto& device : devices) {
            Settle(*device);
        }
    }

    // The first device hosts: everybody joins its room, it learns their profiles and publishes the roster
    // of the devices given (all when none), and every device of that roster takes it as its game.
    void SeatTable(std::vector<Device*> seated = {}) {
        if (seated.empty()) {
            for (auto& device : devices) {
                seated.push_back(device.get());
            }
        }
        Device& master = *seated.front();
        for (Device* device : seated) {
            bool joined = false;
            device->transport->JoinNewRoomAndLeaveOlder(kRoom, [&joined](bool ok) { joined = ok; });
            ASSERT_TRUE(Pump([&] { return joined; })) << device->user << " did not join";
            if (device == &master) {
                master.transport->MasterUserId = master.transport->UserId;
            }
            Settle(*device);
        }
        ASSERT_TRUE(
            Pump([&] { return master.transport->GetPlayersCountInCurrentRoom() == int(seated.size()); }));
        master.transport->AskMissingProfiles();
        ASSERT_TRUE(Pump([&] { return master.transport->PlayersData.size() + 1 == seated.size(); }));
        master.controller->SendOnlinePlayerData("");
        for (Device* device : seated) {
            ASSERT_TRUE(Pump([&] { return device->controller->OnlinePlayers.size() == 4; })) << device->user;
            device->controller->IsMultiplayer = true;
        }
    }

    void AttachAndStart(std::vector<Device*> starting = {}) {
        if (starting.empty()) {
            for (auto& device : devices) {
                starting.push_back(device.get());
            }
        }
        for (Device* device : starting) {
            device->controller->AttachTable(device->table);
            device->controller->StartGame();
        }
    }

    // Every device makes the seat (in the master's numbering) the one to move and opens the turn.
    void BeginTurn(int serverSeat) {
        for (auto& device : devices) {
            if (device->controller->HasGame()) {
                device->table.playerIndex = device->controller->GetLocalIndex(serverSeat);
                device->controller->EnableTurn();
            }
        }
    }

    // Every device in the game waits for the turn's move, as the game does.
    void AwaitMoves() {
        for (auto& device : devices) {
            if (device->controller->HasGame()) {
                device->controller->AskForDiscard();
            }
        }
    }

    // Sends a move as the game would: recorded at once when it may be, else awaited with the others.
    void Send(Device& device, const std::string& text) {
        if (device.controller->PlayCard(text)) {
            device.table.PlayMove(device.table.playerIndex, text);
        }
    }

    bool EveryoneHasMoves(std::size_t count) {
        for (auto& device : devices) {
            if (device->controller->HasGame() && device->table.moves.size() < count) {
                return false;
            }
        }
        return true;
    }

    // The last move every device recorded, in the master's numbering of its seat.
    std::vector<std::string> LastMoves() {
        std::vector<std::string> last;
        for (auto& device : devices) {
            if (!device->controller->HasGame() || device->table.moves.empty()) {
                last.push_back(device->user + " none");
                continue;
            }
            const std::string& move = device->table.moves.back();
            const int seat = move[0] - '0';
            last.push_back(fmt::format("{}{}", device->controller->GetServerIndex(seat), move.substr(1)));
        }
        return last;
    }

    std::unique_ptr<server::testing::ServerProcess> server =
        std::make_unique<server::testing::ServerProcess>();
    std::vector<std::unique_ptr<Device>> devices;
};

}  // namespace spades::testing
