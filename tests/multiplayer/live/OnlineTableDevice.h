#pragma once
// The live tests' fixture: the shared devices of one online table over a real spades-server started for
// each test, with the test's checks on every step and the turns driven by hand.

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "server/support/ServerProcess.h"
#include "support/online/OnlineDevices.h"

namespace spades::testing {

class OnlineTableTest : public ::testing::Test, protected OnlineDevices {
protected:
    static constexpr auto kRoom = "482913";

    OnlineTableTest() { UseServer(server->Port()); }

    static void SetUpTestSuite() { EnsureApplication(); }

    void TearDown() override { engine::Scene::Clear(); }

    Device& AddDevice(const std::string& user) {
        Device& added = OnlineDevices::AddDevice(user);
        EXPECT_TRUE(added.transport->IsConnected) << user << " did not connect";
        return added;
    }

    void Settle(Device& device) { ASSERT_TRUE(OnlineDevices::Settle(device)) << device.user; }

    void SettleAll() {
        for (auto& device : devices) {
            Settle(*device);
        }
    }

    void SeatTable(std::vector<Device*> seated = {}) {
        const std::string failure = OnlineDevices::SeatTable(kRoom, std::move(seated));
        ASSERT_TRUE(failure.empty()) << failure;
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
};

}  // namespace spades::testing
