/*
 * Wraps SQLite's connection and statement handles so that errors come back as return values. A
 * Statement is prepared, bound, then stepped row by row or run to its end, and it remembers a
 * failure from any prepare or step. Database::Open hands out a connection only after its settings
 * have been applied.
 */
#include "server/Database.h"

#include <fmt/format.h>

namespace server {

Statement::Statement(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* prepared = nullptr;
    // A failed prepare is only remembered: the binds then do nothing, and Step and Run return
    // false.
    if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) !=
        SQLITE_OK) {
        failed = true;
    }
    statement.reset(prepared);
}

Statement& Statement::Bind(int index, std::string_view text) {
    if (statement) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before the
        // statement is stepped.
        sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
    if (statement) {
        sqlite3_bind_int64(statement.get(), index, number);
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (statement) {
        sqlite3_bind_null(statement.get(), index);
    }
    return *this;
}

// False means either the end of the rows or an error; Run tells the two apart through the flag.
bool Statement::Step() {
    if (failed || !statement) {
        return false;
    }
    int result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        failed = true;
    }
    return false;
}

bool Statement::Run() {
    while (Step()) {
    }
    return !failed;
}

std::string Statement::Text(int column) const {
    // A NULL column reads as empty text, so only IsNull can tell them apart. The text is fetched
    // before its length, because fetching may convert the value.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column)))
                : std::string();
}

std::int64_t Statement::Number(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement.get(), column) == SQLITE_NULL;
}

protocol::Expected<std::unique_ptr<Database>> Database::Open(const std::string& file) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto database = std::make_unique<Database>();
    // SQLite usually gives a handle even when opening fails. It is owned before the result is
    // checked, so that it is closed and can still supply the error text.
    database->connection.reset(opened);
    if (result != SQLITE_OK) {
        return protocol::Failure{
            fmt::format("cannot open {}: {}", file, opened ? sqlite3_errmsg(opened) : "")};
    }
    sqlite3_busy_timeout(opened, 5000);
    // Write-ahead log with a sync at every commit: an acknowledged write is on the disk.
    for (auto pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON"}) {
        if (!database->Execute(pragma)) {
            return protocol::Failure{fmt::format("cannot set up {}: {}", file, database->LastError())};
        }
    }
    return database;
}

bool Database::Execute(std::string_view sql) {
    // The copy adds the terminating zero that sqlite3_exec needs and a view may lack.
    return sqlite3_exec(connection.get(), std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace server
