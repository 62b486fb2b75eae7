#pragma once

// The storage on SQLite: one file, one connection, cached prepared statements. Writers of one file
// are kept one at a time by the file's lock, so its transactions never meet another writer's.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Storage.h"

namespace platform::backend::detail {

class SqliteError : public StorageError {
public:
    SqliteError(const std::string& what, int code) : StorageError(what, false), _code(code) {}
    int Code() const { return _code; }

private:
    int _code;
};

class SqliteStatement final : public Statement {
public:
    SqliteStatement(sqlite3* db, const std::string& sql);
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    Statement& Bind(int index, std::string_view text) override;
    Statement& Bind(int index, std::int64_t value) override;
    Statement& BindNull(int index) override;
    bool Step() override;
    std::string ColumnText(int column) const override;
    std::int64_t ColumnInt(int column) const override;
    bool ColumnIsNull(int column) const override;
    void Reset() override;

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

class SqliteDatabase final : public Database {
public:
    // Opens or creates the file; throws SqliteError.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Sets the connection up for the service (WAL journal, synchronous FULL, foreign keys) and checks
    // that the file is a whole database the service may write; throws ServiceStartError.
    void Setup();

    const std::string& Name() const override { return _name; }
    void Exec(const std::string& sql) override;
    Statement& Prepare(const std::string& sql) override;
    std::int64_t Changes() const override;
    void ResetAll() override;
    // BEGIN IMMEDIATE: the file's write lock is taken at the start, so nothing can come between.
    void Begin() override;
    void BeginSchemaChange() override { Begin(); }
    void Commit() override;
    void Rollback() noexcept override;
    bool InTransaction() const override { return sqlite3_get_autocommit(_db) == 0; }
    void Savepoint() override;
    void ReleaseSavepoint() override;
    void RollbackToSavepoint() override;
    std::int64_t SchemaVersion() override;
    void SetSchemaVersion(std::int64_t version) override;
    const char* Migration(int to) const override;
    std::int64_t NextCounter(const std::string& name) override;

private:
    // Exec for a statement that SQLite answers "busy" at once, without waiting for the busy
    // timeout, while another connection holds the file (a change of journal mode): tried again
    // every few milliseconds until `timeoutMs` have passed.
    void ExecWaitingWhileBusy(const std::string& sql, int timeoutMs);

    std::string _name;
    sqlite3* _db = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> _statements;
};

}  // namespace platform::backend::detail
