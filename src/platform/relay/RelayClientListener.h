#pragma once
// What the game hears from its relay connection. Every call comes from RelayClient::Service on the main
// thread, in the order the relay sent it.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/RelayError.h"

namespace platform {

class RelayClientListener {
public:
    virtual ~RelayClientListener() = default;
    virtual void OnConnected(const std::string& user, const std::string& region) = 0;
    // The connection ended, or never opened; not called when the game itself disconnects or reconnects.
    virtual void OnDisconnected() = 0;
    virtual void OnSubscribed(const std::string& channel, bool accepted) = 0;
    virtual void OnUnsubscribed(const std::vector<std::string>& channels) = 0;
    virtual void OnChannelMessage(const std::string& channel, const std::string& sender,
                                  const nlohmann::ordered_json& message) = 0;
    virtual void OnPrivateMessage(const std::string& sender, const nlohmann::ordered_json& message) = 0;
    virtual void OnStatusUpdate(const std::string& user, int status) = 0;
    virtual void OnUserSubscribed(const std::string& channel, const std::string& user) = 0;
    virtual void OnUserUnsubscribed(const std::string& channel, const std::string& user) = 0;
    virtual void OnRefused(const protocol::RelayError& error) = 0;
};

}  // namespace platform
