#pragma once

// The storage the service runs on, whichever engine holds it: a connection with cached statements,
// transactions and savepoints. Values reach SQL only through Bind, never through the statement text.
// Statements are written once for both engines, with parameters numbered ?1, ?2, ...
// Not thread-safe: the service guards its one connection with a mutex.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::backend::detail {

// A failure of the storage. A retryable one (two writers met on one row, a deadlock, a key another
// writer inserted first) ended the whole transaction; carried out again, the request may succeed.
class StorageError : public std::runtime_error {
public:
    StorageError(const std::string& what, bool retryable) : std::runtime_error(what), _retryable(retryable) {}
    bool Retryable() const { return _retryable; }

private:
    bool _retryable;
};

class Statement {
public:
    virtual ~Statement() = default;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1.
    virtual Statement& Bind(int index, std::string_view text) = 0;
    virtual Statement& Bind(int index, std::int64_t value) = 0;
    virtual Statement& BindNull(int index) = 0;

    // Advances to the next row; false when there is none (the statement is then done).
    virtual bool Step() = 0;
    // Runs a statement that returns no rows.
    void Run() {
        while (Step()) {
        }
    }

    virtual std::string ColumnText(int column) const = 0;
    virtual std::int64_t ColumnInt(int column) const = 0;
    virtual bool ColumnIsNull(int column) const = 0;

    // Back to the start, bindings cleared; called before every use of a cached statement.
    virtual void Reset() = 0;
};

class Database {
public:
    virtual ~Database() = default;
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // What the log and the errors call this database (a file, or a URL with its password masked).
    virtual const std::string& Name() const = 0;

    // Statements without parameters, maybe several.
    virtual void Exec(const std::string& sql) = 0;
    // A cached statement for this SQL text, reset and ready to bind. The reference stays valid
    // until the database is closed; do not use one statement for two queries at once.
    virtual Statement& Prepare(const std::string& sql) = 0;
    std::int64_t ScalarInt(const std::string& sql) {
        auto& statement = Prepare(sql);
        const std::int64_t value = statement.Step() ? statement.ColumnInt(0) : 0;
        statement.Reset();
        return value;
    }
    // Rows changed by the last statement.
    virtual std::int64_t Changes() const = 0;
    // Resets every cached statement, so none holds a read open past the end of a request.
    virtual void ResetAll() = 0;

    // A transaction that reads one state of the database and whose writes fail, retryably, when
    // another writer changed the same rows since.
    virtual void Begin() = 0;
    // The transaction that reads and changes the schema: one at a time across every process on the
    // database, each seeing what the one before it committed.
    virtual void BeginSchemaChange() = 0;
    virtual void Commit() = 0;
    // Never throws: a failed rollback leaves the engine to end the transaction on its own.
    virtual void Rollback() noexcept = 0;
    // A transaction is open (an engine may end one on its own after some failures).
    virtual bool InTransaction() const = 0;
    virtual void Savepoint() = 0;
    virtual void ReleaseSavepoint() = 0;
    virtual void RollbackToSavepoint() = 0;
    // ReleaseSavepoint then Savepoint, in one exchange with the server where the engine has one.
    virtual void ReleaseAndSavepoint() {
        ReleaseSavepoint();
        Savepoint();
    }

    // The schema's version, read inside the schema transaction; 0 for an empty database.
    virtual std::int64_t SchemaVersion() = 0;
    virtual void SetSchemaVersion(std::int64_t version) = 0;
    // The SQL that takes the schema from version `to - 1` to `to`.
    virtual const char* Migration(int to) const = 0;
    // The next value of a counter that only grows: every call a larger one, even across processes.
    virtual std::int64_t NextCounter(const std::string& name) = 0;
};

// Begin on construction; rollback on destruction unless Commit() ran.
class Transaction {
public:
    enum class Kind { Request, Schema };
    explicit Transaction(Database& db, Kind kind = Kind::Request) : _db(db) {
        if (kind == Kind::Schema) {
            _db.BeginSchemaChange();
        } else {
            _db.Begin();
        }
    }
    ~Transaction() {
        if (!_done) _db.Rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit() {
        _db.Commit();
        _done = true;
    }

private:
    Database& _db;
    bool _done = false;
};

}  // namespace platform::backend::detail
