#pragma once
// What the relay needs of one client connection and what the network side tells the relay, so that
// the channels and their order of messages can be kept apart from sockets, TLS and HTTP.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace server {

using ConnectionId = std::uint64_t;

// One open connection, implemented by the network side. All calls come from the server's main thread.
class RelayLink {
public:
    virtual ~RelayLink() = default;
    // Queues one text frame; frames leave in the order given.
    virtual void Send(std::string text) = 0;
    // Closes the connection; the network side then reports Closed.
    virtual void Close(std::string_view reason) = 0;
    // Bytes queued and not yet written, for the relay's limit on slow readers.
    virtual std::size_t UnsentBytes() const = 0;
};

// The relay, implemented by the channels. All calls come from the server's main thread.
class RelayHub {
public:
    virtual ~RelayHub() = default;
    virtual ConnectionId Opened(std::shared_ptr<RelayLink> link, std::string remoteAddress) = 0;
    virtual void Received(ConnectionId connection, std::string_view text) = 0;
    // Any frame or pong from the peer shows that it is alive.
    virtual void Heard(ConnectionId connection) = 0;
    virtual void Closed(ConnectionId connection) = 0;
};

}  // namespace server
