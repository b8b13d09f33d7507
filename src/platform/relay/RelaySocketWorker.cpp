/*
 * Runs one WebSocket at a time on a private thread with its own Qt event loop. Open, Send and
 * Close only post work to an object living on that thread, which is why socket and
 * socketGeneration need no lock. Arrivals travel the other way through a queue guarded by the
 * mutex, each stamped with its connection's generation, until Take collects them.
 */
#include "platform/relay/RelaySocketWorker.h"

#include <QEventLoop>
#include <QUrl>
#include <QWebSocket>
#include <future>

#include "protocol/RelayLimits.h"
#include "protocol/RelayRequest.h"

namespace platform {

RelaySocketWorker::RelaySocketWorker() {
    std::promise<void> started;
    thread = std::thread([this, &started] {
        QEventLoop events;
        QObject here;
        loop = &events;
        context = &here;
        // Both pointers are set by now, and the constructor waits for this signal, so no public
        // method can find them null. Work posted before exec starts stays queued until the loop
        // runs.
        started.set_value();
        events.exec();
        // The socket belongs to this thread, so it is destroyed here before the thread ends.
        Drop();
    });
    started.get_future().wait();
}

RelaySocketWorker::~RelaySocketWorker() {
    // Posted, not called directly: a quit that came before exec had started would be lost and join
    // would wait forever. Work posted earlier still runs first.
    QMetaObject::invokeMethod(
        context, [this] { loop->quit(); }, Qt::QueuedConnection);
    thread.join();
}

void RelaySocketWorker::Open(std::uint64_t generation, std::string url, std::string firstFrame) {
    QMetaObject::invokeMethod(
        context,
        [this, generation, url = std::move(url), firstFrame = std::move(firstFrame)] {
            OpenHere(generation, url, firstFrame);
        },
        Qt::QueuedConnection);
}

void RelaySocketWorker::Send(std::uint64_t generation, std::string frame) {
    QMetaObject::invokeMethod(
        context,
        [this, generation, frame = std::move(frame)] {
            // A frame meant for a connection since dropped or replaced is discarded, not sent on
            // the newer one.
            if (socket != nullptr && socketGeneration == generation) {
                socket->sendTextMessage(QString::fromStdString(frame));
            }
        },
        Qt::QueuedConnection);
}

void RelaySocketWorker::Close(std::uint64_t generation) {
    QMetaObject::invokeMethod(
        context,
        [this, generation] {
            if (socketGeneration == generation) {
                Drop();
            }
        },
        Qt::QueuedConnection);
}

std::deque<RelayArrival> RelaySocketWorker::Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(arrivals, {});
}

void RelaySocketWorker::OpenHere(std::uint64_t generation, const std::string& url,
                                 const std::string& firstFrame) {
    // An older connection is dropped unheard: what it still had to say belongs to a table left behind.
    Drop();
    socket = std::make_unique<QWebSocket>();
    socketGeneration = generation;
    socket->setMaxAllowedIncomingMessageSize(protocol::RelayLimits::kMaxEventBytes);
    QWebSocket* const opened = socket.get();
    // The first frame waits for the connected signal, as text cannot be sent before the handshake
    // is done.
    QObject::connect(opened, &QWebSocket::connected, opened,
                     [opened, firstFrame] { opened->sendTextMessage(QString::fromStdString(firstFrame)); });
    QObject::connect(opened, &QWebSocket::textMessageReceived, opened,
                     [this, generation](const QString& text) { Received(generation, text); });
    // A connection that fails to open may report only the error; either way it has ended.
    const auto ended = [this, generation, opened] {
        // Cuts off the socket's further signals, so an error followed by disconnected queues one
        // Closed, not two. The socket object stays until the next Drop, because deleting it inside
        // its own signal would pull it from under Qt.
        opened->disconnect();
        Push({generation, RelayArrival::Kind::Closed, std::nullopt});
    };
    QObject::connect(opened, &QWebSocket::disconnected, opened, ended);
    QObject::connect(opened, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), opened, ended);
    opened->open(QUrl(QString::fromStdString(url)));
}

void RelaySocketWorker::Received(std::uint64_t generation, const QString& text) {
    auto event = protocol::ReadRelayEvent(text.toStdString());
    if (!event) {
        // An unreadable frame takes its place in the queue as an error event, which reaches the
        // listener through OnRefused; the connection stays open.
        Push({generation, RelayArrival::Kind::Event, protocol::RelayEvent{event.Error()}});
        return;
    }
    // Answered here, not on the main thread, so that a paused game keeps its seat.
    if (std::holds_alternative<protocol::RelayProbe>(*event)) {
        socket->sendTextMessage(
            QString::fromStdString(protocol::WriteRelayRequest(protocol::RelayProbeAnswer{})));
        return;
    }
    Push({generation, RelayArrival::Kind::Event, std::move(*event)});
}

// Never called from inside one of the socket's own signals, so it may go at once.
void RelaySocketWorker::Drop() {
    if (socket != nullptr) {
        // Signals are cut before abort, which could otherwise report a disconnect and queue a
        // Closed for a connection ended on purpose.
        socket->disconnect();
        socket->abort();
        socket.reset();
    }
}

void RelaySocketWorker::Push(RelayArrival arrival) {
    const std::lock_guard lock(mutex);
    arrivals.push_back(std::move(arrival));
}

}  // namespace platform
