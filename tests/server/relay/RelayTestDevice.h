#pragma once
// A device on the far side of a test connection: it records what the relay sends it and can pretend to
// read slowly.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/RelayEvent.h"
#include "server/RelayLink.h"

namespace server {

class RecordingLink : public RelayLink {
public:
    void Send(std::string text) override { frames.push_back(std::move(text)); }
    void Close(std::string_view why) override {
        closed = true;
        reason = why;
    }
    std::size_t UnsentBytes() const override { return unsent; }

    std::vector<std::string> frames;
    bool closed = false;
    std::string reason;
    std::size_t unsent = 0;
};

struct RelayTestDevice {
    std::string user;
    ConnectionId id = 0;
    std::shared_ptr<RecordingLink> link = std::make_shared<RecordingLink>();

    // The events received since the last call, each in a few words ("joined room b", "message room a 3")
    // so that a failing order reads plainly.
    std::vector<std::string> Take();
    // The events themselves.
    std::vector<protocol::RelayEvent> TakeEvents();
};

}  // namespace server
