#pragma once

// The storage on PostgreSQL through libpq: one connection, statements prepared on the server once
// per connection. Several processes may write the one database at once: every request transaction
// reads one snapshot (REPEATABLE READ), and a write to a row another writer changed since ends the
// transaction with a retryable StorageError, as do deadlocks and a key another writer inserted first.

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Storage.h"

namespace platform::backend::detail {

class PostgresDatabase;

// The URL with any password in it replaced by "***", fit for a log line.
std::string MaskedDatabaseUrl(const std::string& url);

// A URL that names a PostgreSQL database (postgresql:// or postgres://).
bool IsPostgresUrl(std::string_view url);

class PostgresStatement final : public Statement {
public:
    PostgresStatement(PostgresDatabase& db, const std::string& sql);
    ~PostgresStatement() override;
    PostgresStatement(const PostgresStatement&) = delete;
    PostgresStatement& operator=(const PostgresStatement&) = delete;

    Statement& Bind(int index, std::string_view text) override;
    Statement& Bind(int index, std::int64_t value) override;
    Statement& BindNull(int index) override;
    bool Step() override;
    std::string ColumnText(int column) const override;
    std::int64_t ColumnInt(int column) const override;
    bool ColumnIsNull(int column) const override;
    void Reset() override;

private:
    struct Parameter {
        std::optional<std::string> value;
        unsigned type = 0;  // the server's type id; 0 leaves it to the server
    };
    Parameter& At(int index);
    void Execute();

    PostgresDatabase& _db;
    std::string _sql;  // with $N for ?N
    std::vector<Parameter> _parameters;
    // Server-side statement names, by the parameters' types they were prepared for.
    std::unordered_map<std::string, std::string> _prepared;
    PGresult* _result = nullptr;
    int _row = -1;
    int _rows = 0;
};

class PostgresDatabase final : public Database {
public:
    // Connects; throws StorageError (the message names the URL with its password masked).
    explicit PostgresDatabase(const std::string& url);
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    const std::string& Name() const override { return _name; }
    void Exec(const std::string& sql) override;
    Statement& Prepare(const std::string& sql) override;
    std::int64_t Changes() const override { return _changes; }
    void ResetAll() override;
    void Begin() override;
    // READ COMMITTED, under a lock every process of the database takes for its schema: each
    // statement sees what the process before it committed.
    void BeginSchemaChange() override;
    void Commit() override;
    void Rollback() noexcept override;
    bool InTransaction() const override;
    void Savepoint() override;
    void ReleaseSavepoint() override;
    void RollbackToSavepoint() override;
    void ReleaseAndSavepoint() override;
    std::int64_t SchemaVersion() override;
    void SetSchemaVersion(std::int64_t version) override;
    const char* Migration(int to) const override;
    std::int64_t NextCounter(const std::string& name) override;

    // ---- for PostgresStatement
    PGconn* Handle() const { return _conn; }
    // Throws StorageError unless the result is `expected`; frees the result then.
    void Check(PGresult* result, const std::string& context);
    void SetChanges(std::int64_t changes) { _changes = changes; }
    std::string NextStatementName() { return "s" + std::to_string(++_statementCount); }

private:
    // Connects again when the server dropped the connection; only between transactions.
    void EnsureConnected();

    std::string _url;
    std::string _name;
    PGconn* _conn = nullptr;
    std::int64_t _changes = 0;
    std::int64_t _statementCount = 0;
    std::unordered_map<std::string, std::unique_ptr<PostgresStatement>> _statements;
};

}  // namespace platform::backend::detail
