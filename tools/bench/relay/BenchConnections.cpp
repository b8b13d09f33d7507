/*
 * Runs a set of WebSocket client connections on one io_context through chains of asynchronous
 * handlers. Opening a connection leads from connect to handshake to an endless read, where each
 * finished read stores its frame with the time and starts the next. Stored frames reach the caller
 * when it calls HandOver, while openings and failures are reported straight from the handlers.
 * Sending goes through a queue per connection that is written one frame at a time. The state has
 * no locks, so calls and handlers must stay on one thread.
 */
#include "BenchConnections.h"

#include <deque>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace bench {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

struct Connection {
    explicit Connection(asio::io_context& io) : socket(io) {}
    websocket::stream<tcp::socket> socket;
    beast::flat_buffer buffer;
    // The frame being written stays at the front until its write completes, because the write uses
    // the string's memory without copying it. A deque lets Send append meanwhile without moving
    // that string.
    std::deque<std::string> outgoing;
    // True from the start of a write until the queue runs dry. A WebSocket stream allows one write
    // at a time, so Send must not start another while this is set.
    bool writing = false;
    // Set after the handshake and cleared by a failure or CloseAll. It decides whether Send
    // accepts a frame and whether a later error is still reported.
    bool open = false;
};

struct Arrival {
    std::size_t index = 0;
    std::string text;
    std::chrono::steady_clock::time_point at;
};

}  // namespace

// The handlers capture this object and an index, so the io_context must not run them after this
// object is gone.
struct BenchConnections::Impl {
    Impl(asio::io_context& io, BenchTarget target, std::size_t count, Events events)
        : io(io), target(std::move(target)), events(std::move(events)) {
        connections.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            connections.push_back(std::make_unique<Connection>(io));
        }
        // The member is read through this because the parameter of the same name has been moved
        // from. The host must be a numeric address: make_address resolves no names and throws on
        // anything else.
        endpoint = tcp::endpoint(asio::ip::make_address(this->target.host), this->target.port);
    }

    void Fail(std::size_t index, const beast::error_code& error, std::string_view during) {
        Connection& connection = *connections[index];
        // A connection that was open reports one failure. Once open is false, the read or write
        // that ends as a result stays silent, also after CloseAll. Connect and handshake errors
        // come before open is ever set, so they are let through by name.
        if (!connection.open && during != "connect" && during != "handshake") {
            return;
        }
        connection.open = false;
        events.failed(index, std::string(during) + ": " + error.message());
    }

    void Open(std::size_t index) {
        Connection& connection = *connections[index];
        beast::get_lowest_layer(connection.socket)
            .async_connect(endpoint, [this, index](beast::error_code error) {
                if (error) {
                    Fail(index, error, "connect");
                    return;
                }
                Connection& connection = *connections[index];
                // Without this, small frames could be held back to be joined with later ones, and
                // that delay would show up in the measured latencies.
                beast::get_lowest_layer(connection.socket).set_option(tcp::no_delay(true));
                const std::string host = target.host + ":" + std::to_string(target.port);
                connection.socket.async_handshake(host, target.path, [this, index](beast::error_code error) {
                    if (error) {
                        Fail(index, error, "handshake");
                        return;
                    }
                    // The flag is set before the opened event so that the caller may send from
                    // inside it; Send drops frames while the flag is false.
                    connections[index]->open = true;
                    connections[index]->socket.text(true);
                    Read(index);
                    events.opened(index);
                });
            });
    }

    void Read(std::size_t index) {
        Connection& connection = *connections[index];
        connection.socket.async_read(connection.buffer, [this, index](beast::error_code error, std::size_t) {
            if (error) {
                Fail(index, error, "read");
                return;
            }
            // The time is taken before the text is copied, so the copy does not count as latency.
            const auto arrived = std::chrono::steady_clock::now();
            Connection& connection = *connections[index];
            arrivals.push_back({index, beast::buffers_to_string(connection.buffer.cdata()), arrived});
            // The buffer must be emptied before the next read, which appends to it; otherwise the
            // next frame would arrive with this one in front.
            connection.buffer.consume(connection.buffer.size());
            Read(index);
        });
    }

    std::size_t HandOver() {
        // What is handed on may read and send; frames read meanwhile wait for the next call.
        std::vector<Arrival> ready;
        // Swapping leaves an empty list for new frames, so a callback that causes more reads
        // cannot disturb the loop over the old ones.
        ready.swap(arrivals);
        for (const Arrival& arrival : ready) {
            events.received(arrival.index, arrival.text, arrival.at);
        }
        return ready.size();
    }

    void Send(std::size_t index, std::string text) {
        Connection& connection = *connections[index];
        if (!connection.open) {
            return;
        }
        connection.outgoing.push_back(std::move(text));
        if (!connection.writing) {
            WriteNext(index);
        }
    }

    // Writes the front frame and calls itself again when that is done, until the queue is empty or
    // the connection closed. After three quick Sends the first starts the write and the other two
    // only queue up.
    void WriteNext(std::size_t index) {
        Connection& connection = *connections[index];
        if (connection.outgoing.empty() || !connection.open) {
            connection.writing = false;
            return;
        }
        connection.writing = true;
        connection.socket.async_write(asio::buffer(connection.outgoing.front()),
                                      [this, index](beast::error_code error, std::size_t) {
                                          Connection& connection = *connections[index];
                                          connection.outgoing.pop_front();
                                          if (error) {
                                              connection.writing = false;
                                              Fail(index, error, "write");
                                              return;
                                          }
                                          WriteNext(index);
                                      });
    }

    void CloseAll() {
        for (auto& connection : connections) {
            // Clearing the flag first keeps the aborted reads and writes from being reported as
            // failures. The socket is closed directly, with no WebSocket closing handshake.
            connection->open = false;
            beast::error_code ignored;
            beast::get_lowest_layer(connection->socket).close(ignored);
        }
    }

    asio::io_context& io;
    BenchTarget target;
    Events events;
    tcp::endpoint endpoint;
    std::vector<std::unique_ptr<Connection>> connections;
    std::vector<Arrival> arrivals;
};

BenchConnections::BenchConnections(asio::io_context& io, BenchTarget target, std::size_t count, Events events)
    : impl(std::make_unique<Impl>(io, std::move(target), count, std::move(events))) {}

// Defined here because the unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
BenchConnections::~BenchConnections() = default;

void BenchConnections::Open(std::size_t index) {
    impl->Open(index);
}

void BenchConnections::Send(std::size_t index, std::string text) {
    impl->Send(index, std::move(text));
}

std::size_t BenchConnections::HandOver() {
    return impl->HandOver();
}

std::size_t BenchConnections::Waiting() const {
    return impl->arrivals.size();
}

void BenchConnections::CloseAll() {
    impl->CloseAll();
}

}  // namespace bench
