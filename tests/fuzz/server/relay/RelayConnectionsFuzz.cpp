// The relay's frames as four devices' connections may send them, in any order and shape: each line of the
// input is one event of one connection, its first character choosing the connection and whether it sends
// the rest of the line as a frame, falls silent, or goes away and comes back. Whatever the relay sends a
// device in answer is a frame that the device can read.

#include <boost/asio/io_context.hpp>

#include "fuzz/FuzzInput.h"
#include "fuzz/server/HubDevices.h"
#include "protocol/RelayEvent.h"
#include "server/relay/ChatRelay.h"
#include "server/relay/RelayTestAdmission.h"

using namespace spades;
using namespace server;

namespace {

constexpr std::size_t kConnections = 4;
enum class Step { Send, Heard, Leave };
constexpr Step kSteps[] = {Step::Send, Step::Send, Step::Send, Step::Send, Step::Heard, Step::Leave};

void CheckFrame(const std::string& frame) {
    fuzz::Require(static_cast<bool>(protocol::ReadRelayEvent(frame)), "the relay sends frames that read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    boost::asio::io_context io;
    RelayTestAdmission admission;
    ChatRelay relay(io, RelaySettings{}, admission);
    fuzz::HubDevices<kConnections> devices(relay);
    fuzz::ForEachLine(fuzz::Text(data, size), [&](unsigned char choice, std::string_view frame) {
        switch (kSteps[(choice / kConnections) % std::size(kSteps)]) {
            case Step::Send:
                relay.Received(devices.Id(choice), frame);
                break;
            case Step::Heard:
                relay.Heard(devices.Id(choice));
                break;
            case Step::Leave:
                devices.Leave(choice);
                break;
        }
        io.poll();
        devices.Settle(CheckFrame);
    });
    return 0;
}
