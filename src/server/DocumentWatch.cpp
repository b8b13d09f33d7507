/*
 * Keeps the listens of every open socket and sends each one the state of its document. Messages
 * enter through Received, which holds them back during a sign-in and otherwise passes them to
 * Handle. News of a document comes by two ways, the first read that StartListen orders and the
 * later calls of Changed, and both end in Report, which sorts out repeats by sequence number. Each
 * listen is recorded twice, under its connection and under its path, and AddListen and
 * RemoveListen keep the two records alike. Work sent to the disk carries only the connection's id,
 * which is looked up again when the result is back.
 */
#include "server/DocumentWatch.h"

#include "protocol/Api.h"
#include "server/AccessRules.h"
#include "server/Secrets.h"

namespace server {

namespace {

constexpr protocol::JsonLimits kMessageLimits{.maxBytes = protocol::limit::kSocketMessageBytes,
                                              .maxDepth = 4};

// A missing id, a string such as "7" and a fraction such as 7.5 all count as no id.
std::optional<std::int64_t> ListenId(const protocol::Json& message) {
    auto id = message.find("id");
    if (id == message.end() || !id->is_number_integer()) {
        return std::nullopt;
    }
    return id->get<std::int64_t>();
}

// A missing field and one that is not a string both read as empty text, which the callers then
// treat like any other wrong value.
std::string TextField(const protocol::Json& message, std::string_view key) {
    auto value = message.find(key);
    return value != message.end() && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace

ConnectionId DocumentWatch::Opened(std::shared_ptr<RelayLink> link, std::string) {
    // Ids count upwards and are not handed out again, so a disk result that comes back late cannot
    // reach a newer connection by mistake.
    ConnectionId id = nextId++;
    connections[id].link = std::move(link);
    return id;
}

void DocumentWatch::Closed(ConnectionId connection) {
    auto found = connections.find(connection);
    if (found == connections.end()) {
        return;
    }
    // RemoveListen erases from this same map, so the loop takes the first entry anew each time. It
    // must finish before the connection is erased, because RemoveListen would otherwise create an
    // empty connection under the old id.
    while (!found->second.listens.empty()) {
        RemoveListen(connection, found->second.listens.begin()->first);
    }
    connections.erase(found);
}

void DocumentWatch::AddListen(ConnectionId id, std::int64_t listenId, Listen listen) {
    // A listen id used again replaces the earlier listen. If id 7 moved from document A to B
    // without this step, A would still list it, and a change of A would be reported to 7 under B's
    // path.
    RemoveListen(id, listenId);
    // The path is read here before the next line moves the listen away.
    listeners[listen.path].insert({id, listenId});
    connections[id].listens[listenId] = std::move(listen);
}

void DocumentWatch::RemoveListen(ConnectionId id, std::int64_t listenId) {
    auto& listens = connections[id].listens;
    auto listen = listens.find(listenId);
    if (listen == listens.end()) {
        return;
    }
    auto watchers = listeners.find(listen->second.path);
    if (watchers != listeners.end()) {
        watchers->second.erase({id, listenId});
        // A path without watchers is dropped, so the index holds only documents that someone
        // listens to.
        if (watchers->second.empty()) {
            listeners.erase(watchers);
        }
    }
    listens.erase(listen);
}

void DocumentWatch::Received(ConnectionId id, std::string_view text) {
    auto found = connections.find(id);
    if (found == connections.end()) {
        return;
    }
    Connection& connection = found->second;
    if (connection.authenticating) {
        // With 64 messages already held, the next one closes the socket, which bounds the memory a
        // waiting sign-in can take.
        if (connection.held.size() >= kMostHeldMessages) {
            connection.link->Close("too many messages");
            return;
        }
        connection.held.emplace_back(text);
        return;
    }
    Handle(id, text);
}

// The id must belong to an open connection, since the lookup is used unchecked. Both callers,
// Received and the end of Authenticate, have just found it.
void DocumentWatch::Handle(ConnectionId id, std::string_view text) {
    auto found = connections.find(id);
    auto message = protocol::ParseJson(text, kMessageLimits);
    if (!message || !message->is_object()) {
        SendError(found->second, std::nullopt, protocol::error::kBadRequest,
                  message ? "a message is a JSON object" : message.Error());
        return;
    }
    std::string type = TextField(*message, "type");
    if (type == "auth") {
        Authenticate(id, *message);
    } else if (type == "listen") {
        StartListen(id, *message);
    } else if (type == "unlisten") {
        // An unlisten is never answered: one without a valid id is ignored, and one for an unknown
        // id changes nothing.
        if (auto listenId = ListenId(*message)) {
            RemoveListen(id, *listenId);
        }
    } else {
        SendError(found->second, std::nullopt, protocol::error::kBadRequest, "unknown message type");
    }
}

void DocumentWatch::Authenticate(ConnectionId id, const protocol::Json& message) {
    std::string digest = Secrets::Digest(TextField(message, "token"));
    // The flag is set before the work is handed over. A listen sent right behind the sign-in is
    // thus held, and not judged by the user the connection had before.
    connections[id].authenticating = true;
    workers.Disk([digest](Store& store) { return store.AccountByToken(digest); },
                 [this, id, digest](std::optional<Account> account) {
                     auto found = connections.find(id);
                     if (found == connections.end()) {
                         return;
                     }
                     Connection& connection = found->second;
                     // A token that is not accepted also signs out whoever was signed in on this
                     // socket before.
                     connection.userId = account ? account->id : std::string();
                     connection.tokenDigest = account ? digest : std::string();
                     // This judges the listens by the new userId, so it has to come after the
                     // assignment. Errors for dropped listens therefore go out ahead of the answer
                     // to the sign-in.
                     DropForbiddenListens(id);
                     if (account) {
                         Send(connection, {{"type", "auth"}, {"userId", account->id}});
                     } else {
                         SendError(connection, std::nullopt, protocol::error::kUnauthenticated,
                                   "the token is not valid");
                     }
                     connection.authenticating = false;
                     // A held message may itself be a sign-in, which sets the flag again and stops
                     // the loop. With a listen, a sign-in and a second listen held, the second
                     // listen waits until that sign-in is decided, so the order sent is kept.
                     while (!connection.held.empty() && !connection.authenticating) {
                         std::string next = std::move(connection.held.front());
                         connection.held.pop_front();
                         Handle(id, next);
                     }
                 });
}

void DocumentWatch::StartListen(ConnectionId id, const protocol::Json& message) {
    Connection& connection = connections[id];
    auto listenId = ListenId(message);
    auto path = protocol::DocumentPath::Parse(TextField(message, "path"));
    if (!listenId || !path) {
        SendError(connection, listenId, protocol::error::kBadRequest, "a listen has an id and a path");
        return;
    }
    if (!AccessRules::Allows(*path, Access::Read, connection.userId)) {
        SendError(connection, listenId, protocol::error::kForbidden, "this document is not yours to read");
        return;
    }
    // An id already in use passes even at the limit, because it replaces a listen and adds none.
    if (connection.listens.size() >= protocol::limit::kListensPerSocket &&
        !connection.listens.contains(*listenId)) {
        SendError(connection, listenId, protocol::error::kTooManyRequests, "too many listens on one socket");
        return;
    }
    Listen listen{*path};
    // After a reconnect the player says what it holds already, so that an unchanged document is not reported.
    if (auto known = message.find("known"); known != message.end() && known->is_object()) {
        auto exists = known->find("exists");
        auto version = known->find("version");
        // Both parts must be present and of the right type; otherwise the hint is ignored as a
        // whole and the first state is reported.
        if (exists != known->end() && exists->is_boolean() && version != known->end() &&
            version->is_number_integer()) {
            listen.knownExists = exists->get<bool>();
            listen.knownVersion = version->get<std::int64_t>();
        }
    }
    // The listen is registered before the document is read. A change that lands during the read
    // then arrives through Changed, where the other order would lose it.
    AddListen(id, *listenId, listen);
    struct Snapshot {
        StoredDocument document;
        std::int64_t sequence;
    };
    workers.Disk(
        [path = *path](Store& store) {
            // The sequence number marks how recent this read is. If change 12 has been reported by
            // the time a read made at 11 comes back, Report drops the read, since 11 is not above
            // 12.
            return Snapshot{store.Read(path), store.Sequence()};
        },
        [this, id, listenId = *listenId](Snapshot snapshot) {
            auto found = connections.find(id);
            if (found == connections.end()) {
                return;
            }
            // The player may have sent an unlisten while the document was being read.
            auto listen = found->second.listens.find(listenId);
            if (listen != found->second.listens.end()) {
                Report(found->second, listenId, listen->second, snapshot.document, snapshot.sequence);
            }
        });
}

void DocumentWatch::Changed(const DocumentChange& change) {
    auto watchers = listeners.find(change.path);
    if (watchers == listeners.end()) {
        return;
    }
    // Both lookups find existing entries, because a key stays in this set only as long as its
    // connection holds the listen.
    for (auto [id, listenId] : watchers->second) {
        Connection& connection = connections[id];
        Report(connection, listenId, connection.listens[listenId], change.document, change.sequence);
    }
}

void DocumentWatch::Report(Connection& connection, std::int64_t listenId, Listen& listen,
                           const StoredDocument& document, std::int64_t sequence) {
    // A change that was already seen, through the other of the two ways news arrives, is not told twice.
    if (sequence <= listen.seenSequence) {
        return;
    }
    // The number is kept even when nothing is sent, so that an older state arriving later is still
    // turned away.
    listen.seenSequence = sequence;
    // Without a known state this is false and the document is reported. A player known to hold
    // version 5 hears nothing while the document stands at 5, but does hear of its deletion. Two
    // absent states are equal whatever their versions.
    bool same = listen.knownExists && *listen.knownExists == document.exists &&
                (!document.exists || listen.knownVersion == document.version);
    if (same) {
        return;
    }
    listen.knownExists = document.exists;
    listen.knownVersion = document.version;
    Send(connection, {{"type", "snapshot"},
                      {"id", listenId},
                      {"path", listen.path.Text()},
                      {"exists", document.exists},
                      {"version", document.version},
                      {"data", document.exists ? document.data : protocol::Json::object()}});
}

void DocumentWatch::TokensEnded(const std::string& accountId, const std::string& tokenDigest) {
    for (auto& [id, connection] : connections) {
        // The socket stays open, and listens that need no sign-in go on. With a digest given, the
        // account's sockets that signed in with another token are left alone.
        if (connection.userId == accountId &&
            (tokenDigest.empty() || connection.tokenDigest == tokenDigest)) {
            connection.userId.clear();
            connection.tokenDigest.clear();
            DropForbiddenListens(id);
        }
    }
}

void DocumentWatch::DropForbiddenListens(ConnectionId id) {
    Connection& connection = connections[id];
    // The ids are gathered first, because RemoveListen erases from the map that the loop above it
    // walks.
    std::vector<std::int64_t> forbidden;
    for (const auto& [listenId, listen] : connection.listens) {
        if (!AccessRules::Allows(listen.path, Access::Read, connection.userId)) {
            forbidden.push_back(listenId);
        }
    }
    for (auto listenId : forbidden) {
        SendError(connection, listenId, protocol::error::kUnauthenticated, "the listen needs a sign-in");
        RemoveListen(id, listenId);
    }
}

void DocumentWatch::SendError(Connection& connection, std::optional<std::int64_t> listenId,
                              std::string_view code, std::string_view message) {
    protocol::Json error{{"type", "error"}, {"error", code}, {"message", message}};
    // The id tells the player which listen failed; errors about a whole message or a sign-in go
    // without one.
    if (listenId) {
        error["id"] = *listenId;
    }
    Send(connection, error);
}

void DocumentWatch::Send(Connection& connection, const protocol::Json& message) {
    // A reader that lets its backlog grow past the limit is closed; the others go on.
    if (connection.link->UnsentBytes() > kLargestBacklog) {
        connection.link->Close("too slow");
        return;
    }
    connection.link->Send(protocol::DumpJson(message));
}

}  // namespace server
