#pragma once
// Devices on the far side of a socket hub's connections (the relay's or the document socket's), as the
// network side would report them: every frame that the hub sends is checked and dropped, and a connection
// that has closed is reported closed and opened again as a new one.

#include <array>
#include <memory>

#include "server/RelayLink.h"
#include "server/relay/RelayTestDevice.h"

namespace spades::fuzz {

template <std::size_t Count>
class HubDevices {
public:
    explicit HubDevices(server::RelayHub& hub) : hub(hub) {
        for (Device& device : devices) {
            Open(device);
        }
    }
    ~HubDevices() {
        for (Device& device : devices) {
            hub.Closed(device.id);
        }
    }
    HubDevices(const HubDevices&) = delete;
    HubDevices& operator=(const HubDevices&) = delete;

    // The connection that a line's choice names.
    server::ConnectionId Id(unsigned char choice) const { return devices[choice % Count].id; }
    // The device goes away, as far as the hub learns at the next Settle.
    void Leave(unsigned char choice) { devices[choice % Count].link->closed = true; }

    // Hands every frame sent since the last call to check(frame), then reports the closed connections.
    template <class Check>
    void Settle(Check check) {
        for (Device& device : devices) {
            for (const std::string& frame : device.link->frames) {
                check(frame);
            }
            device.link->frames.clear();
            if (device.link->closed) {
                hub.Closed(device.id);
                Open(device);
            }
        }
    }

private:
    struct Device {
        server::ConnectionId id = 0;
        std::shared_ptr<server::RecordingLink> link;
    };

    void Open(Device& device) {
        device.link = std::make_shared<server::RecordingLink>();
        device.id = hub.Opened(device.link, "127.0.0.1");
    }

    server::RelayHub& hub;
    std::array<Device, Count> devices;
};

}  // namespace spades::fuzz
