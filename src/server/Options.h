#pragma once
// How the server is started: where it listens, where it keeps its data, what it hands out and how it is seen
// from outside.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/Expected.h"

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8470;
    std::string dataDir;
    std::string contentDir;
    // The address by which players reach the server; made from the bound address when not given.
    std::string publicUrl;
    std::string tlsCertificate;
    std::string tlsKey;
    // A command that takes one whole message on its standard input, e.g. "/usr/sbin/sendmail -t".
    std::vector<std::string> mailCommand;
    std::string mailFrom = "Valkrin Spades <noreply@localhost>";
    int signInAttemptsPerMinute = 10;
    std::size_t maxConnections = 20000;
    // The application id that the relay's clients must present; empty for the game's own.
    std::string chatAppId;

    bool UsesTls() const { return !tlsCertificate.empty(); }

    static std::string Usage();
    // Reads the command line; an unknown or incomplete option is an error that names it.
    static protocol::Expected<ServerOptions> Parse(const std::vector<std::string>& arguments);
};

}  // namespace server
