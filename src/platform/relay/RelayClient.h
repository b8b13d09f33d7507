#pragma once
// The game's connection to the chat relay. The socket lives on a thread of its own, so that it answers
// the relay's probes while the game is paused or waits; what arrives is handed to the listener only from
// Service, which the game calls once a frame on the main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.h"
#include "platform/relay/RelayClientListener.h"
#include "protocol/RelayEvent.h"
#include "protocol/RelayRequest.h"

namespace platform {

class RelaySocketWorker;

struct RelayClientSettings {
    std::string url;  // ws:// or wss://
    std::string appId;
    std::string appVersion;
    std::string user;
    std::string secret;  // the device's own, made once and kept owner-only
    std::string region;
    // With a signed-in player, their account id is `user` and this is the account's sign-in token.
    std::string token;
    std::vector<std::string> friends;
};

class RelayClient {
public:
    explicit RelayClient(RelayClientListener& listener);
    ~RelayClient();
    RelayClient(const RelayClient&) = delete;
    RelayClient& operator=(const RelayClient&) = delete;

    // Drops any earlier connection, whose events are no longer delivered, and opens a new one.
    void Connect(RelayClientSettings settings);
    void Disconnect();
    bool IsConnected() const { return state == State::Connected; }
    const std::string& Region() const { return region; }

    void Subscribe(const std::string& channel, int limit);
    void Unsubscribe(const std::vector<std::string>& channels);
    void Publish(const std::string& channel, const nlohmann::ordered_json& message);
    void SendPrivate(const std::string& user, const nlohmann::ordered_json& message);
    void AddFriends(const std::vector<std::string>& users);
    void RemoveFriends(const std::vector<std::string>& users);
    void SetStatus(int status);
    // Completes with true once everything the relay sent before the answer has been delivered; false when
    // the connection ends first.
    engine::Task<bool> RoundTrip();

    // The subscribers of a channel this connection holds, in the order they joined; none otherwise.
    std::optional<std::vector<std::string>> Subscribers(const std::string& channel) const;
    std::vector<std::string> Channels() const;

    // Hands everything that has arrived to the listener.
    void Service();

private:
    enum class State { Idle, Connecting, Connected };

    void Send(const protocol::RelayRequest& request);
    void Deliver(const protocol::RelayEvent& event);
    void Ended();

    RelayClientListener& listener;
    std::unique_ptr<RelaySocketWorker> worker;
    State state = State::Idle;
    std::uint64_t generation = 0;
    std::string region;
    std::vector<std::string> friends;
    std::map<std::string, std::vector<std::string>> channels;
    std::map<std::int64_t, engine::Task<bool>> roundTrips;
    std::int64_t lastRoundTrip = 0;
};

}  // namespace platform
