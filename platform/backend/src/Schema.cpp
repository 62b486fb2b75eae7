/*
 * Holds the database schema as two parallel lists of SQL scripts, one list per engine, and hands
 * out the script for a requested version. A caller learns how many versions there are, then takes
 * the scripts in rising order; the second does not create the tables of the first. They are plain
 * CREATE statements, so running one twice on the same database fails on names that already exist.
 * Nothing here touches a database or keeps state: running a script and recording the version
 * reached are the caller's part.
 */
#include "Schema.h"

#include <stdexcept>
#include <string>

namespace platform::backend::detail {

namespace {

// Each entry takes the schema from the version before it to its own number (index + 1).
const char* const Sqlite[] = {
    // 1: the first schema
    R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE players(id TEXT PRIMARY KEY, created_at TEXT NOT NULL, display_name TEXT) WITHOUT ROWID;
CREATE TABLE logins(
    kind TEXT NOT NULL, external_id TEXT NOT NULL, player_id TEXT NOT NULL REFERENCES players(id),
    PRIMARY KEY(kind, external_id)) WITHOUT ROWID;
CREATE TABLE sessions(
    seq INTEGER PRIMARY KEY AUTOINCREMENT, ticket_hash TEXT NOT NULL UNIQUE,
    player_id TEXT NOT NULL REFERENCES players(id), created_at TEXT NOT NULL);
CREATE INDEX sessions_by_player ON sessions(player_id, seq);
CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE player_data(
    player_id TEXT NOT NULL REFERENCES players(id), key TEXT NOT NULL, value TEXT NOT NULL,
    permission TEXT NOT NULL, updated_at TEXT NOT NULL, PRIMARY KEY(player_id, key)) WITHOUT ROWID;
CREATE TABLE currencies(
    code TEXT PRIMARY KEY, name TEXT NOT NULL,
    initial_balance INTEGER NOT NULL CHECK(initial_balance BETWEEN 0 AND 2147483647)) WITHOUT ROWID;
CREATE TABLE balances(
    player_id TEXT NOT NULL REFERENCES players(id), code TEXT NOT NULL REFERENCES currencies(code),
    balance INTEGER NOT NULL CHECK(balance BETWEEN 0 AND 2147483647),
    PRIMARY KEY(player_id, code)) WITHOUT ROWID;
CREATE TABLE catalogs(name TEXT PRIMARY KEY) WITHOUT ROWID;
CREATE TABLE catalog_items(
    catalog TEXT NOT NULL REFERENCES catalogs(name), item_id TEXT NOT NULL, position INTEGER NOT NULL,
    display_name TEXT NOT NULL, custom_data TEXT NOT NULL, PRIMARY KEY(catalog, item_id)) WITHOUT ROWID;
CREATE TABLE inventory(
    seq INTEGER PRIMARY KEY AUTOINCREMENT, instance_id TEXT NOT NULL UNIQUE,
    player_id TEXT NOT NULL REFERENCES players(id), catalog TEXT NOT NULL, item_id TEXT NOT NULL,
    annotation TEXT NOT NULL, custom_data TEXT NOT NULL, granted_at TEXT NOT NULL);
CREATE INDEX inventory_by_player ON inventory(player_id, seq);
CREATE TABLE statistics(
    player_id TEXT NOT NULL REFERENCES players(id), name TEXT NOT NULL, value INTEGER NOT NULL,
    seq INTEGER NOT NULL, PRIMARY KEY(player_id, name)) WITHOUT ROWID;
CREATE INDEX statistics_rank ON statistics(name, value DESC, seq);
)sql",
    // 2: the answers of changes made with a request id, so that a repeat is not applied again
    R"sql(
CREATE TABLE applied_requests(
    player_id TEXT NOT NULL, request_id TEXT NOT NULL, operation TEXT NOT NULL, answer TEXT NOT NULL,
    applied_at TEXT NOT NULL, PRIMARY KEY(player_id, request_id)) WITHOUT ROWID;
)sql",
};

// The same schema: whole numbers are 64 bits wide, the growing keys are identities, and each counter
// is a sequence, which writers on other connections take from without waiting for each other.
const char* const Postgres[] = {
    // 1: the first schema
    R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE counters(name TEXT PRIMARY KEY, value BIGINT NOT NULL);
CREATE SEQUENCE counter_statistics;
CREATE TABLE players(id TEXT PRIMARY KEY, created_at TEXT NOT NULL, display_name TEXT);
CREATE TABLE logins(
    kind TEXT NOT NULL, external_id TEXT NOT NULL, player_id TEXT NOT NULL REFERENCES players(id),
    PRIMARY KEY(kind, external_id));
CREATE TABLE sessions(
    seq BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, ticket_hash TEXT NOT NULL UNIQUE,
    player_id TEXT NOT NULL REFERENCES players(id), created_at TEXT NOT NULL);
CREATE INDEX sessions_by_player ON sessions(player_id, seq);
CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE player_data(
    player_id TEXT NOT NULL REFERENCES players(id), key TEXT NOT NULL, value TEXT NOT NULL,
    permission TEXT NOT NULL, updated_at TEXT NOT NULL, PRIMARY KEY(player_id, key));
CREATE TABLE currencies(
    code TEXT PRIMARY KEY, name TEXT NOT NULL,
    initial_balance BIGINT NOT NULL CHECK(initial_balance BETWEEN 0 AND 2147483647));
CREATE TABLE balances(
    player_id TEXT NOT NULL REFERENCES players(id), code TEXT NOT NULL REFERENCES currencies(code),
    balance BIGINT NOT NULL CHECK(balance BETWEEN 0 AND 2147483647),
    PRIMARY KEY(player_id, code));
CREATE TABLE catalogs(name TEXT PRIMARY KEY);
CREATE TABLE catalog_items(
    catalog TEXT NOT NULL REFERENCES catalogs(name), item_id TEXT NOT NULL, position BIGINT NOT NULL,
    display_name TEXT NOT NULL, custom_data TEXT NOT NULL, PRIMARY KEY(catalog, item_id));
CREATE TABLE inventory(
    seq BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, instance_id TEXT NOT NULL UNIQUE,
    player_id TEXT NOT NULL REFERENCES players(id), catalog TEXT NOT NULL, item_id TEXT NOT NULL,
    annotation TEXT NOT NULL, custom_data TEXT NOT NULL, granted_at TEXT NOT NULL);
CREATE INDEX inventory_by_player ON inventory(player_id, seq);
CREATE TABLE statistics(
    player_id TEXT NOT NULL REFERENCES players(id), name TEXT NOT NULL, value BIGINT NOT NULL,
    seq BIGINT NOT NULL, PRIMARY KEY(player_id, name));
CREATE INDEX statistics_rank ON statistics(name, value DESC, seq);
)sql",
    // 2: the answers of changes made with a request id, so that a repeat is not applied again
    R"sql(
CREATE TABLE applied_requests(
    player_id TEXT NOT NULL, request_id TEXT NOT NULL, operation TEXT NOT NULL, answer TEXT NOT NULL,
    applied_at TEXT NOT NULL, PRIMARY KEY(player_id, request_id));
)sql",
};

// The newest schema version, taken from the list's length: two entries, so 2. New scripts go at
// the end of both lists, since an entry's place is its version: one put in the middle would
// renumber those after it, and a database already at a later number would have passed it by.
constexpr int Count = static_cast<int>(sizeof Sqlite / sizeof Sqlite[0]);
// Count is measured on the SQLite list, yet Pick uses it as the bound for both, so a shorter
// PostgreSQL list would be read past its end. A script added for one engine alone stops the build.
// Lengths are compared, not contents: that entry N makes the same change for both engines has to
// be kept by hand.
static_assert(Count == static_cast<int>(sizeof Postgres / sizeof Postgres[0]),
              "each engine needs every migration");

// The list arrives as a bare pointer without its length, hence the check against Count. Versions
// start at 1 and the list at 0: version 1 gives table[0] and 2 gives table[1], while 0 and 3 throw
// std::out_of_range.
const char* Pick(const char* const* table, int to) {
    if (to < 1 || to > Count) throw std::out_of_range("no migration to schema version " + std::to_string(to));
    return table[to - 1];
}

}  // namespace

// Also the highest number the two functions below accept, so a loop over the migrations includes
// this value.
int MigrationCount() {
    return Count;
}

// The text is a string literal that lives as long as the program; the caller must not free it. The
// first script holds many statements and has to be run as a script, since preparing it in SQLite
// would compile just the first of them.
const char* SqliteMigration(int to) {
    return Pick(Sqlite, to);
}

// Same range and lifetime as for SQLite. PostgreSQL refuses several statements in one prepared
// statement, so this too must be run as a script.
const char* PostgresMigration(int to) {
    return Pick(Postgres, to);
}

}  // namespace platform::backend::detail
