/*
 * Turns each callback into one string and appends it to a single list, so a test can compare a
 * whole exchange, order included, with a short list of expected lines. Nothing is filtered or
 * merged: a callback that comes twice leaves two entries.
 */
#pragma once
// A relay client's listener for tests: it writes down every call, a few words each, so that a failing
// order reads plainly.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/relay/RelayClientListener.h"

namespace platform {

class RecordingListener : public RelayClientListener {
public:
    void OnConnected(const std::string& user, const std::string& region) override {
        heard.push_back(fmt::format("connected {} {}", user, region));
    }
    void OnDisconnected() override { heard.push_back("disconnected"); }
    // fmt writes the bool as "true" or "false", so an accepted channel reads "subscribed room
    // true".
    void OnSubscribed(const std::string& channel, bool accepted) override {
        heard.push_back(fmt::format("subscribed {} {}", channel, accepted));
    }
    void OnUnsubscribed(const std::vector<std::string>& channels) override {
        heard.push_back(fmt::format("unsubscribed {}", fmt::join(channels, " ")));
    }
    // dump() without arguments writes compact JSON, and the ordered type keeps the keys in the
    // order they were added, so the expected text can be written out literally, as in message room
    // x {"n":1}.
    void OnChannelMessage(const std::string& channel, const std::string& sender,
                          const nlohmann::ordered_json& message) override {
        heard.push_back(fmt::format("message {} {} {}", channel, sender, message.dump()));
    }
    void OnPrivateMessage(const std::string& sender, const nlohmann::ordered_json& message) override {
        heard.push_back(fmt::format("private {} {}", sender, message.dump()));
    }
    void OnStatusUpdate(const std::string& user, int status) override {
        heard.push_back(fmt::format("status {} {}", user, status));
    }
    void OnUserSubscribed(const std::string& channel, const std::string& user) override {
        heard.push_back(fmt::format("joined {} {}", channel, user));
    }
    void OnUserUnsubscribed(const std::string& channel, const std::string& user) override {
        heard.push_back(fmt::format("left {} {}", channel, user));
    }
    // Only the name of the error code is kept; any other details of the error do not appear in the
    // list.
    void OnRefused(const protocol::RelayError& error) override {
        heard.push_back(fmt::format("refused {}", protocol::RelayErrorName(error.code)));
    }

    // Entries stay in the order of the calls and are not cleared here, so expectations include
    // whatever the setup of a test has caused, such as the first "connected".
    std::vector<std::string> heard;
};

}  // namespace platform
