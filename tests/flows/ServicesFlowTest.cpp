/*
 * Checks what the game takes from its server at start, by running the driver against a tiny HTTP
 * server that lives in the test process. A background thread accepts connections one after another
 * and sends each the same prepared answer, while the test reads the driver's log. One test serves
 * a good configuration, the other a broken one that the game has to survive.
 */
#include <atomic>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/DriverProcess.h"

namespace {

using testsupport::DriverProcess;

// A server on 127.0.0.1 that gives every request the same answer, for the driver's own HTTP client.
class OneAnswerServer {
public:
    explicit OneAnswerServer(std::string answer) : answer(std::move(answer)) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one. getsockname then writes the
        // chosen port back into the same structure.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 8) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            // A constructor can't use ASSERT, which returns a value-less result, so the failure is
            // recorded and construction goes on.
            ADD_FAILURE() << "no loopback port";
        }
        // The port arrives in network byte order. On a little-endian machine 8080 would read as
        // 36895 without the conversion.
        port = ntohs(address.sin_port);
        // Started last, once the listener and the port are set.
        serving = std::thread([this] { Serve(); });
    }
    ~OneAnswerServer() {
        // Set before the shutdown, which wakes a thread waiting in accept. The join must follow,
        // since destroying a running std::thread ends the program.
        stopping = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        serving.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    void Serve() {
        while (!stopping) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            std::string request;
            char buffer[4096];
            // A request may arrive in pieces, so reading goes on until the blank line that ends
            // the headers. If the client closes first, only this inner loop ends.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const auto got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // MSG_NOSIGNAL keeps a client that has already gone from raising SIGPIPE, which would
            // kill the test process.
            [[maybe_unused]] const auto sent = ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
    }

    std::string answer;
    int listener = -1;
    int port = 0;
    // Written by the test's thread and read by the serving one, hence atomic.
    std::atomic<bool> stopping = false;
    std::thread serving;
};

// The Date header is where the expected server time in the log comes from. The length is counted
// from the body: "<Valkrin><ticker>" gives 17.
std::string Answer(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nDate: Sun, 20 Dec 2026 07:11:02 GMT\r\nContent-Type: "
           "text/xml\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

TEST(Services, StartWithTheGameAndReadTheConfigurationAndClockFromTheServerGiven) {
    OneAnswerServer server(
        Answer("<Valkrin><Tutorial><HowToPlayUrl>https://example.org/how?a=1&amp;b=2</HowToPlayUrl></"
               "Tutorial></Valkrin>"));
    // Declared after the server, so the driver is destroyed first and the address it uses stays
    // served until then.
    DriverProcess driver({"--server", server.Address()});
    ASSERT_TRUE(driver.Send("advance 0.5")) << driver.ErrorOutput();
    const std::string log = driver.ErrorOutput();
    EXPECT_NE(log.find("HowToPlayUrl: https://example.org/how?a=1&amp;b=2"), std::string::npos) << log;
    EXPECT_NE(log.find("server time: 2026-12-20 07:11:02 UTC"), std::string::npos) << log;
    EXPECT_EQ(driver.Quit(), 0);
}

TEST(Services, AMalformedConfigurationLeavesAWorkingGameWithALineInTheLog) {
    // Two elements are opened and neither is closed, while the HTTP answer around them is
    // complete, so it is the parsing that fails.
    OneAnswerServer server(Answer("<Valkrin><ticker>"));
    DriverProcess driver({"--server", server.Address()});
    ASSERT_TRUE(driver.Send("advance 0.5")) << driver.ErrorOutput();
    EXPECT_NE(driver.ErrorOutput().find("the configuration document can't be read"), std::string::npos)
        << driver.ErrorOutput();
    const auto look = driver.Send("look");
    ASSERT_TRUE(look);
    EXPECT_TRUE((*look)["ok"].get<bool>());
    EXPECT_EQ(driver.Quit(), 0);
}

}  // namespace
