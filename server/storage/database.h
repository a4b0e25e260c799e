#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace asteron::server {

/// The save file: JSON documents by owner and key, in SQLite. Every failure throws `std::runtime_error`.
class Database {
public:
    /// Opens or creates the file. With an empty path the documents live in memory.
    explicit Database(const std::filesystem::path& file);

    std::optional<std::string> Read(std::string_view owner, std::string_view key) const;
    void Write(std::string_view owner, std::string_view key, std::string_view text);
    /// Removes every document of `owner`.
    void Erase(std::string_view owner);

    /// What is written while it lives is undone at its end, unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        sqlite3* connection;
    };

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace asteron::server
