#pragma once
// The whole hosted side on one port: content, accounts, the identity providers, documents with their live
// listeners, short links and, once plugged in, the relay. Network and relay run on one main thread.

#include <functional>
#include <memory>
#include <string>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include "protocol/Expected.h"
#include "server/Options.h"
#include "server/RelayAdmission.h"
#include "server/RelayLink.h"

namespace server {

namespace asio = boost::asio;

// Makes the relay's channels; they may use the main context for their timers, and ask the accounts' side
// who may speak under which user id.
using RelayHubFactory = std::function<std::unique_ptr<RelayHub>(asio::io_context&, RelayAdmission&)>;

class Server {
public:
    // Without a relay factory, the relay's socket address answers "not found".
    Server(ServerOptions options, RelayHubFactory relayFactory = {});
    ~Server();

    // Opens the store and binds; gives the address that players use.
    protocol::Expected<std::string> Start();
    // Serves until Stop, or until SIGTERM or SIGINT when `stopOnSignals` is set.
    void Run(bool stopOnSignals = true);
    // May be called from any thread.
    void Stop();

private:
    struct Parts;

    ServerOptions options;
    RelayHubFactory relayFactory;
    asio::io_context context{1};
    std::unique_ptr<Parts> parts;
};

}  // namespace server
