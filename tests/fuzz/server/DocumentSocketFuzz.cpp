// The document socket's messages as two devices' connections may send them, while documents change
// through the routes: each line of the input is one event, its first character choosing the connection and
// whether it sends the rest of the line as a message, goes away and comes back, or has the account's own
// document merged with the rest of the line as the body. "{token}" and "{uid}" stand for the sign-in token
// and the id of the account that the run keeps signed in. Whatever the server sends a device is JSON that
// names its type.

#include "fuzz/server/HubDevices.h"
#include "fuzz/server/InProcessServer.h"

using namespace spades;
using namespace server;

namespace {

constexpr std::size_t kConnections = 2;
enum class Step { Send, Leave, Change };
constexpr Step kSteps[] = {Step::Send, Step::Send, Step::Send, Step::Leave, Step::Change};

void CheckFrame(const std::string& frame) {
    const auto message = protocol::ParseJson(frame);
    fuzz::Require(message && message->is_object() && message->contains("type"),
                  "the server sends messages that name their type");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::InProcessServer service;
    DocumentWatch& watch = service.Watch();
    {
        fuzz::HubDevices<kConnections> devices(watch);
        const std::string text = service.Filled(fuzz::Text(data, size));
        fuzz::ForEachLine(text, [&](unsigned char choice, std::string_view rest) {
            switch (kSteps[(choice / kConnections) % std::size(kSteps)]) {
                case Step::Send:
                    watch.Received(devices.Id(choice), rest);
                    break;
                case Step::Leave:
                    devices.Leave(choice);
                    break;
                case Step::Change:
                    (void)service.Answer(fuzz::ReadRequest(
                        service.Filled("PATCH /db/users/{uid}\nauthorization: Bearer {token}\n\n") +
                        std::string(rest)));
                    break;
            }
            service.Settle();
            devices.Settle(CheckFrame);
        });
    }
    service.Settle();
    return 0;
}
