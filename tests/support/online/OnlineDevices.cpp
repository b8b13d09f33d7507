/*
 * Drives several relay-connected devices from one thread by advancing a shared clock and scene.
 * Pump is the base of every wait: it runs frames until a condition holds, and Settle, AddDevice
 * and SeatTable build on it. A table is brought up by adding devices, seating them with SeatTable,
 * then calling AttachAndStart. Because frames move the whole scene, waiting for one device lets
 * the others progress too.
 */
#include "support/online/OnlineDevices.h"

#include <QCoreApplication>
#include <thread>

#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "server/relay/RelaySettings.h"

namespace spades::testing {

// Qt keeps references to argc and argv, so they are static like the application itself; later
// calls find it already made.
void OnlineDevices::EnsureApplication() {
    static int argc = 1;
    static char name[] = "spades-online-devices";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

ChatRelaySettings OnlineDevices::Settings(const std::string& user) const {
    return {.url = fmt::format("ws://127.0.0.1:{}/relay", port),
            .appId = server::RelaySettings{}.appId,
            .secret = SecretOf(user),
            .identity = [user] {
                return RelayIdentity{user, {}};
            }};
}

// Devices are held by pointer, so the returned reference stays valid when the vector grows. The
// transport is made first because the controller is built on it.
Device& OnlineDevices::AddIdleDevice(const std::string& user) {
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

// The result of the wait is dropped, so a caller that needs the connection has to check
// IsConnected.
Device& OnlineDevices::AddDevice(const std::string& user) {
    Device& added = AddIdleDevice(user);
    added.transport->ConnectToServer(false, {});
    Pump([&] { return added.transport->IsConnected; });
    return added;
}

// A condition that already holds costs no frame, and it is tested once more after the deadline.
// The short sleep leaves real time for the relay's answers, while game time moves by kFrame each
// round.
bool OnlineDevices::Pump(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        Frame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

void OnlineDevices::Frame(double seconds) {
    engine::Time::Advance(seconds);
    engine::Scene::RunFrame();
}

// Time is rounded up to whole long frames: 0.6 seconds runs three frames, 0.75 seconds of game
// time.
void OnlineDevices::RunFor(double seconds) {
    for (double t = 0; t < seconds; t += kLongFrame) {
        Frame(kLongFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool OnlineDevices::Settle(Device& device) {
    const auto trip = device.transport->RoundTrip();
    return Pump([&] { return trip.IsCompleted(); });
}

bool OnlineDevices::SettleAll() {
    bool settled = true;
    for (auto& device : devices) {
        // Settle stands first so that the remaining devices are still settled after one has
        // failed.
        settled = Settle(*device) && settled;
    }
    return settled;
}

// Returns without waiting for the connection; the caller runs the frames. The secret is derived
// from the user as in Settings, so it matches the device's.
std::unique_ptr<StandIn> OnlineDevices::ConnectAs(const std::string& user) const {
    auto standIn = std::make_unique<StandIn>();
    standIn->client.Connect({.url = fmt::format("ws://127.0.0.1:{}/relay", port),
                             .appId = server::RelaySettings{}.appId,
                             .appVersion = "1.1.0",
                             .user = user,
                             .secret = SecretOf(user),
                             .region = "EU"});
    return standIn;
}

std::vector<Device*> OnlineDevices::All() const {
    std::vector<Device*> all;
    for (const auto& device : devices) {
        all.push_back(device.get());
    }
    return all;
}

// At least one device must exist, as the front one becomes master. Devices join one by one, each
// settled before the next, and an empty result means success.
std::string OnlineDevices::SeatTable(const std::string& room, std::vector<Device*> seated) {
    if (seated.empty()) {
        seated = All();
    }
    Device& master = *seated.front();
    for (Device* device : seated) {
        bool joined = false;
        device->transport->JoinNewRoomAndLeaveOlder(room, [&joined](bool ok) { joined = ok; });
        if (!Pump([&] { return joined; })) {
            return device->user + " did not join";
        }
        if (device == &master) {
            master.transport->MasterUserId = master.transport->UserId;
        }
        if (!Settle(*device)) {
            return device->user + " did not settle";
        }
    }
    if (!Pump([&] { return master.transport->GetPlayersCountInCurrentRoom() == int(seated.size()); })) {
        return "the master does not see everybody in the room";
    }
    master.transport->AskMissingProfiles();
    // The master's own profile is not counted in PlayersData: with four seated, three are awaited.
    if (!Pump([&] { return master.transport->PlayersData.size() + 1 == seated.size(); })) {
        return "the master did not learn every profile";
    }
    master.controller->SendOnlinePlayerData("");
    for (Device* device : seated) {
        // The roster must reach four entries even when fewer devices are seated, and only then is
        // the device switched to multiplayer.
        if (!Pump([&] { return device->controller->OnlinePlayers.size() == 4; })) {
            return device->user + " did not have the roster";
        }
        device->controller->IsMultiplayer = true;
    }
    return {};
}

void OnlineDevices::AttachAndStart(std::vector<Device*> starting) {
    if (starting.empty()) {
        starting = All();
    }
    // Each controller gets its table before its game starts, and no frame is run here between
    // devices.
    for (Device* device : starting) {
        device->controller->AttachTable(device->table);
        device->controller->StartGame();
    }
}

}  // namespace spades::testing
