/*
 * Accepts connections on a loopback port and answers each from a map of canned answers. Serve
 * takes the path from the request line and schedules the head after the answer's delay, then
 * Trickle sends the body and closes the connection. Everything happens in Qt event handlers, so
 * nothing is answered unless the owning thread runs its event loop.
 */
#include "platform/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <fmt/format.h>

namespace platform::testing {

LoopbackHttpServer::LoopbackHttpServer() : server(std::make_unique<QTcpServer>()) {
    // Port 0 makes the system pick a free port, which Address reads back, so that parallel test
    // runs do not collide.
    server->listen(QHostAddress::LocalHost, 0);
    QObject::connect(server.get(), &QTcpServer::newConnection, server.get(), [this] {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

// Defined here because the unique_ptr needs the complete QTcpServer to delete it, and the header
// only declares that class.
LoopbackHttpServer::~LoopbackHttpServer() = default;

void LoopbackHttpServer::Answer(std::string path, CannedAnswer answer) {
    answers[std::move(path)] = std::move(answer);
}

std::string LoopbackHttpServer::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", server->serverPort(), path);
}

void LoopbackHttpServer::Serve(QTcpSocket* socket) {
    // A request can arrive in pieces. Until a full line is there, the bytes stay buffered and the
    // next readyRead tries again.
    if (!socket->canReadLine()) {
        return;
    }
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    // The rest of the request is not needed; reading stops here so that it is answered once.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    // "GET /news HTTP/1.1" splits into three parts and the second is the path. A line without one
    // is treated as a request for "/".
    const std::string path = requestLine.size() > 1 ? requestLine[1].toStdString() : "/";
    const auto found = answers.find(path);
    const CannedAnswer answer = found != answers.end() ? found->second : CannedAnswer{.status = 404};

    std::string head = fmt::format("HTTP/1.1 {} Canned\r\nConnection: close\r\n", answer.status);
    if (answer.announceLength) {
        head += fmt::format("Content-Length: {}\r\n", answer.body.size());
    }
    for (const auto& [name, value] : answer.headers) {
        head += fmt::format("{}: {}\r\n", name, value);
    }
    head += "\r\n";
    // With the socket as context, the timer is dropped if the socket is deleted during the delay.
    // The lambda holds copies, because Serve has returned by then.
    QTimer::singleShot(answer.delay, socket, [socket, head, answer] {
        socket->write(head.data(), static_cast<qint64>(head.size()));
        Trickle(socket, answer.body, answer.pace);
    });
}

void LoopbackHttpServer::Trickle(QTcpSocket* socket, std::string rest, std::chrono::milliseconds pace) {
    // With a pace of 50 ms a 40-byte body takes 40 calls of one byte each, and with no pace it
    // goes out whole. The minimum covers an empty body, where there is no byte to send.
    const std::size_t now = pace.count() > 0 ? std::min<std::size_t>(1, rest.size()) : rest.size();
    socket->write(rest.data(), static_cast<qint64>(now));
    rest.erase(0, now);
    if (rest.empty()) {
        // Qt sends the bytes still waiting to be written before it closes, so the tail of the body
        // is not lost.
        socket->disconnectFromHost();
        return;
    }
    QTimer::singleShot(pace, socket, [socket, rest, pace] { Trickle(socket, rest, pace); });
}

}  // namespace platform::testing
