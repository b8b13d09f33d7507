#pragma once
// The live listeners of the document socket: each listen reports the document once at the start, unless the
// player already holds that state from before a reconnect, and then once for every change.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "protocol/DocumentPath.h"
#include "protocol/Json.h"
#include "server/RelayLink.h"
#include "server/Store.h"
#include "server/Workers.h"

namespace server {

// Speaks over the same kind of socket connection as the relay, so it takes the relay's side of one.
class DocumentWatch : public RelayHub {
public:
    explicit DocumentWatch(Workers& workers) : workers(workers) {}

    ConnectionId Opened(std::shared_ptr<RelayLink> link, std::string remoteAddress) override;
    void Received(ConnectionId connection, std::string_view text) override;
    void Heard(ConnectionId) override {}
    void Closed(ConnectionId connection) override;

    // A document has changed; called on the main thread in the order of the store's changes.
    void Changed(const DocumentChange& change);
    // The player's tokens have ended (all of them when `tokenDigest` is empty): their sockets are signed out
    // and lose the listens that needed the sign-in.
    void TokensEnded(const std::string& accountId, const std::string& tokenDigest = {});

private:
    static constexpr std::size_t kLargestBacklog = 4u << 20;
    static constexpr std::size_t kMostHeldMessages = 64;

    struct Listen {
        protocol::DocumentPath path;
        // The state that the player last heard of; none before the first report.
        std::optional<bool> knownExists;
        std::int64_t knownVersion = 0;
        // The store's change number that this listen has seen up to.
        std::int64_t seenSequence = -1;
    };
    struct Connection {
        std::shared_ptr<RelayLink> link;
        std::string userId;
        std::string tokenDigest;
        std::map<std::int64_t, Listen> listens;
        // Messages that came while a sign-in was being checked, handled after it in the order sent.
        bool authenticating = false;
        std::deque<std::string> held;
    };

    void Handle(ConnectionId id, std::string_view text);
    void Authenticate(ConnectionId id, const protocol::Json& message);
    void StartListen(ConnectionId id, const protocol::Json& message);
    void Report(Connection& connection, std::int64_t listenId, Listen& listen, const StoredDocument& document,
                std::int64_t sequence);
    void SendError(Connection& connection, std::optional<std::int64_t> listenId, std::string_view code,
                   std::string_view message);
    void Send(Connection& connection, const protocol::Json& message);
    void DropForbiddenListens(ConnectionId id);

    using ListenKey = std::pair<ConnectionId, std::int64_t>;
    void AddListen(ConnectionId id, std::int64_t listenId, Listen listen);
    void RemoveListen(ConnectionId id, std::int64_t listenId);

    Workers& workers;
    ConnectionId nextId = 1;
    std::map<ConnectionId, Connection> connections;
    // Who listens to each document, so that a change is told without looking at every connection.
    std::map<protocol::DocumentPath, std::set<ListenKey>> listeners;
};

}  // namespace server
