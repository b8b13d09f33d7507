#pragma once
// Many relay connections over WebSocket, all on the thread that runs one io_context, for the load
// generator. What they carry is up to the caller. Frames are kept as they are read and handed on by
// HandOver, so that reading one seat's frame never waits for the work on another seat's.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <boost/asio/io_context.hpp>

namespace bench {

struct BenchTarget {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    std::string path = "/relay";
};

class BenchConnections {
public:
    struct Events {
        std::function<void(std::size_t index)> opened;
        // `arrived` is when the frame was read, before any work on this frame or any other.
        std::function<void(std::size_t index, std::string_view text,
                           std::chrono::steady_clock::time_point arrived)>
            received;
        std::function<void(std::size_t index, std::string why)> failed;
    };

    BenchConnections(boost::asio::io_context& io, BenchTarget target, std::size_t count, Events events);
    ~BenchConnections();
    BenchConnections(const BenchConnections&) = delete;
    BenchConnections& operator=(const BenchConnections&) = delete;

    // Connects and shakes hands; `opened` follows, or `failed`.
    void Open(std::size_t index);
    // Frames leave in the order given.
    void Send(std::size_t index, std::string text);
    // Hands every frame read so far to `received`, in the order read; gives how many.
    std::size_t HandOver();
    // Frames read and not yet handed over.
    std::size_t Waiting() const;
    void CloseAll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace bench
