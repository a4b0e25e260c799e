#include "server/storage/database.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/files.h"

namespace asteron::server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

/// Why the file failed, in the system's words, where the file or its folder is the cause.
std::string SystemCause(sqlite3* connection) {
    const int kind = sqlite3_errcode(connection) & 0xff;
    if (kind != SQLITE_CANTOPEN && kind != SQLITE_IOERR && kind != SQLITE_READONLY) {
        return "";
    }
    const int code = sqlite3_system_errno(connection);
    return code != 0 ? ": " + std::generic_category().message(code) : "";
}

/// Names the file, and the cause where the system gives one, such as a journal that cannot be made.
[[noreturn]] void Fail(sqlite3* connection, std::filesystem::path file = {}) {
    // An open that ran out of memory leaves no connection to ask.
    if (const char* name = file.empty() && connection != nullptr ? sqlite3_db_filename(connection, "main") : nullptr;
        name != nullptr) {
        file = name;
    }
    const std::string problem = fmt::format("save file: {}{}", sqlite3_errmsg(connection), SystemCause(connection));
    if (file.empty()) {
        throw std::runtime_error(problem);
    }
    throw FileError(file, problem);
}

/// Runs one statement and returns the first column of its first row, if it has one.
std::optional<std::string> Run(sqlite3* connection, const char* sql,
                               std::initializer_list<std::string_view> values = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
        Fail(connection);
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int place = 0;
    for (const std::string_view value : values) {
        // A null pointer would bind NULL instead of the empty text.
        sqlite3_bind_text64(statement, ++place, value.empty() ? "" : value.data(), value.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    }
    const int status = sqlite3_step(statement);
    if (status == SQLITE_DONE) {
        return std::nullopt;
    }
    if (status != SQLITE_ROW) {
        Fail(connection);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return std::string(text, text + sqlite3_column_bytes(statement, 0));
}

/// Refuses a file of the save that is there but closed to this user, as one that a run as another user left: SQLite
/// would open it for reading only, or fail with no cause, and leave the player to guess which file it meant.
void RefuseClosed(const std::filesystem::path& file) {
    if (access(file.c_str(), F_OK) != 0) {
        return;
    }
    for (const auto& [mode, attempt] : {std::pair{R_OK, "read"}, std::pair{W_OK, "write"}}) {
        if (access(file.c_str(), mode) != 0) {
            throw FileError(file,
                            fmt::format("save file: cannot {}: {}", attempt, std::generic_category().message(errno)));
        }
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    if (!file.empty()) {
        // The journals that a kill left beside the save hold the commits that it has not taken in yet.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            RefuseClosed(file.string() + suffix);
        }
    }
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    connection.reset(opened);
    if (status != SQLITE_OK) {
        Fail(opened, file);
    }
    // SQLite falls back to reading a save that it may not write, which would fail only at the player's next change.
    if (sqlite3_db_readonly(opened, "main") == 1) {
        throw FileError(file, "save file: cannot write: opened for reading only");
    }
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    // A commit reaches the write-ahead log before its answer leaves, so it survives the death of the process.
    Run(opened, "PRAGMA journal_mode = WAL");
    Run(opened, "PRAGMA synchronous = NORMAL");
    Run(opened,
        "CREATE TABLE IF NOT EXISTS documents (owner TEXT, key TEXT, json TEXT NOT NULL, PRIMARY KEY (owner, key))");
}

std::optional<std::string> Database::Read(std::string_view owner, std::string_view key) const {
    return Run(connection.get(), "SELECT json FROM documents WHERE owner = ? AND key = ?", {owner, key});
}

void Database::Write(std::string_view owner, std::string_view key, std::string_view text) {
    Run(connection.get(), "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {owner, key, text});
}

void Database::Erase(std::string_view owner) {
    Run(connection.get(), "DELETE FROM documents WHERE owner = ?", {owner});
}

Database::Transaction::Transaction(Database& database) : connection(database.connection.get()) {
    Run(connection, "BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (sqlite3_get_autocommit(connection) == 0) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::Commit() {
    Run(connection, "COMMIT");
}

}  // namespace asteron::server
