#pragma once
// A peer of a game's room that is no game: a bare relay connection that hears the table and sends it
// whatever it likes under its own name, the relay allowing nothing else; and the messages such a peer
// sends: payloads of every shape no device of the game sends, and well-formed ones that claim what the
// peer may not.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/relay/RelayClient.h"
#include "server/support/ServerProcess.h"

namespace faults {

class HostilePeer : public platform::RelayClientListener {
public:
    using Json = nlohmann::ordered_json;
    struct Heard {
        std::string channel;
        std::string sender;
        Json message;
    };
    static constexpr auto kUser = "hostile-peer";

    explicit HostilePeer(const server::testing::ServerProcess& server);

    // Services the connection until the condition holds, for ten seconds at most.
    bool Pump(const std::function<bool()>& until);
    // Everything the relay sent before now has been heard.
    bool Settle();
    bool Join(const std::string& channel);
    // The room a start command named, once one was heard; "" before.
    std::string RoomOfStart() const;
    // Sends the envelope every way there is: published to the room, and to each user alone.
    void SendEveryWay(const std::string& room, const Json& envelope, const std::vector<std::string>& users);

    const std::vector<Heard>& Heards() const { return heards; }
    bool Disconnected() const { return disconnected; }

    void OnConnected(const std::string&, const std::string&) override {}
    void OnDisconnected() override { disconnected = true; }
    void OnSubscribed(const std::string&, bool) override {}
    void OnUnsubscribed(const std::vector<std::string>&) override {}
    void OnChannelMessage(const std::string& channel, const std::string& sender,
                          const Json& message) override {
        heards.push_back({channel, sender, message});
    }
    void OnPrivateMessage(const std::string& sender, const Json& message) override {
        heards.push_back({"", sender, message});
    }
    void OnStatusUpdate(const std::string&, int) override {}
    void OnUserSubscribed(const std::string&, const std::string&) override {}
    void OnUserUnsubscribed(const std::string&, const std::string&) override {}
    void OnRefused(const protocol::RelayError&) override {}

private:
    platform::RelayClient client{*this};
    std::vector<Heard> heards;
    bool disconnected = false;
};

// Payloads of every shape that no device of the game sends, for any message code.
std::vector<nlohmann::ordered_json> MalformedPayloads();

// Well-formed messages that claim what the peer may not: a move for the seat to move with each card
// given, a start, the master's mark, a new room, the master's answers, a phrase for another seat, and
// the lobby's and rooms' messages; then envelopes that are no envelope of the game.
std::vector<nlohmann::ordered_json> ForgedEnvelopes(int seat, int turn, int dealer,
                                                    const std::vector<int>& cards, const std::string& room);

}  // namespace faults
