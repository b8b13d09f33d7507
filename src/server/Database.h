#pragma once
// One SQLite connection, opened so that a committed change survives a crash or a power cut, with prepared
// statements whose values are always bound, never spliced into the text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "protocol/Expected.h"

namespace server {

class Statement {
public:
    Statement(sqlite3* connection, std::string_view sql);
    Statement(Statement&&) = default;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t number);
    Statement& BindNull(int index);

    // Steps once: true while a row is there to read.
    bool Step();
    // Runs to the end; false on an error such as a broken constraint.
    bool Run();

    std::string Text(int column) const;
    std::int64_t Number(int column) const;
    bool IsNull(int column) const;

private:
    struct Finaliser {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::unique_ptr<sqlite3_stmt, Finaliser> statement;
    bool failed = false;
};

class Database {
public:
    static protocol::Expected<std::unique_ptr<Database>> Open(const std::string& file);

    bool Execute(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(connection.get(), sql); }
    std::string LastError() const { return sqlite3_errmsg(connection.get()); }

    // Runs `body` inside one transaction; commits when it returns true and the commit reaches the disk.
    template <class Body>
    bool InTransaction(Body&& body) {
        if (!Execute("BEGIN IMMEDIATE")) {
            return false;
        }
        if (body() && Execute("COMMIT")) {
            return true;
        }
        Execute("ROLLBACK");
        return false;
    }

private:
    struct Closer {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    };
    std::unique_ptr<sqlite3, Closer> connection;
};

}  // namespace server
