// The relay's frames as they arrive from the other side of a connection: a device's requests as the
// server reads them, and the relay's events as a device reads them. A frame that reads is written again
// the same way when it is passed on, and that frame reads too.

#include "fuzz/FuzzInput.h"
#include "protocol/Json.h"
#include "protocol/RelayEvent.h"
#include "protocol/RelayRequest.h"

using namespace spades;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (auto request = protocol::ReadRelayRequest(text)) {
        const std::string written = protocol::WriteRelayRequest(*request);
        auto again = protocol::ReadRelayRequest(written);
        fuzz::Require(static_cast<bool>(again), "a request that read is written as one that reads");
        fuzz::Require(protocol::WriteRelayRequest(*again) == written, "a request reads back as written");
    }
    if (auto event = protocol::ReadRelayEvent(text)) {
        const std::string written = protocol::WriteRelayEvent(*event);
        auto again = protocol::ReadRelayEvent(written);
        fuzz::Require(static_cast<bool>(again), "an event that read is written as one that reads");
        fuzz::Require(protocol::WriteRelayEvent(*again) == written, "an event reads back as written");
    }
    if (auto value = protocol::ParseJson(text)) {
        (void)protocol::DumpJson(*value);
    }
    return 0;
}
