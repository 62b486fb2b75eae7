/*
 * Runs the storage interface on one SQLite connection. SQL goes either straight through Exec or
 * through Prepare, which keeps one compiled statement per SQL text for callers to bind, step and
 * read. Failed calls become SqliteError, while Setup reports an unusable file as
 * ServiceStartError. Setup belongs after opening and outside a transaction, because the journal
 * mode and foreign key settings cannot change inside one.
 */
#include "Sqlite.h"

#include "Schema.h"
#include "platform/backend/Service.h"

namespace platform::backend::detail {

namespace {

[[noreturn]] void Fail(sqlite3* db, int code, const std::string& context) {
    std::string message = context + ": ";
    // The connection's message describes its latest failed call, so Fail must run before anything
    // else uses `db`.
    message += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(message, code);
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql) : _db(db) {
    // Only the first statement in `sql` is compiled, as the tail pointer is null; several at once
    // go through Exec.
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, "prepare");
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_stmt);
}

Statement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view need not outlive
    // Bind.
    const int rc = sqlite3_bind_text64(_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) Fail(_db, rc, "bind");
    return *this;
}

Statement& SqliteStatement::Bind(int index, std::int64_t value) {
    const int rc = sqlite3_bind_int64(_stmt, index, value);
    if (rc != SQLITE_OK) Fail(_db, rc, "bind");
    return *this;
}

Statement& SqliteStatement::BindNull(int index) {
    const int rc = sqlite3_bind_null(_stmt, index);
    if (rc != SQLITE_OK) Fail(_db, rc, "bind");
    return *this;
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(_db, rc, "step");
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its length, since the fetch may convert the value and change its
    // byte count. NULL reads as an empty string; ColumnIsNull tells the two apart.
    const auto* text = sqlite3_column_text(_stmt, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)));
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(_stmt, column);
}

bool SqliteStatement::ColumnIsNull(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

void SqliteStatement::Reset() {
    sqlite3_reset(_stmt);
    // A reset alone keeps the old bindings, which would leak into the statement's next use.
    sqlite3_clear_bindings(_stmt);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) : _name(file.string()) {
    const int rc = sqlite3_open_v2(file.c_str(), &_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message =
            "open " + file.string() + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc));
        // A failed open can still leave a handle to close, and the destructor will not run after
        // this throw. The message is built first because it reads from that handle.
        sqlite3_close_v2(_db);
        _db = nullptr;
        throw SqliteError(message, rc);
    }
    sqlite3_extended_result_codes(_db, 1);
}

SqliteDatabase::~SqliteDatabase() {
    // Statements are finalized while the connection is open; the map itself would be destroyed
    // only after this body.
    _statements.clear();
    sqlite3_close_v2(_db);
}

void SqliteDatabase::Setup() {
    constexpr int BusyTimeoutMs = 5000;
    Exec("PRAGMA busy_timeout = " + std::to_string(BusyTimeoutMs));
    // Reading the schema version is the first real read: a file that is not a database fails here.
    ScalarInt("PRAGMA user_version");
    // Another service making the same new file at this moment holds it.
    ExecWaitingWhileBusy("PRAGMA journal_mode = WAL", BusyTimeoutMs);
    Exec("PRAGMA synchronous = FULL");
    Exec("PRAGMA foreign_keys = ON");
    // Opening read-write falls back to read-only on a write-protected file, so a successful open
    // proves nothing here.
    if (sqlite3_db_readonly(_db, "main") == 1) {
        throw ServiceStartError("the database " + _name + " is read-only: the service needs to write it");
    }
    // Damaged pages past the first still open and answer the first reads; they are found here,
    // at the start, and not by some player's request halfway through a run.
    auto& check = Prepare("PRAGMA quick_check(1)");
    std::string verdict = check.Step() ? check.ColumnText(0) : "no answer to the check";
    // The check was stepped only once and may still hold a read open; its verdict is already
    // copied.
    ResetAll();
    if (verdict != "ok") {
        // The check's findings come as lines; the error is one.
        for (auto& c : verdict)
            if (c == '\n' || c == '\r') c = ' ';
        throw ServiceStartError("the database " + _name + " is damaged (" + verdict + ")");
    }
}

void SqliteDatabase::Exec(const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error != nullptr ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SqliteError("exec: " + message, rc);
    }
}

void SqliteDatabase::ExecWaitingWhileBusy(const std::string& sql, int timeoutMs) {
    constexpr int PauseMs = 5;
    // Counts only the pauses, not time spent in Exec. With a timeout of 12, tries come at 0, 5, 10
    // and 15, and the last rethrows.
    for (int waited = 0;; waited += PauseMs) {
        try {
            Exec(sql);
            return;
        } catch (const SqliteError& e) {
            // Extended codes keep the primary code in the low byte: 517 & 0xff is 5, SQLITE_BUSY.
            if ((e.Code() & 0xff) != SQLITE_BUSY || waited >= timeoutMs) throw;
        }
        sqlite3_sleep(PauseMs);
    }
}

Statement& SqliteDatabase::Prepare(const std::string& sql) {
    // The key is the exact text and entries stay until the destructor, so SQL with values written
    // into it would grow the cache.
    auto it = _statements.find(sql);
    if (it == _statements.end()) {
        it = _statements.emplace(sql, std::make_unique<SqliteStatement>(_db, sql)).first;
    } else {
        it->second->Reset();
    }
    return *it->second;
}

void SqliteDatabase::ResetAll() {
    for (auto& [sql, statement] : _statements)
        statement->Reset();
}

std::int64_t SqliteDatabase::Changes() const {
    return sqlite3_changes64(_db);
}

void SqliteDatabase::Begin() {
    Exec("BEGIN IMMEDIATE");
}

void SqliteDatabase::Commit() {
    Exec("COMMIT");
}

// Bypasses Exec, whose exception would terminate the process on leaving a noexcept function.
void SqliteDatabase::Rollback() noexcept {
    // A failed rollback leaves SQLite to roll back on its own when the next statement runs.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::Savepoint() {
    Prepare("SAVEPOINT request").Run();
}

void SqliteDatabase::ReleaseSavepoint() {
    Prepare("RELEASE request").Run();
}

void SqliteDatabase::RollbackToSavepoint() {
    // The savepoint survives this and still needs ReleaseSavepoint.
    Prepare("ROLLBACK TO request").Run();
}

std::int64_t SqliteDatabase::SchemaVersion() {
    return ScalarInt("PRAGMA user_version");
}

void SqliteDatabase::SetSchemaVersion(std::int64_t version) {
    Exec("PRAGMA user_version = " + std::to_string(version));
}

const char* SqliteDatabase::Migration(int to) const {
    return SqliteMigration(to);
}

// Call it inside a transaction, so that no other writer comes between the three statements. A new
// name is inserted at 0, raised to 1 and returns 1; the next call skips the insert and returns 2.
std::int64_t SqliteDatabase::NextCounter(const std::string& name) {
    Prepare("INSERT OR IGNORE INTO counters(name, value) VALUES (?1, 0)").Bind(1, name).Run();
    Prepare("UPDATE counters SET value = value + 1 WHERE name = ?1").Bind(1, name).Run();
    auto& row = Prepare("SELECT value FROM counters WHERE name = ?1");
    row.Bind(1, name);
    const std::int64_t value = row.Step() ? row.ColumnInt(0) : 0;
    row.Reset();
    return value;
}

}  // namespace platform::backend::detail
