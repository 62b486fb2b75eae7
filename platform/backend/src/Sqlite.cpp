#include "Sqlite.h"

namespace platform::backend::detail {

namespace {

[[noreturn]] void Fail(sqlite3* db, int code, const std::string& context) {
    std::string message = context + ": ";
    message += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(message, code);
}

}  // namespace

Statement::Statement(sqlite3* db, const std::string& sql) : _db(db) {
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, "prepare");
}

Statement::~Statement() {
    sqlite3_finalize(_stmt);
}

Statement& Statement::Bind(int index, std::string_view text) {
    const int rc = sqlite3_bind_text64(_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) Fail(_db, rc, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    const int rc = sqlite3_bind_int64(_stmt, index, value);
    if (rc != SQLITE_OK) Fail(_db, rc, "bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    const int rc = sqlite3_bind_null(_stmt, index);
    if (rc != SQLITE_OK) Fail(_db, rc, "bind");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(_db, rc, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::string Statement::ColumnText(int column) const {
    const auto* text = sqlite3_column_text(_stmt, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)));
}

std::int64_t Statement::ColumnInt(int column) const {
    return sqlite3_column_int64(_stmt, column);
}

bool Statement::ColumnIsNull(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

void Statement::Reset() {
    sqlite3_reset(_stmt);
    sqlite3_clear_bindings(_stmt);
}

Database::Database(const std::filesystem::path& file) {
    const int rc = sqlite3_open_v2(file.c_str(), &_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message =
            "open " + file.string() + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc));
        sqlite3_close_v2(_db);
        _db = nullptr;
        throw SqliteError(message, rc);
    }
    sqlite3_extended_result_codes(_db, 1);
}

Database::~Database() {
    _statements.clear();
    sqlite3_close_v2(_db);
}

void Database::Exec(const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error != nullptr ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SqliteError("exec: " + message, rc);
    }
}

void Database::ExecWaitingWhileBusy(const std::string& sql, int timeoutMs) {
    constexpr int PauseMs = 5;
    for (int waited = 0;; waited += PauseMs) {
        try {
            Exec(sql);
            return;
        } catch (const SqliteError& e) {
            if ((e.Code() & 0xff) != SQLITE_BUSY || waited >= timeoutMs) throw;
        }
        sqlite3_sleep(PauseMs);
    }
}

Statement& Database::Prepare(const std::string& sql) {
    auto it = _statements.find(sql);
    if (it == _statements.end()) {
        it = _statements.emplace(sql, std::make_unique<Statement>(_db, sql)).first;
    } else {
        it->second->Reset();
    }
    return *it->second;
}

std::int64_t Database::ScalarInt(const std::string& sql) {
    auto& statement = Prepare(sql);
    const std::int64_t value = statement.Step() ? statement.ColumnInt(0) : 0;
    statement.Reset();
    return value;
}

void Database::ResetAll() {
    for (auto& [sql, statement] : _statements)
        statement->Reset();
}

std::int64_t Database::Changes() const {
    return sqlite3_changes64(_db);
}

Transaction::Transaction(Database& db) : _db(db) {
    _db.Exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!_done) {
        // A failed rollback leaves SQLite to roll back on its own when the next statement runs.
        sqlite3_exec(_db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::Commit() {
    _db.Exec("COMMIT");
    _done = true;
}

}  // namespace platform::backend::detail
