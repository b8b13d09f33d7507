#pragma once
// Devices of one online table in one process, each with its own relay connection to a spades-server on
// loopback, its transport and controller, and a table that writes down what the game would do; the frames
// that move them all, and the steps that bring them into one room and seat them. The live tests and the
// soak share it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "multiplayer/ChatRelayHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/RecordingTable.h"
#include "platform/relay/RecordingListener.h"
#include "platform/relay/RelayClient.h"

namespace spades::testing {

struct Device {
    std::string user;
    engine::Ref<ChatRelayHandler> transport;
    engine::Ref<MultiplayerDataController> controller;
    // The game screen, which owns the time-out sequences.
    engine::Ref<engine::Object> screen;
    RecordingTable table;
};

// A bare relay connection beside the devices: one that only listens, or one under a device's id, as after
// a network change, which makes the relay end the device's own.
struct StandIn {
    platform::RecordingListener listener;
    platform::RelayClient client{listener};
};

class OnlineDevices {
public:
    // While the devices wait for the relay, frames are the game's own length, so that a take-over or a
    // freeze wait doesn't run out merely because the machine is busy; letting time pass runs long frames.
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kLongFrame = 0.25;

    // The one application object the relay connections need, made on the first call.
    static void EnsureApplication();

    // The relay of the server on this port of loopback; none yet when 0.
    explicit OnlineDevices(std::uint16_t port = 0) : port(port) {}
    void UseServer(std::uint16_t serverPort) { port = serverPort; }

    ChatRelaySettings Settings(const std::string& user) const;
    // The secret a device of this user holds, so that another connection can stand for it.
    static std::string SecretOf(const std::string& user) { return user + "-secret-of-this-device"; }

    // A device that has not asked for its connection yet.
    Device& AddIdleDevice(const std::string& user);
    // A device that has connected, or tried to for the pump's patience.
    Device& AddDevice(const std::string& user);

    // Runs frames of every device until the condition holds or the wall clock runs out.
    bool Pump(const std::function<bool()>& condition,
              std::chrono::milliseconds patience = std::chrono::seconds(30));
    static void Frame(double seconds);
    // Seconds of game time in long frames, whatever happens meanwhile.
    void RunFor(double seconds);

    // A round trip through the relay: whatever the device sent before has reached the relay, and whatever
    // the relay sent it before has been heard. False when it doesn't complete.
    bool Settle(Device& device);
    bool SettleAll();

    // The first device hosts: everybody joins the room, it learns their profiles and publishes the roster
    // of the devices given (all when none), and every device of that roster takes it as its game. Gives
    // what went wrong, or nothing.
    std::string SeatTable(const std::string& room, std::vector<Device*> seated = {});

    // Every device given (all when none) attaches its recording table and starts its game.
    void AttachAndStart(std::vector<Device*> starting = {});

    // Connects a bare client under the user's id; in a device's place, it costs the device its connection.
    std::unique_ptr<StandIn> ConnectAs(const std::string& user) const;
    std::unique_ptr<StandIn> ConnectInPlaceOf(const Device& device) const { return ConnectAs(device.user); }

    std::vector<Device*> All() const;

    std::vector<std::unique_ptr<Device>> devices;

private:
    std::uint16_t port = 0;
};

}  // namespace spades::testing
