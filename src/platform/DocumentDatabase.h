#pragma once
// The cloud document database as the game uses it: whole-document reads, merge writes, deletes,
// read-then-write transactions and live listeners, addressed as "collection/id".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Task.h"

namespace platform {

struct DocumentSnapshot {
    bool ok = false;
    // The server's error code or the network's error text when not ok.
    std::string error;
    bool exists = false;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    std::int64_t version = 0;
};

struct DocumentWrite {
    bool ok = false;
    std::string error;
};

class DocumentDatabase {
public:
    using ListenerId = std::int64_t;
    // Gives the new document for the one read, or none to write nothing. May run more than once.
    using TransactionBody = std::function<std::optional<nlohmann::ordered_json>(const DocumentSnapshot&)>;

    virtual ~DocumentDatabase() = default;

    virtual engine::Task<DocumentSnapshot> Read(const std::string& path) = 0;
    // Each field given replaces that whole field; the others stay.
    virtual engine::Task<DocumentWrite> Merge(const std::string& path,
                                              const nlohmann::ordered_json& fields) = 0;
    virtual engine::Task<DocumentWrite> Delete(const std::string& path) = 0;
    // Reads, lets `body` make the new document and writes it only if nobody wrote in between; otherwise
    // starts again from a fresh read. The answer is the snapshot that the body last saw.
    virtual engine::Task<DocumentSnapshot> RunTransaction(const std::string& path, TransactionBody body) = 0;

    // Reports the document once at the start, then at every change, also across a lost connection; on the
    // main thread. A report that is not ok ends the listener.
    virtual ListenerId Listen(const std::string& path,
                              std::function<void(const DocumentSnapshot&)> report) = 0;
    virtual void StopListening(ListenerId id) = 0;
    // The sign-in has changed: listeners carry on under the new one.
    virtual void SignInChanged() = 0;
};

}  // namespace platform
