#pragma once

// A thin RAII layer over the SQLite C API: one connection, cached prepared statements, and a
// transaction guard. Values reach SQL only through Bind, never through the statement text.
// Not thread-safe: the service guards its one connection with a mutex.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::backend::detail {

class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& what, int code) : std::runtime_error(what), _code(code) {}
    int Code() const { return _code; }

private:
    int _code;
};

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as in SQLite.
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    Statement& BindNull(int index);

    // Advances to the next row; false when there is none (the statement is then done).
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    std::string ColumnText(int column) const;
    std::int64_t ColumnInt(int column) const;
    bool ColumnIsNull(int column) const;

    // Back to the start, bindings cleared; called before every use of a cached statement.
    void Reset();

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

class Database {
public:
    // Opens or creates the file; throws SqliteError.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(const std::string& sql);
    // Exec for a statement that SQLite answers "busy" at once, without waiting for the busy
    // timeout, while another connection holds the file (a change of journal mode): tried again
    // every few milliseconds until `timeoutMs` have passed.
    void ExecWaitingWhileBusy(const std::string& sql, int timeoutMs);
    // A cached statement for this SQL text, reset and ready to bind. The reference stays valid
    // until the database is closed; do not use one statement for two queries at once.
    Statement& Prepare(const std::string& sql);
    std::int64_t ScalarInt(const std::string& sql);
    std::int64_t Changes() const;
    // Resets every cached statement, so none holds a read open past the end of a request.
    void ResetAll();

    // A transaction is open (SQLite ends one on its own after some failures: a full disk, an I/O error).
    bool InTransaction() const { return sqlite3_get_autocommit(_db) == 0; }

    // The file was opened for reading only (its permissions, or a read-only file system).
    bool ReadOnly() const { return sqlite3_db_readonly(_db, "main") == 1; }

    sqlite3* Handle() const { return _db; }

private:
    sqlite3* _db = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> _statements;
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless Commit() ran.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& _db;
    bool _done = false;
};

}  // namespace platform::backend::detail
