// The document socket's messages as two devices' connections may send them, while documents change
// through the routes: each line of the input is one event, its first character choosing the connection and
// whether it sends the rest of the line as a message, goes away and comes back, or has the account's own
// document merged with the rest of the line as the body. "{token}" and "{uid}" stand for the sign-in token
// and the id of the account that the run keeps signed in. Whatever the server sends a device is JSON that
// names its type.

#include <array>

#include "fuzz/server/InProcessServer.h"
#include "server/relay/RelayTestDevice.h"

using namespace spades;
using namespace server;

namespace {

constexpr std::size_t kConnections = 2;
enum class Step { Send, Close, Change };
constexpr Step kSteps[] = {Step::Send, Step::Send, Step::Send, Step::Close, Step::Change};

struct Device {
    ConnectionId id = 0;
    std::shared_ptr<RecordingLink> link;
};

void Open(DocumentWatch& watch, Device& device) {
    device.link = std::make_shared<RecordingLink>();
    device.id = watch.Opened(device.link, "127.0.0.1");
}

void CheckFrames(Device& device) {
    for (const std::string& frame : device.link->frames) {
        const auto message = protocol::ParseJson(frame);
        fuzz::Require(message && message->is_object() && message->contains("type"),
                      "the server sends messages that name their type");
    }
    device.link->frames.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::InProcessServer service;
    DocumentWatch& watch = service.Watch();
    std::array<Device, kConnections> devices;
    for (Device& device : devices) {
        Open(watch, device);
    }
    const std::string text = service.Filled(fuzz::Text(data, size));
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty()) {
            continue;
        }
        const auto choice = static_cast<unsigned char>(line[0]);
        Device& device = devices[choice % kConnections];
        switch (kSteps[(choice / kConnections) % std::size(kSteps)]) {
            case Step::Send:
                watch.Received(device.id, line.substr(1));
                break;
            case Step::Close:
                device.link->closed = true;
                break;
            case Step::Change: {
                HttpRequest change = fuzz::ReadRequest(
                    service.Filled("PATCH /db/users/{uid}\nauthorization: Bearer {token}\n\n") +
                    std::string(line.substr(1)));
                (void)service.Answer(change);
                break;
            }
        }
        service.Settle();
        for (Device& each : devices) {
            CheckFrames(each);
            if (each.link->closed) {
                watch.Closed(each.id);
                Open(watch, each);
            }
        }
    }
    for (Device& device : devices) {
        watch.Closed(device.id);
    }
    service.Settle();
    return 0;
}
