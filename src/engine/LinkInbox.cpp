/*
 * Passes a link from one run of the game to another over a local socket in the data folder. Send
 * connects, writes the link and closes; in the running game Receive gathers the bytes, takes the
 * closing as the link's end and puts it into DeviceReports. The receiving side works by Qt signals
 * and so needs a running event loop, while Send blocks and needs none.
 */
#include "engine/LinkInbox.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include "engine/DeviceReports.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Given to each of Send's three waits in turn, so a receiver that doesn't answer can hold it up
// for about 6 seconds.
constexpr int kWaitMilliseconds = 2000;

QString SocketPath(const std::filesystem::path& dataFolder) {
    return QString::fromStdString((dataFolder / "spades.links").string());
}

// One link a connection, its bytes up to the connection's end; a sender that says too much is cut off.
void Receive(QLocalSocket* socket) {
    // Shared by both handlers below, so it lives as long as their connections do.
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
        buffer->append(socket->readAll());
        if (static_cast<std::size_t>(buffer->size()) > LinkInbox::kMaxLinkBytes) {
            Log::Warning("a link handed over was too long and is dropped");
            // Cleared before the abort, which brings on the disconnected handler; that one then
            // finds nothing to report. 2048 bytes still pass, 2049 don't.
            buffer->clear();
            socket->abort();
        }
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, buffer] {
        buffer->append(socket->readAll());
        const QString link = QString::fromUtf8(*buffer).trimmed();
        if (!link.isEmpty() && static_cast<std::size_t>(buffer->size()) <= LinkInbox::kMaxLinkBytes) {
            DeviceReports::ReportLink(link.toStdString());
        }
        socket->deleteLater();
    });
}

}  // namespace

LinkInbox::LinkInbox(std::unique_ptr<QLocalServer> listening) : server(std::move(listening)) {}

LinkInbox::~LinkInbox() = default;

std::unique_ptr<LinkInbox> LinkInbox::Open(const std::filesystem::path& dataFolder) {
    const QString path = SocketPath(dataFolder);
    // This run holds the data folder, so a socket left there is a crashed run's.
    QLocalServer::removeServer(path);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        Log::Warning("links from a second start can't be taken: {}", server->errorString().toStdString());
        return nullptr;
    }
    // This pointer stays valid after the return: moving the unique_ptr leaves the server itself
    // where it is.
    QLocalServer* listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [listening] {
        while (QLocalSocket* socket = listening->nextPendingConnection()) {
            Receive(socket);
        }
    });
    return std::unique_ptr<LinkInbox>(new LinkInbox(std::move(server)));
}

bool LinkInbox::Send(const std::filesystem::path& dataFolder, const std::string& link) {
    if (link.size() > kMaxLinkBytes) {
        return false;
    }
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        // Static, because QCoreApplication goes on referring to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "spades";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QLocalSocket socket;
    socket.connectToServer(SocketPath(dataFolder));
    if (!socket.waitForConnected(kWaitMilliseconds)) {
        return false;
    }
    socket.write(QByteArray::fromStdString(link));
    const bool sent = socket.waitForBytesWritten(kWaitMilliseconds);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kWaitMilliseconds);
    }
    // True means that the bytes went out, not that the game accepted the link.
    return sent;
}

}  // namespace engine
