/*
 * Single requests and transactions go through the shared ServerConnection, and each callback
 * completes a task that the caller already holds. Listeners live in one Socket, whose map is the
 * record of them: it is replayed in full on each connection, so a dropped socket loses no
 * listener. Listen and StopListening change the map first and tell the server only while the
 * socket is connected. A transaction is a GET followed by a PUT that names the version read,
 * repeated when the server answers 409.
 */
#include "platform/ServerDocumentDatabase.h"

#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include "engine/PendingWork.h"

namespace platform {

using Json = nlohmann::ordered_json;

namespace {

// The first try counts as attempt 1, so a 409 on attempt 100 is reported as a failure instead of
// being tried again.
constexpr int kTransactionAttempts = 100;
constexpr int kReconnectMillis = 1000;
constexpr std::string_view kSocketPath = "/db-socket";

DocumentSnapshot SnapshotOf(const ServerConnection::Answer& answer) {
    DocumentSnapshot snapshot;
    // A 2xx answer whose body is not an object also counts as failed; the error text may then be
    // empty.
    snapshot.ok = answer.Ok() && answer.body.is_object();
    snapshot.error = answer.error;
    if (snapshot.ok) {
        snapshot.exists = AnswerField(answer.body, "exists", false);
        snapshot.version = AnswerField(answer.body, "version", std::int64_t{0});
        snapshot.data = AnswerField(answer.body, "data", Json::object());
    }
    return snapshot;
}

DocumentWrite WriteOf(const ServerConnection::Answer& answer) {
    return {answer.Ok(), answer.error};
}

}  // namespace

struct ServerDocumentDatabase::Socket {
    struct Listener {
        std::string path;
        std::function<void(const DocumentSnapshot&)> report;
        // Empty until the first snapshot arrives, so that SendListen leaves out "known". Kept
        // across reconnects, as is the version.
        std::optional<bool> knownExists;
        std::int64_t knownVersion = 0;
        // The first report is an answer that the game waits for.
        std::optional<engine::PendingWork::Token> waiting = engine::PendingWork::Token();
    };

    Socket(ServerConnection& server, std::function<std::string()> token)
        : server(server), token(std::move(token)) {
        retry.setSingleShot(true);
        retry.setInterval(kReconnectMillis);
        QObject::connect(&retry, &QTimer::timeout, [this] { Open(); });
        QObject::connect(&socket, &QWebSocket::connected, [this] { Connected(); });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] {
            connected = false;
            // With no listeners the socket stays closed until the next Listen opens it.
            if (!listeners.empty()) {
                retry.start();
            }
        });
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { Received(text.toStdString()); });
    }

    // The socket reports its own closing while it is destroyed, after the timer: nothing may hear that.
    ~Socket() { QObject::disconnect(&socket, nullptr, nullptr, nullptr); }

    void Open() {
        // Listen may call this while an earlier connection is still being made, and the retry
        // timer may fire after Listen has already opened the socket; both calls then do nothing.
        if (socket.state() == QAbstractSocket::UnconnectedState) {
            socket.open(QUrl(QString::fromStdString(server.SocketUrl(std::string(kSocketPath)))));
        }
    }

    void Send(const Json& message) {
        // A message is dropped, not queued, while there is no connection. Connected sends the
        // sign-in and the remaining listeners afresh, so a listener stopped in the meantime is
        // simply not sent again.
        if (connected) {
            socket.sendTextMessage(QString::fromStdString(message.dump()));
        }
    }

    // The token is asked for at each sending, so a reconnect signs in with the current one.
    void SendAuth() { Send({{"type", "auth"}, {"token", token()}}); }

    void SendListen(ListenerId id, const Listener& listener) {
        Json message{{"type", "listen"}, {"id", id}, {"path", listener.path}};
        // A listener that last heard of version 7 of an existing document sends "known" as
        // {"exists": true, "version": 7}.
        if (listener.knownExists) {
            message["known"] = {{"exists", *listener.knownExists}, {"version", listener.knownVersion}};
        }
        Send(message);
    }

    // After every connection the sign-in comes first, then each listener with what it last heard.
    void Connected() {
        // Set before anything is sent, because Send drops messages while this is false.
        connected = true;
        SendAuth();
        for (const auto& [id, listener] : listeners) {
            SendListen(id, listener);
        }
    }

    void Received(const std::string& text) {
        // With exceptions turned off, malformed text gives a discarded value, which is no object
        // and is dropped by the next check.
        Json message = Json::parse(text, nullptr, false);
        if (!message.is_object() || !message.contains("id") || !message["id"].is_number_integer()) {
            return;
        }
        // A message can still arrive for a listener that was stopped a moment ago; its id is then
        // no longer in the map.
        auto found = listeners.find(message["id"].get<ListenerId>());
        if (found == listeners.end()) {
            return;
        }
        DocumentSnapshot snapshot;
        std::string type = AnswerField(message, "type", std::string());
        if (type == "snapshot") {
            snapshot.ok = true;
            snapshot.exists = AnswerField(message, "exists", false);
            snapshot.version = AnswerField(message, "version", std::int64_t{0});
            snapshot.data = AnswerField(message, "data", Json::object());
            // Remembered for the next connection, where SendListen passes both values on.
            found->second.knownExists = snapshot.exists;
            found->second.knownVersion = snapshot.version;
        } else if (type == "error") {
            snapshot.error = AnswerField(message, "error", std::string());
        } else {
            return;
        }
        // The report may stop this very listener or start others.
        auto report = found->second.report;
        // The token lives in this local until the report has returned. A moved-from optional still
        // holds a value, hence the reset, which makes later reports find none.
        auto waiting = std::move(found->second.waiting);
        found->second.waiting.reset();
        // An error ends the listener, so it is not sent again on the next connection. It is erased
        // before the report because the report may itself change the map, after which `found`
        // could dangle.
        if (!snapshot.ok) {
            listeners.erase(found);
        }
        report(snapshot);
    }

    ServerConnection& server;
    std::function<std::string()> token;
    QWebSocket socket;
    QTimer retry;
    bool connected = false;
    // Ordered by id, so a reconnect sends the listeners in the order in which they were added.
    std::map<ListenerId, Listener> listeners;
    // Only counts up: an id is not given out again, so a late message for a stopped listener
    // cannot reach a newer one.
    ListenerId nextId = 1;
};

// The token function is copied into both the member and the Socket; moving the parameter into the
// first would leave the second empty.
ServerDocumentDatabase::ServerDocumentDatabase(ServerConnection& server, std::function<std::string()> token)
    : server(server), token(token), socket(std::make_unique<Socket>(server, token)) {}

// Transaction callbacks may run after this object is gone. They hold the flag by shared pointer
// and check it before they use `this`.
ServerDocumentDatabase::~ServerDocumentDatabase() {
    *alive = false;
}

engine::Task<DocumentSnapshot> ServerDocumentDatabase::Read(const std::string& path) {
    engine::Task<DocumentSnapshot> task;
    server.Call("GET", "/db/" + path, std::nullopt, token(),
                [task](ServerConnection::Answer answer) mutable { task.Complete(SnapshotOf(answer)); });
    return task;
}

engine::Task<DocumentWrite> ServerDocumentDatabase::Merge(const std::string& path, const Json& fields) {
    engine::Task<DocumentWrite> task;
    server.Call("PATCH", "/db/" + path, Json{{"data", fields}}, token(),
                [task](ServerConnection::Answer answer) mutable { task.Complete(WriteOf(answer)); });
    return task;
}

engine::Task<DocumentWrite> ServerDocumentDatabase::Delete(const std::string& path) {
    engine::Task<DocumentWrite> task;
    server.Call("DELETE", "/db/" + path, std::nullopt, token(),
                [task](ServerConnection::Answer answer) mutable { task.Complete(WriteOf(answer)); });
    return task;
}

engine::Task<DocumentSnapshot> ServerDocumentDatabase::RunTransaction(const std::string& path,
                                                                      TransactionBody body) {
    engine::Task<DocumentSnapshot> task;
    Attempt(path, std::move(body), task, 1);
    return task;
}

// Makes one try and, on a conflict, calls itself with the next number. The body is copied along
// because it runs again on each fresh read, so it must tolerate being called up to 100 times.
void ServerDocumentDatabase::Attempt(const std::string& path, TransactionBody body,
                                     engine::Task<DocumentSnapshot> task, int attempt) {
    server.Call("GET", "/db/" + path, std::nullopt, token(),
                [this, path, body, task, attempt, alive = alive](ServerConnection::Answer answer) mutable {
                    DocumentSnapshot read = SnapshotOf(answer);
                    // No value means that the read failed or that the body chose not to write. The
                    // task then completes with the snapshot as read, so an ok result does not
                    // prove that a write took place.
                    auto written = read.ok ? body(read) : std::nullopt;
                    if (!written || !*alive) {
                        return task.Complete(std::move(read));
                    }
                    // After reading version 7 this sends "ifVersion": 7. If the server answers
                    // 409, the next attempt reads the document again and runs the body on the new
                    // data.
                    Json request{{"data", *written}, {"ifVersion", read.version}};
                    server.Call(
                        "PUT", "/db/" + path, request, token(),
                        [this, path, body, task, attempt, read, alive](ServerConnection::Answer put) mutable {
                            // Somebody wrote in between: start again from what they wrote.
                            if (put.status == 409 && attempt < kTransactionAttempts && *alive) {
                                return Attempt(path, body, task, attempt + 1);
                            }
                            // On success the task yields the document as it was read, with the
                            // data and version from before the write.
                            DocumentSnapshot seen = read;
                            if (!put.Ok()) {
                                seen.ok = false;
                                seen.error = put.error;
                            }
                            task.Complete(std::move(seen));
                        });
                });
}

DocumentDatabase::ListenerId ServerDocumentDatabase::Listen(
    const std::string& path, std::function<void(const DocumentSnapshot&)> report) {
    ListenerId id = socket->nextId++;
    auto& listener = socket->listeners[id];
    listener.path = path;
    listener.report = std::move(report);
    // Without a connection the map entry is enough, as Connected sends it along with the others.
    if (socket->connected) {
        socket->SendListen(id, listener);
    } else {
        socket->Open();
    }
    return id;
}

void ServerDocumentDatabase::StopListening(ListenerId id) {
    // Stopping twice, or stopping a listener that an error has already ended, erases nothing and
    // so sends nothing.
    if (socket->listeners.erase(id) > 0) {
        socket->Send({{"type", "unlisten"}, {"id", id}});
    }
}

void ServerDocumentDatabase::SignInChanged() {
    // Does nothing while disconnected; the next connection begins with the token of that time.
    socket->SendAuth();
}

}  // namespace platform
