#pragma once
// The relay socket's own thread: it opens the WebSocket, answers the relay's probes at once, and queues
// everything else for the main thread. Connections are numbered, so that what an older one says can be
// told apart after a reconnect.

#include <QObject>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "protocol/RelayEvent.h"

class QEventLoop;
class QWebSocket;

namespace platform {

struct RelayArrival {
    enum class Kind { Event, Closed };
    std::uint64_t generation = 0;
    Kind kind = Kind::Event;
    std::optional<protocol::RelayEvent> event;
};

class RelaySocketWorker {
public:
    RelaySocketWorker();
    ~RelaySocketWorker();
    RelaySocketWorker(const RelaySocketWorker&) = delete;
    RelaySocketWorker& operator=(const RelaySocketWorker&) = delete;

    // Each of these returns at once; the work is done on the socket's thread, in the order asked.
    void Open(std::uint64_t generation, std::string url, std::string firstFrame);
    void Send(std::uint64_t generation, std::string frame);
    void Close(std::uint64_t generation);

    std::deque<RelayArrival> Take();

private:
    // Only on the socket's thread.
    void OpenHere(std::uint64_t generation, const std::string& url, const std::string& firstFrame);
    void Received(std::uint64_t generation, const QString& text);
    void Push(RelayArrival arrival);
    void Drop();

    // A plain thread running a Qt event loop: joining it waits until the thread and everything it kept
    // for itself (the TLS library's state among it) are gone.
    std::thread thread;
    QObject* context = nullptr;  // lives on the thread's stack for as long as its event loop runs
    QEventLoop* loop = nullptr;
    std::unique_ptr<QWebSocket> socket;
    std::uint64_t socketGeneration = 0;

    std::mutex mutex;
    std::deque<RelayArrival> arrivals;
};

}  // namespace platform
