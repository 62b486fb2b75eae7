#pragma once

// The backend service: player accounts and sessions, title data, per-player data, catalogues,
// inventory, virtual currency and leaderboards, stored in one SQLite file (the embedded default) or in
// a PostgreSQL database that several service processes share.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/backend/AuthCodeVerifier.h"
#include "platform/backend/ServerSecret.h"
#include "platform/backend/Wire.h"

namespace platform::backend {

enum class LogLevel { Debug, Info, Warning, Error };
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

struct ServiceOptions {
    std::filesystem::path DataFolder;  // created when missing
    // A postgresql:// URL (libpq's form): the service stores everything there instead of in
    // DataFolder, and any number of services may share the database. Empty: SQLite in DataFolder.
    // Only the URL with its password masked reaches the log and the errors.
    std::string DatabaseUrl;
    // On PostgreSQL, the connections that carry reads out, beside the writer's and each other; as
    // many as the threads that may call at once serve best. SQLite reads on its one connection.
    std::size_t ReadConnections = 4;
    std::filesystem::path ContentFolder;                  // seed files; read on the first start only
    std::optional<ServerSecret> Secret;                   // absent: the server-side operations are refused
    std::shared_ptr<IAuthCodeVerifier> AuthCodeVerifier;  // absent: game-services logins are refused
    // One line per request (operation, player id, outcome), and at Debug one for each transaction
    // that carried several writes. Session tickets, auth codes and the server secret never reach
    // the log.
    // Absent: spdlog's default logger. Called from request threads and the writer, maybe at once.
    LogSink Log;
    std::size_t MaxRequestBytes = std::size_t{1024} * 1024;  // larger bodies are refused unread
    // Writes waiting for their transaction at once; one more is refused with ServerBusy, unapplied.
    std::size_t MaxQueuedWrites = 4096;
};

// The service could not start: unreadable, read-only or damaged database, a database of a newer schema,
// missing or malformed seed content. The message says which file and why.
class ServiceStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Service {
public:
    static constexpr int SchemaVersion = 2;
    static constexpr const char* DatabaseFileName = "backend.db";

    // Opens (or creates), checks the file's pages, migrates and, on the first start, seeds; the
    // schema version is read and the schema made in one write transaction, so services opening one
    // new file at the same moment all start on the one schema. Throws ServiceStartError.
    //
    // Storage: <DataFolder>/backend.db, journal in WAL mode, synchronous FULL, so an answered change
    // survives the process being killed; or the PostgreSQL database of DatabaseUrl, where a change is
    // answered once the server has committed it. On PostgreSQL other services may write at the same
    // time: each transaction reads one snapshot, and one that met another writer's change to the
    // same rows is rolled back whole and carried out again (writes of a group then one at a time),
    // so no change is lost, applied twice or made from a stale read. A refused or failed request changes
    // nothing. A read runs in a transaction of its own. Writes are carried out one after another in arrival
    // order by one writer thread; the writes that wait while it commits share its next transaction, each in
    // its own savepoint, so each sees the ones before it, a refused one is rolled back alone, and all are
    // answered once that transaction is committed. The schema carries its version (PRAGMA user_version, or
    // the table schema_version) and is migrated at start; a file written by a newer service is refused, not
    // touched. On the first start (an empty database) the title id, the title data, the catalogues and the
    // virtual currencies are read from ContentFolder and stored in the same transaction as the schema; later
    // starts do not read ContentFolder. See content/backend/README.md for the files.
    explicit Service(ServiceOptions options);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Carries out one request. Thread-safe; never throws.
    //
    // Handle may be called from any number of threads at once; on SQLite requests are carried out
    // one at a time against the one connection, on PostgreSQL reads on ReadConnections beside it. Handle
    // never throws: every failure is an answer.
    WireResponse Handle(const WireRequest& request);

    // Handle without waiting for a write: `done` receives the answer exactly once, on this thread
    // before Submit returns (a read, a refusal before the database is reached) or on the writer
    // thread once the write's transaction is committed. `done` must not throw nor call the service.
    void Submit(WireRequest request, std::function<void(WireResponse)> done);

    const std::string& TitleId() const;
    // The SQLite file; empty on PostgreSQL.
    std::filesystem::path DatabasePath() const;
    // What the log calls the database: the file, or the URL with its password masked.
    const std::string& DatabaseName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::backend
