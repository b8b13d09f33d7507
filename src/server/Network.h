#pragma once
// The listening socket and every connection: HTTP requests handed to the routes, and socket connections
// handed to the relay or the document listeners, with or without TLS, within limits on connections,
// request sizes and time.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include "protocol/Expected.h"
#include "server/Http.h"
#include "server/RelayLink.h"

namespace server {

namespace asio = boost::asio;

struct NetworkSettings {
    std::string host;
    std::uint16_t port = 0;
    // Present when every connection speaks TLS.
    asio::ssl::context* tls = nullptr;
    std::size_t maxConnections = 20000;
    std::function<void(const HttpRequest&, Responder)> handle;
    // The socket endpoints by path, each with the hub that its connections talk to.
    std::map<std::string, RelayHub*, std::less<>> sockets;
};

class Network {
public:
    Network(asio::io_context& context, NetworkSettings settings);
    ~Network();

    // Binds and starts accepting; gives the port, which is the chosen one when port 0 was asked for.
    protocol::Expected<std::uint16_t> Start();
    // Stops accepting and closes every open connection.
    void Stop();

    // The text of the Date header for this moment, as "Sun, 20 Dec 2026 07:11:02 GMT".
    static std::string HttpDate();

    // The listener's own state, shared with its connections; defined beside them.
    struct Impl;

private:
    std::shared_ptr<Impl> impl;
};

}  // namespace server
