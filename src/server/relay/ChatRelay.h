#pragma once
// The chat relay that online tables run over: channels as rooms, private messages between two devices,
// and the presence of watched users. It keeps one order of messages and notices per channel for everybody.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "protocol/RelayEvent.h"
#include "protocol/RelayRequest.h"
#include "server/RelayAdmission.h"
#include "server/RelayLink.h"
#include "server/relay/RelayChannels.h"
#include "server/relay/RelaySettings.h"

namespace server {

class ChatRelay final : public RelayHub {
public:
    // Every call, and the heartbeat's timer, runs on the thread that runs `io`; `admission` decides who
    // may speak under which user id, and must answer on that thread too.
    ChatRelay(boost::asio::io_context& io, RelaySettings settings, RelayAdmission& admission);
    ~ChatRelay() override;
    ChatRelay(const ChatRelay&) = delete;
    ChatRelay& operator=(const ChatRelay&) = delete;

    ConnectionId Opened(std::shared_ptr<RelayLink> link, std::string remoteAddress) override;
    void Received(ConnectionId connection, std::string_view text) override;
    void Heard(ConnectionId connection) override;
    void Closed(ConnectionId connection) override;

    std::size_t ConnectionCount() const { return connections.size(); }
    std::size_t ChannelCount() const { return channels.Count(); }

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        std::shared_ptr<RelayLink> link;
        std::string user;  // empty until the connect request is accepted
        std::vector<std::string> channels;
        std::vector<std::string> friends;
        int status = 0;
        Clock::time_point lastHeard;
        bool probed = false;
        bool admitting = false;  // the connect request waits for the admission's verdict
        bool dropping = false;
    };

    // The requests, each once the connection is known.
    void Handle(ConnectionId id, Connection& from, protocol::RelayRequest& request);
    void Connect(ConnectionId id, Connection& from, const protocol::RelayConnect& request);
    void Admitted(ConnectionId id, const std::string& user, RelayVerdict verdict);
    void Subscribe(ConnectionId id, Connection& from, const protocol::RelaySubscribe& request);
    void Unsubscribe(ConnectionId id, Connection& from, const protocol::RelayUnsubscribe& request);
    void Publish(ConnectionId id, Connection& from, protocol::RelayPublish& request);
    void SendPrivate(ConnectionId id, Connection& from, const protocol::RelaySendPrivate& request);
    void ChangeFriends(ConnectionId id, Connection& from, const protocol::RelayFriends& request);
    void SetStatus(Connection& from, int status);

    // Leaving a channel tells those who stay.
    void LeaveChannel(ConnectionId id, const Connection& from, std::string_view channel);
    void TellWatchers(const std::string& user, int status);
    int StatusOf(const std::string& user) const;

    // Queues a frame, or marks a reader that has fallen too far behind for dropping.
    void Deliver(ConnectionId id, std::string text);
    void Deliver(ConnectionId id, protocol::RelayEvent event);
    void Refuse(ConnectionId id, protocol::RelayError error, bool close);

    void Drop(ConnectionId id, std::string_view reason);
    void DropMarked();
    void ScheduleSweep();
    void Sweep();

    boost::asio::steady_timer sweepTimer;
    RelaySettings settings;
    RelayAdmission& admission;
    RelayChannels channels;
    std::unordered_map<ConnectionId, Connection> connections;
    std::unordered_map<std::string, ConnectionId> online;
    // For each user, the connections watching its presence.
    std::unordered_map<std::string, std::vector<ConnectionId>> watchers;
    std::vector<std::pair<ConnectionId, std::string>> toDrop;
    ConnectionId lastId = 0;
};

}  // namespace server
