#pragma once
// A plain client of the server for tests: one HTTP request per connection, and a socket for the document
// listeners, each with a time limit, over TCP or TLS.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "protocol/Json.h"

namespace server::testing {

struct Reply {
    int status = 0;                              // 0 when no answer came
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    protocol::Json json;
    std::string error;
};

struct Endpoint {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    // With a file, the connection speaks TLS and trusts only the certificates that it names.
    std::string trustedCertificate;
};

class TestClient {
public:
    explicit TestClient(Endpoint endpoint) : endpoint(std::move(endpoint)) {}

    Reply Send(const std::string& method, const std::string& target, const std::string& body = "",
               const std::string& token = "", const std::string& contentType = "application/json") const;
    Reply Get(const std::string& target, const std::string& token = "") const {
        return Send("GET", target, "", token);
    }
    Reply Post(const std::string& target, const protocol::Json& body, const std::string& token = "") const {
        return Send("POST", target, body.dump(), token);
    }

private:
    Endpoint endpoint;
};

// A signed-in player of the server.
struct Player {
    std::string token;
    std::string userId;
};
Player Register(const TestClient& client, const std::string& email, const std::string& password = "secret-1");

class TestSocket {
public:
    TestSocket(const Endpoint& endpoint, const std::string& path);
    ~TestSocket();

    bool IsOpen() const;
    void Send(const protocol::Json& message);
    // The next message, or none when nothing comes within the time or the socket has closed.
    std::optional<protocol::Json> Receive(std::chrono::milliseconds within = std::chrono::milliseconds(2000));

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace server::testing
