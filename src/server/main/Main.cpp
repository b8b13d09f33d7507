// spades-server: content, accounts, documents, short links and the chat relay for the game, on one port.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "server/Options.h"
#include "server/Server.h"
#include "server/relay/ChatRelay.h"

int main(int argc, char** argv) {
    // A closed pipe (the mail command, whoever reads the first line) is an error to handle, not a reason to
    // die.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        fmt::print("{}", server::ServerOptions::Usage());
        return 0;
    }
    auto options = server::ServerOptions::Parse(arguments);
    if (!options) {
        fmt::print(stderr, "spades-server: {}\n{}", options.Error(), server::ServerOptions::Usage());
        return 2;
    }
    server::RelaySettings relay;
    if (!options->chatAppId.empty()) {
        relay.appId = options->chatAppId;
    }
    server::Server server(*options,
                          [&relay](boost::asio::io_context& io,
                                   server::RelayAdmission& admission) -> std::unique_ptr<server::RelayHub> {
                              return std::make_unique<server::ChatRelay>(io, relay, admission);
                          });
    auto address = server.Start();
    if (!address) {
        fmt::print(stderr, "spades-server: {}\n", address.Error());
        return 1;
    }
    fmt::print("listening on {}\n", *address);
    std::fflush(stdout);
    server.Run();
    return 0;
}
