// The relay's frames as four devices' connections may send them, in any order and shape: each line of the
// input is one event of one connection, its first character choosing the connection and whether it sends
// the rest of the line as a frame, falls silent, or goes away and comes back. Whatever the relay sends a
// device in answer is a frame that the device can read.

#include <array>

#include <boost/asio/io_context.hpp>

#include "fuzz/FuzzInput.h"
#include "protocol/RelayEvent.h"
#include "server/relay/ChatRelay.h"
#include "server/relay/RelayTestAdmission.h"
#include "server/relay/RelayTestDevice.h"

using namespace spades;
using namespace server;

namespace {

constexpr std::size_t kConnections = 4;
enum class Step { Send, Heard, Close };
constexpr Step kSteps[] = {Step::Send, Step::Send, Step::Send, Step::Send, Step::Heard, Step::Close};

struct Device {
    ConnectionId id = 0;
    std::shared_ptr<RecordingLink> link;
};

class Relay {
public:
    Relay() : relay(io, RelaySettings{}, admission) {
        for (Device& device : devices) {
            Open(device);
        }
    }

    void Take(unsigned char choice, std::string_view frame) {
        Device& device = devices[choice % kConnections];
        switch (kSteps[(choice / kConnections) % std::size(kSteps)]) {
            case Step::Send:
                relay.Received(device.id, frame);
                break;
            case Step::Heard:
                relay.Heard(device.id);
                break;
            case Step::Close:
                device.link->closed = true;
                break;
        }
        io.poll();
        // The network side reports a closed connection, after which nothing more comes from it.
        for (Device& each : devices) {
            CheckFrames(each);
            if (each.link->closed) {
                relay.Closed(each.id);
                Open(each);
            }
        }
    }

private:
    void Open(Device& device) {
        device.link = std::make_shared<RecordingLink>();
        device.id = relay.Opened(device.link, "127.0.0.1");
    }

    static void CheckFrames(Device& device) {
        for (const std::string& frame : device.link->frames) {
            fuzz::Require(static_cast<bool>(protocol::ReadRelayEvent(frame)),
                          "the relay sends frames that read");
        }
        device.link->frames.clear();
    }

    boost::asio::io_context io;
    RelayTestAdmission admission;
    ChatRelay relay;
    std::array<Device, kConnections> devices;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Relay relay;
    std::string_view text = fuzz::Text(data, size);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty()) {
            relay.Take(static_cast<unsigned char>(line[0]), line.substr(1));
        }
    }
    return 0;
}
