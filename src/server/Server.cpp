/*
 * Starts the server in steps and then runs it on one event loop. Start prepares the data folder,
 * store and TLS, creates the workers and sockets, binds the port and, once the public address is
 * settled, makes the routes; a failing step returns its message. Run then drives the loop until
 * Stop ends it, so Start must have succeeded first. The pieces live in Parts and refer to one
 * another, which is why their order of creation and destruction matters.
 */
#include "server/Server.h"

#include <filesystem>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "protocol/Api.h"
#include "server/DocumentWatch.h"
#include "server/Network.h"
#include "server/RelayUsers.h"
#include "server/Routes.h"
#include "server/Secrets.h"
#include "server/Workers.h"

namespace server {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDatabaseFile = "spades.sqlite";

std::size_t WorkerThreads() {
    // hardware_concurrency may return 0 when the count is unknown; that gives 2 threads, as 4
    // does, while 16 gives 8.
    return std::max(2u, std::thread::hardware_concurrency() / 2);
}

std::string HostInUrl(const std::string& host) {
    // An IPv6 address needs brackets to keep its colons apart from the port's: "::1" becomes
    // "[::1]".
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

// Built once the store is open and the address known, in the order in which they depend on each other.
struct Server::Parts {
    // Members are destroyed from the last to the first, so the network goes before the sockets and
    // the TLS context that it was given pointers to.
    std::optional<asio::ssl::context> tls;
    std::unique_ptr<Workers> workers;
    std::unique_ptr<DocumentWatch> watch;
    std::unique_ptr<Routes> routes;
    std::unique_ptr<RelayUsers> relayUsers;
    std::unique_ptr<RelayHub> relay;
    std::unique_ptr<Network> network;
};

Server::Server(ServerOptions options, RelayHubFactory relayFactory)
    : options(std::move(options)), relayFactory(std::move(relayFactory)), parts(std::make_unique<Parts>()) {}

Server::~Server() {
    // The network is stopped before the workers that its requests use; either is null when Start
    // failed early.
    if (parts->network) {
        parts->network->Stop();
    }
    if (parts->workers) {
        parts->workers->Stop();
    }
}

protocol::Expected<std::string> Server::Start() {
    if (!Secrets::Initialise()) {
        return protocol::Failure{"the system gives no randomness"};
    }
    std::error_code error;
    fs::create_directories(options.dataDir, error);
    if (error) {
        return protocol::Failure{
            fmt::format("cannot make the data folder {}: {}", options.dataDir, error.message())};
    }
    // Accounts and mails live here: the server's user alone may look inside.
    fs::permissions(options.dataDir, fs::perms::owner_all, fs::perm_options::replace, error);
    auto store = Store::Open((fs::path(options.dataDir) / kDatabaseFile).string());
    if (!store) {
        return protocol::Failure{store.Error()};
    }
    if (options.UsesTls()) {
        auto& tls = parts->tls.emplace(asio::ssl::context::tls_server);
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                        asio::ssl::context::no_tlsv1_1);
        boost::system::error_code tlsError;
        tls.use_certificate_chain_file(options.tlsCertificate, tlsError);
        if (!tlsError) {
            tls.use_private_key_file(options.tlsKey, asio::ssl::context::pem, tlsError);
        }
        if (tlsError) {
            return protocol::Failure{
                fmt::format("cannot use the TLS certificate and key: {}", tlsError.message())};
        }
    }

    NetworkSettings settings{options.host, options.port, parts->tls ? &*parts->tls : nullptr,
                             options.maxConnections};
    // The routes are made once the port, and with it the public address, is known; until Run nothing is
    // accepted, so the handler can be set after binding.
    auto& network = parts->network;
    // Looks up parts->routes at the time of the call rather than now, when it is still null.
    settings.handle = [this](const HttpRequest& request, Responder respond) {
        parts->routes->Handle(request, std::move(respond));
    };
    parts->workers = std::make_unique<Workers>(context, std::move(store).Value(), WorkerThreads());
    parts->watch = std::make_unique<DocumentWatch>(*parts->workers);
    settings.sockets[std::string(protocol::route::kDocumentSocket)] = parts->watch.get();
    if (relayFactory) {
        parts->relayUsers = std::make_unique<RelayUsers>(*parts->workers);
        parts->relay = relayFactory(context, *parts->relayUsers);
        settings.sockets[std::string(protocol::route::kRelaySocket)] = parts->relay.get();
    }
    network = std::make_unique<Network>(context, std::move(settings));
    auto port = network->Start();
    if (!port) {
        return protocol::Failure{port.Error()};
    }
    // The port reported by the network is used, not the requested one: with port 0 the system
    // picks a free one, and links made from this address must carry it.
    if (options.publicUrl.empty()) {
        options.publicUrl =
            fmt::format("{}://{}:{}", options.UsesTls() ? "https" : "http", HostInUrl(options.host), *port);
    }
    parts->routes = std::make_unique<Routes>(*parts->workers, *parts->watch, options);
    return fmt::format("{}://{}:{}", options.UsesTls() ? "https" : "http", HostInUrl(options.host), *port);
}

void Server::Run(bool stopOnSignals) {
    std::optional<asio::signal_set> signals;
    if (stopOnSignals) {
        signals.emplace(context, SIGTERM, SIGINT);
        signals->async_wait([this](boost::system::error_code error, int) {
            // The handler is also called with an error when the wait is cancelled, which is no
            // request to stop.
            if (!error) {
                Stop();
            }
        });
    }
    // A fault in one request must not take every player's connection down with it.
    for (;;) {
        // An exception thrown by a handler leaves run(), which may be called again without a
        // restart; a normal return means the loop was stopped or ran out of work.
        try {
            context.run();
            return;
        } catch (const std::exception& error) {
            fmt::print(stderr, "spades-server: a request failed: {}\n", error.what());
        }
    }
}

void Server::Stop() {
    // Posting makes the work run inside the loop, so Stop may be called from another thread; the
    // network is stopped there before the loop ends.
    asio::post(context, [this] {
        parts->network->Stop();
        context.stop();
    });
}

}  // namespace server
