/*
 * Turns the raw frames a test link has stored into events, and those into short lines of text that
 * a test can compare. Take is built on TakeEvents, and the read empties the link's list, so a
 * frame is handed out by whichever of the two is called first and not again.
 */
#include "server/relay/RelayTestDevice.h"

#include <fmt/format.h>

#include "common/Overloaded.h"

namespace server {

using namespace protocol;

namespace {

// A kind of event with no lambda here fails to compile, so a new one needs its own wording.
std::string Describe(const RelayEvent& event) {
    return std::visit(
        common::Overloaded{
            [](const RelayConnected& e) { return fmt::format("connected {}", e.user); },
            [](const RelaySubscribed& e) {
                return e.ok ? fmt::format("subscribed {} [{}]", e.channel, fmt::join(e.subscribers, " "))
                            : fmt::format("refused {} {}", e.channel, e.reason);
            },
            [](const RelayUnsubscribed& e) {
                return fmt::format("unsubscribed [{}]", fmt::join(e.channels, " "));
            },
            [](const RelayJoined& e) { return fmt::format("joined {} {}", e.channel, e.user); },
            [](const RelayLeft& e) { return fmt::format("left {} {}", e.channel, e.user); },
            [](const RelayChannelMessage& e) {
                // A message without "n" reads as -1: {} from a in room gives "message room a -1".
                return fmt::format("message {} {} {}", e.channel, e.sender, e.message.value("n", -1));
            },
            [](const RelayPrivateMessage& e) {
                return fmt::format("private {} {}", e.from, e.message.value("n", -1));
            },
            [](const RelayStatusUpdate& e) { return fmt::format("status {} {}", e.user, e.status); },
            [](const RelayPong& e) { return fmt::format("pong {}", e.id); },
            [](const RelayProbe&) { return std::string("probe"); },
            [](const RelayError& e) { return fmt::format("error {}", RelayErrorName(e.code)); },
        },
        event);
}

}  // namespace

std::vector<RelayEvent> RelayTestDevice::TakeEvents() {
    std::vector<RelayEvent> events;
    for (const std::string& frame : link->frames) {
        auto event = ReadRelayEvent(frame);
        // An unreadable frame keeps its place in the order as a Malformed error. Take shows just
        // the error's name, so call TakeEvents to see the frame's text.
        events.push_back(event ? *event : RelayEvent{RelayError{RelayErrorCode::Malformed, frame}});
    }
    link->frames.clear();
    return events;
}

std::vector<std::string> RelayTestDevice::Take() {
    std::vector<std::string> described;
    for (const RelayEvent& event : TakeEvents()) {
        described.push_back(Describe(event));
    }
    return described;
}

}  // namespace server
