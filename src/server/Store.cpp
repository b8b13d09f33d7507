#include "server/Store.h"

#include <fmt/format.h>

namespace server {

namespace {

constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);
INSERT OR IGNORE INTO meta(key, value) VALUES('sequence', 0);
CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, email TEXT UNIQUE, password TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS identities(provider TEXT NOT NULL, subject TEXT NOT NULL,
    account TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, PRIMARY KEY(provider, subject));
CREATE TABLE IF NOT EXISTS tokens(digest TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS resets(digest TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS grants(digest TEXT PRIMARY KEY, provider TEXT NOT NULL, subject TEXT NOT NULL,
    name TEXT NOT NULL, expires INTEGER NOT NULL, single_use INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS documents(collection TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL,
    version INTEGER NOT NULL, PRIMARY KEY(collection, id));
CREATE TABLE IF NOT EXISTS relay_users(user TEXT PRIMARY KEY, secret TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS links(code TEXT PRIMARY KEY, target TEXT NOT NULL UNIQUE, created INTEGER NOT NULL);
)";

}  // namespace

protocol::Expected<std::unique_ptr<Store>> Store::Open(const std::string& file) {
    auto database = Database::Open(file);
    if (!database) {
        return protocol::Failure{database.Error()};
    }
    std::unique_ptr<Store> store(new Store(std::move(database).Value()));
    if (!store->CreateSchema()) {
        return protocol::Failure{
            fmt::format("cannot set up the tables of {}: {}", file, store->database->LastError())};
    }
    return store;
}

bool Store::CreateSchema() {
    return database->Execute(kSchema);
}

std::int64_t Store::Sequence() {
    auto statement = database->Prepare("SELECT value FROM meta WHERE key = 'sequence'");
    return statement.Step() ? statement.Number(0) : 0;
}

std::int64_t Store::NextSequence() {
    if (!database->Prepare("UPDATE meta SET value = value + 1 WHERE key = 'sequence'").Run()) {
        return 0;
    }
    return Sequence();
}

StoredDocument Store::Read(const protocol::DocumentPath& path) {
    auto statement =
        database->Prepare("SELECT data, version FROM documents WHERE collection = ?1 AND id = ?2");
    statement.Bind(1, path.collection).Bind(2, path.id);
    StoredDocument document;
    if (statement.Step()) {
        auto data = protocol::ParseJson(statement.Text(0), {.maxBytes = SIZE_MAX, .maxDepth = 1000});
        document.exists = true;
        document.data = data ? *data : protocol::Json::object();
        document.version = statement.Number(1);
    }
    return document;
}

bool Store::RemoveDocument(const protocol::DocumentPath& path) {
    return database->Prepare("DELETE FROM documents WHERE collection = ?1 AND id = ?2")
        .Bind(1, path.collection)
        .Bind(2, path.id)
        .Run();
}

WriteResult Store::Write(const protocol::DocumentPath& path,
                         const std::function<WriteDecision(const StoredDocument&)>& decide) {
    WriteResult result;
    result.change.path = path;
    bool committed = database->InTransaction([&] {
        StoredDocument current = Read(path);
        WriteDecision decision = decide(current);
        result.reason = decision.reason;
        switch (decision.kind) {
            case WriteDecision::Kind::Refuse:
                result.status = WriteResult::Status::Refused;
                return false;
            case WriteDecision::Kind::Conflict:
                result.status = WriteResult::Status::Conflict;
                return false;
            case WriteDecision::Kind::Delete:
                if (!current.exists) {
                    result.status = WriteResult::Status::Unchanged;
                    return false;
                }
                result.change.sequence = NextSequence();
                result.change.document = StoredDocument{};
                result.status = WriteResult::Status::Written;
                return result.change.sequence > 0 && RemoveDocument(path);
            case WriteDecision::Kind::Write:
                break;
        }
        if (current.exists && current.data == decision.data) {
            result.status = WriteResult::Status::Unchanged;
            result.change.document = current;
            return false;
        }
        std::int64_t sequence = NextSequence();
        result.change.sequence = sequence;
        result.change.document = StoredDocument{true, decision.data, sequence};
        result.status = WriteResult::Status::Written;
        return sequence > 0 && database
                                   ->Prepare(
                                       "INSERT INTO documents(collection, id, data, version) "
                                       "VALUES(?1, ?2, ?3, ?4) ON CONFLICT(collection, id) "
                                       "DO UPDATE SET data = excluded.data, version = excluded.version")
                                   .Bind(1, path.collection)
                                   .Bind(2, path.id)
                                   .Bind(3, protocol::DumpJson(decision.data))
                                   .Bind(4, sequence)
                                   .Run();
    });
    if (!committed && result.status == WriteResult::Status::Written) {
        result.status = WriteResult::Status::Failed;
    }
    return result;
}

std::optional<std::string> Store::ShortLink(const std::string& target, const std::string& freshCode,
                                            std::int64_t now) {
    database->Prepare("INSERT OR IGNORE INTO links(code, target, created) VALUES(?1, ?2, ?3)")
        .Bind(1, freshCode)
        .Bind(2, target)
        .Bind(3, now)
        .Run();
    auto statement = database->Prepare("SELECT code FROM links WHERE target = ?1");
    statement.Bind(1, target);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.Text(0);
}

std::optional<std::string> Store::LinkTarget(const std::string& code) {
    auto statement = database->Prepare("SELECT target FROM links WHERE code = ?1");
    statement.Bind(1, code);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.Text(0);
}

}  // namespace server
