#pragma once
// A tiny HTTP server on 127.0.0.1 that answers each path with a canned answer, for testing the client
// against real sockets: slow answers, large ones, redirects and any headers.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace platform::testing {

struct CannedAnswer {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // How long the server waits before it answers.
    std::chrono::milliseconds delay{0};
    // When set, the body goes out a byte at a time with this gap, like a server that never quite stalls.
    std::chrono::milliseconds pace{0};
    // Without a Content-Length the body ends when the connection closes, so only its bytes show its size.
    bool announceLength = true;
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    // Paths without an answer get 404.
    void Answer(std::string path, CannedAnswer answer);
    std::string Address(const std::string& path) const;

private:
    void Serve(QTcpSocket* socket);
    static void Trickle(QTcpSocket* socket, std::string rest, std::chrono::milliseconds pace);

    std::unique_ptr<QTcpServer> server;
    std::map<std::string, CannedAnswer> answers;
};

}  // namespace platform::testing
