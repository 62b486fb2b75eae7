/*
 * Runs the service's SQL on a PostgreSQL connection through libpq. Prepare hands out one cached
 * statement per SQL text; binding fills its parameters, the first Step sends it, and the column
 * readers then look at the row Step stands on. Failed results go through Check, which turns them
 * into a StorageError that says whether a retry may help. Lost connections are renewed only at the
 * start of a transaction, and that drops the cached statements.
 */
#include "Postgres.h"

#include <charconv>
#include <cstring>

#include "Schema.h"

namespace platform::backend::detail {

namespace {

constexpr unsigned TextType = 25;  // text
constexpr unsigned Int8Type = 20;  // bigint
// The advisory lock every process of one database takes while it reads and changes the schema.
constexpr std::int64_t SchemaLockKey = 0x636f7276656c0001;

// Rewrites ?N to $N, outside quoted texts.
std::string ServerParameters(const std::string& sql) {
    std::string out;
    out.reserve(sql.size());
    char quote = 0;
    for (char c : sql) {
        if (quote != 0) {
            // A doubled quote inside a text closes it here and opens it again at once, so the scan
            // stays right. For example, name = ?1 AND note = '?' becomes name = $1 AND note = '?'.
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            c = '$';
        }
        out += c;
    }
    return out;
}

// The failures that end a transaction another writer came between: carried out again, it may pass.
bool IsRetryable(const char* sqlState) {
    // There is no state when the failure did not come from the server, such as a lost connection;
    // that is not marked for a retry.
    if (sqlState == nullptr) return false;
    return std::strcmp(sqlState, "40001") == 0      // serialization failure
           || std::strcmp(sqlState, "40P01") == 0   // deadlock
           || std::strcmp(sqlState, "23505") == 0;  // a key another writer inserted first
}

// Makes a libpq message fit on one line: trailing newlines and spaces go, and inner newlines
// become spaces. Null counts as empty.
std::string Trimmed(const char* text) {
    std::string s = text != nullptr ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    for (auto& c : s)
        if (c == '\n') c = ' ';
    return s;
}

// The server's texts cannot hold a NUL byte, which the service's texts may. Every text is stored
// with NUL as 0x01 0x01 and 0x01 as 0x01 0x02: no NUL is left, nothing else changes, and texts
// compare in the same order as before.
constexpr char Escape = '\x01';

// The bytes a, 0x00, b become a, 0x01, 0x01, b. Unstored must stay the exact reverse, or stored
// texts would come back changed.
std::string Stored(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\0' || c == Escape) {
            out += Escape;
            out += c == '\0' ? '\x01' : '\x02';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Unstored(const char* text, std::size_t size) {
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        // An escape as the very last byte has no partner and is kept as it is, so the read never
        // passes the end.
        if (text[i] == Escape && i + 1 < size) {
            out += text[++i] == '\x01' ? '\0' : Escape;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

bool IsPostgresUrl(std::string_view url) {
    return url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0;
}

std::string MaskedDatabaseUrl(const std::string& url) {
    std::string out = url;
    // user:password@ in the authority
    const auto scheme = out.find("://");
    if (scheme != std::string::npos) {
        const auto start = scheme + 3;
        const auto end = out.find_first_of("/?", start);
        const auto authority = out.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The last @ ends the user part and the first colon before it starts the password:
        // app:pw@host becomes app:***@host. In app@host:5432 the colon comes after the @, so it
        // belongs to the port and nothing is replaced.
        const auto at = authority.rfind('@');
        if (at != std::string::npos) {
            const auto colon = authority.find(':');
            if (colon != std::string::npos && colon < at) {
                out.replace(start + colon + 1, at - colon - 1, "***");
            }
        }
    }
    // password=... among the parameters
    for (std::size_t pos = out.find("password="); pos != std::string::npos;
         pos = out.find("password=", pos + 1)) {
        // The name counts only at the start of a parameter, directly after ? or &.
        if (pos > 0 && out[pos - 1] != '?' && out[pos - 1] != '&') continue;
        const auto value = pos + std::strlen("password=");
        const auto end = out.find('&', value);
        out.replace(value, end == std::string::npos ? std::string::npos : end - value, "***");
    }
    return out;
}

PostgresStatement::PostgresStatement(PostgresDatabase& db, const std::string& sql)
    : _db(db), _sql(ServerParameters(sql)) {}

PostgresStatement::~PostgresStatement() {
    PQclear(_result);
}

PostgresStatement::Parameter& PostgresStatement::At(int index) {
    // Numbers match the ?N in the SQL, so parameter 1 lives at index 0. The list grows as needed,
    // which lets parameters be bound in any order.
    if (index < 1) throw StorageError("bind: parameters are numbered from 1", false);
    if (_parameters.size() < static_cast<std::size_t>(index))
        _parameters.resize(static_cast<std::size_t>(index));
    return _parameters[static_cast<std::size_t>(index - 1)];
}

Statement& PostgresStatement::Bind(int index, std::string_view text) {
    auto& parameter = At(index);
    // The length 2 is spelled out because the searched set begins with a NUL, which would
    // otherwise end it at once. Texts without either byte are stored unchanged.
    parameter.value = text.find_first_of(std::string_view("\0\x01", 2)) == std::string_view::npos
                          ? std::string(text)
                          : Stored(text);
    parameter.type = TextType;
    return *this;
}

Statement& PostgresStatement::Bind(int index, std::int64_t value) {
    auto& parameter = At(index);
    parameter.value = std::to_string(value);
    parameter.type = Int8Type;
    return *this;
}

Statement& PostgresStatement::BindNull(int index) {
    auto& parameter = At(index);
    parameter.value.reset();
    // Type 0 leaves it to the server to infer the parameter's type from the SQL.
    parameter.type = 0;
    return *this;
}

// Sends the statement with its current parameters and keeps the whole result. The server fixes
// parameter types when it prepares, so each combination of types gets its own prepared statement:
// a text and an integer make the signature TI, a text and a null make TN. Later runs with the same
// signature reuse the name.
void PostgresStatement::Execute() {
    std::string signature;
    std::vector<unsigned> types;
    std::vector<const char*> values;
    signature.reserve(_parameters.size());
    for (const auto& parameter : _parameters) {
        signature += parameter.type == TextType ? 'T' : parameter.type == Int8Type ? 'I' : 'N';
        types.push_back(parameter.type);
        // These pointers lead into _parameters, which must not change until the call below
        // returns. Values travel as NUL-ended text, hence the escaping in Bind.
        values.push_back(parameter.value ? parameter.value->c_str() : nullptr);
    }
    auto it = _prepared.find(signature);
    if (it == _prepared.end()) {
        std::string name = _db.NextStatementName();
        PGresult* prepared =
            PQprepare(_db.Handle(), name.c_str(), _sql.c_str(), static_cast<int>(types.size()), types.data());
        _db.Check(prepared, "prepare");  // frees the result when it throws
        PQclear(prepared);
        it = _prepared.emplace(signature, std::move(name)).first;
    }
    PGresult* result = PQexecPrepared(_db.Handle(), it->second.c_str(), static_cast<int>(values.size()),
                                      values.data(), nullptr, nullptr, 0);
    _db.Check(result, "step");
    // Kept only after Check has passed: on failure Check has already freed the result, and keeping
    // it would free it twice.
    _result = result;
    _rows = PQntuples(_result);
    _row = -1;
    std::int64_t changes = 0;
    const char* tuples = PQcmdTuples(_result);
    // Commands without a row count give an empty text here, which leaves changes at 0.
    std::from_chars(tuples, tuples + std::strlen(tuples), changes);
    _db.SetChanges(changes);
}

bool PostgresStatement::Step() {
    if (_result == nullptr) Execute();
    // Stops one past the last row, so further calls keep returning false and do not run the SQL
    // again. With two rows, _row goes from -1 to 0, 1 and then 2, where the result is false.
    if (_row < _rows) ++_row;
    return _row < _rows;
}

std::string PostgresStatement::ColumnText(int column) const {
    // Null and not standing on a row both read as an empty text; ColumnIsNull tells a null from a
    // text that is really empty.
    if (_result == nullptr || _row < 0 || _row >= _rows || PQgetisnull(_result, _row, column) != 0) return {};
    const char* text = PQgetvalue(_result, _row, column);
    const auto size = static_cast<std::size_t>(PQgetlength(_result, _row, column));
    if (std::memchr(text, Escape, size) == nullptr) return std::string(text, size);
    return Unstored(text, size);
}

std::int64_t PostgresStatement::ColumnInt(int column) const {
    if (_result == nullptr || _row < 0 || _row >= _rows || PQgetisnull(_result, _row, column) != 0) return 0;
    const char* text = PQgetvalue(_result, _row, column);
    std::int64_t value = 0;
    std::from_chars(text, text + PQgetlength(_result, _row, column), value);
    return value;
}

bool PostgresStatement::ColumnIsNull(int column) const {
    return _result == nullptr || _row < 0 || _row >= _rows || PQgetisnull(_result, _row, column) != 0;
}

// Drops rows and parameters but keeps the names in _prepared, so the next run skips the prepare
// step. PQclear accepts null.
void PostgresStatement::Reset() {
    PQclear(_result);
    _result = nullptr;
    _row = -1;
    _rows = 0;
    _parameters.clear();
}

PostgresDatabase::PostgresDatabase(const std::string& url) : _url(url), _name(MaskedDatabaseUrl(url)) {
    _conn = PQconnectdb(_url.c_str());
    if (_conn == nullptr || PQstatus(_conn) != CONNECTION_OK) {
        std::string message = "connect to " + _name + ": " +
                              (_conn != nullptr ? Trimmed(PQerrorMessage(_conn)) : "out of memory");
        // The destructor does not run when a constructor throws, so the connection is released
        // here; PQfinish accepts null.
        PQfinish(_conn);
        _conn = nullptr;
        throw StorageError(message, false);
    }
    // Our own log says what happened; the server's notices are not wanted on standard error.
    PQsetNoticeProcessor(
        _conn, [](void*, const char*) {}, nullptr);
    Exec("SET client_min_messages = warning");
}

PostgresDatabase::~PostgresDatabase() {
    _statements.clear();
    PQfinish(_conn);
}

// On success the result stays with the caller, who must clear it; on failure it is freed here
// before the throw. A null result counts as a failure, with the message taken from the connection.
void PostgresDatabase::Check(PGresult* result, const std::string& context) {
    const auto status = result != nullptr ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const bool retryable = IsRetryable(state);
    std::string message =
        context + ": " +
        (result != nullptr ? Trimmed(PQresultErrorMessage(result)) : Trimmed(PQerrorMessage(_conn)));
    PQclear(result);
    throw StorageError(message, retryable);
}

// Called only before a BEGIN, since a new connection in mid-transaction would silently lose the
// work done so far. References obtained from Prepare do not survive a reconnect.
void PostgresDatabase::EnsureConnected() {
    if (PQstatus(_conn) == CONNECTION_OK) return;
    PQreset(_conn);
    if (PQstatus(_conn) != CONNECTION_OK)
        throw StorageError("connect to " + _name + ": " + Trimmed(PQerrorMessage(_conn)), false);
    // A new connection knows none of the statements prepared on the old one.
    _statements.clear();
    PQsetNoticeProcessor(
        _conn, [](void*, const char*) {}, nullptr);
    Exec("SET client_min_messages = warning");
}

void PostgresDatabase::Exec(const std::string& sql) {
    PGresult* result = PQexec(_conn, sql.c_str());
    Check(result, "exec");
    PQclear(result);
}

// The same SQL text gives the same object, so preparing it again discards the rows an earlier
// caller was still reading. Copy values out before that.
Statement& PostgresDatabase::Prepare(const std::string& sql) {
    auto it = _statements.find(sql);
    if (it == _statements.end()) {
        it = _statements.emplace(sql, std::make_unique<PostgresStatement>(*this, sql)).first;
    } else {
        it->second->Reset();
    }
    return *it->second;
}

void PostgresDatabase::ResetAll() {
    for (auto& [sql, statement] : _statements)
        statement->Reset();
}

void PostgresDatabase::Begin() {
    EnsureConnected();
    // All statements of the transaction see one snapshot. Changing a row that another transaction
    // changed since then fails with 40001, which IsRetryable accepts.
    Exec("BEGIN ISOLATION LEVEL REPEATABLE READ");
}

void PostgresDatabase::BeginSchemaChange() {
    EnsureConnected();
    // Here each statement sees what is committed when it starts. With a single snapshot, a process
    // that waited for the lock could still read the schema version from before the wait. The lock
    // is released when the transaction ends.
    Exec("BEGIN ISOLATION LEVEL READ COMMITTED");
    Prepare("SELECT pg_advisory_xact_lock(?1)").Bind(1, SchemaLockKey).Run();
    ResetAll();
    // The version's own table; made under the lock, so two processes never both make it.
    Exec("CREATE TABLE IF NOT EXISTS schema_version(version BIGINT NOT NULL)");
}

void PostgresDatabase::Commit() {
    Exec("COMMIT");
}

void PostgresDatabase::Rollback() noexcept {
    // On a broken connection there is nothing to send: the server drops the open transaction
    // itself. PQexec is called directly because Exec may throw.
    if (_conn == nullptr || PQstatus(_conn) != CONNECTION_OK) return;
    PQclear(PQexec(_conn, "ROLLBACK"));
}

bool PostgresDatabase::InTransaction() const {
    const auto status = PQtransactionStatus(_conn);
    // A failed transaction still counts, since it stays open until it is rolled back.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void PostgresDatabase::Savepoint() {
    Exec("SAVEPOINT request");
}

void PostgresDatabase::ReleaseSavepoint() {
    Exec("RELEASE SAVEPOINT request");
}

void PostgresDatabase::ReleaseAndSavepoint() {
    // Both commands travel in one call, so the work so far is kept and a new savepoint opened in
    // one round trip.
    Exec("RELEASE SAVEPOINT request; SAVEPOINT request");
}

void PostgresDatabase::RollbackToSavepoint() {
    // The savepoint itself remains and can be rolled back to again. This also makes a transaction
    // usable after a failed statement.
    Exec("ROLLBACK TO SAVEPOINT request");
}

std::int64_t PostgresDatabase::SchemaVersion() {
    // An empty table has no maximum, so a fresh database reports version 0.
    return ScalarInt("SELECT COALESCE(MAX(version), 0) FROM schema_version");
}

void PostgresDatabase::SetSchemaVersion(std::int64_t version) {
    // Old rows go first, so the table holds just the new version.
    Exec("DELETE FROM schema_version");
    Prepare("INSERT INTO schema_version(version) VALUES (?1)").Bind(1, version).Run();
    ResetAll();
}

const char* PostgresDatabase::Migration(int to) const {
    return PostgresMigration(to);
}

// The numbers come from a database sequence: statistics uses counter_statistics. A rollback does
// not give a number back, so they may have gaps, and only their order should be relied on.
std::int64_t PostgresDatabase::NextCounter(const std::string& name) {
    auto& row = Prepare("SELECT nextval(CAST(?1 AS regclass))");
    row.Bind(1, "counter_" + name);
    const std::int64_t value = row.Step() ? row.ColumnInt(0) : 0;
    row.Reset();
    return value;
}

}  // namespace platform::backend::detail
