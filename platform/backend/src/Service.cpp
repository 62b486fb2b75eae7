/*
 * Opens the database, brings its schema up to date and turns each submitted request into a single
 * logged answer. Submit checks size, operation and body first; then a read runs on the caller's
 * thread, while a write goes into a bounded queue that one writer thread empties in groups. Both
 * paths meet in Apply, which checks credentials and calls the routed operation inside a
 * transaction, and end in Finish. Operations reach the database through db, which works only while
 * a UseConnection is alive on the current thread and the mutex of that connection is held.
 * Failures travel as exceptions until FailureOutcome turns them into an Outcome.
 */
#include "platform/backend/Service.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <iterator>

#include "Postgres.h"
#include "Schema.h"
#include "Seed.h"
#include "ServiceImpl.h"
#include "Sqlite.h"
#include "platform/backend/Operations.h"

namespace platform::backend {

using detail::Json;
using detail::OperationError;
using detail::Refuse;

namespace {

// Raising SchemaVersion stops the build here until this number is changed too, a reminder to add
// the migrations. The constructor compares MigrationCount with the same constant when the service
// starts.
static_assert(Service::SchemaVersion == 2, "every schema version needs its migration for each engine");

// The error member sits where a successful answer has data, so a client can tell the two apart by
// the top-level key. The numeric code and its name both come from the same ErrorCode.
std::string ErrorBody(ErrorCode code, const std::string& message) {
    Json body = {
        {"error", {{"code", static_cast<int>(code)}, {"name", ErrorName(code)}, {"message", message}}}};
    return detail::Dump(body);
}

// HTTP status and body are derived from one code here, so they cannot disagree.
WireResponse Refusal(ErrorCode code, const std::string& message) {
    return WireResponse{HttpStatusFor(code), ErrorBody(code, message)};
}

// The line is passed as an argument and not as the format string, because it can hold braces, for
// instance from an error text, which spdlog would otherwise read as placeholders.
void DefaultLog(LogLevel level, const std::string& line) {
    switch (level) {
        case LogLevel::Debug:
            spdlog::debug("{}", line);
            break;
        case LogLevel::Info:
            spdlog::info("{}", line);
            break;
        case LogLevel::Warning:
            spdlog::warn("{}", line);
            break;
        case LogLevel::Error:
            spdlog::error("{}", line);
            break;
    }
}

}  // namespace

// Construction either ends with a usable database, a known title id and a running writer, or
// throws. The order matters: connections, schema, title id, routes, and the writer thread last.
Service::Impl::Impl(ServiceOptions opts) : options(std::move(opts)) {
    if (!options.Log) options.Log = DefaultLog;
    if (detail::MigrationCount() != SchemaVersion)
        throw ServiceStartError("the service has no migration for every schema version");
    // Declared outside the try block so that the handler below can still say which database
    // failed.
    std::string name;
    try {
        if (!options.DatabaseUrl.empty()) {
            // From here on the messages built in this constructor use the masked name instead of
            // the URL as configured.
            name = detail::MaskedDatabaseUrl(options.DatabaseUrl);
            if (!detail::IsPostgresUrl(options.DatabaseUrl)) {
                throw ServiceStartError("the database URL " + name +
                                        " is not one the service knows: it takes postgresql://");
            }
            connection = std::make_unique<detail::PostgresDatabase>(options.DatabaseUrl);
            // With ReadConnections at 0 the list stays empty, and CarryRead then falls back to the
            // writer's connection as it does on SQLite.
            for (std::size_t r = 0; r < options.ReadConnections; ++r) {
                readers.push_back(std::make_unique<Reader>());
                readers.back()->connection = std::make_unique<detail::PostgresDatabase>(options.DatabaseUrl);
            }
        } else {
            std::error_code ec;
            std::filesystem::create_directories(options.DataFolder, ec);
            if (ec) {
                throw ServiceStartError("cannot create the data folder " + options.DataFolder.string() +
                                        ": " + ec.message());
            }
            const auto file = options.DataFolder / DatabaseFileName;
            name = file.string();
            auto sqlite = std::make_unique<detail::SqliteDatabase>(file);
            sqlite->Setup();
            connection = std::move(sqlite);
        }
        // db points nowhere on this thread until this object exists. It is declared before the
        // transactions, so it is destroyed after them and they can still use the connection while
        // they unwind.
        const UseConnection use(*connection);
        // The version is read again under the schema lock, and the schema made in the same
        // transaction: a second service opening the same new database at the same moment waits here,
        // then finds the schema made instead of making it twice.
        detail::Transaction tx(*db, detail::Transaction::Kind::Schema);
        const auto version = db->SchemaVersion();
        // A newer schema is refused rather than used, since this service has no migrations that
        // describe it.
        if (version > SchemaVersion) {
            throw ServiceStartError("the database " + name + " has schema version " +
                                    std::to_string(version) + ", newer than this service's " +
                                    std::to_string(SchemaVersion));
        }
        if (version < SchemaVersion) {
            // A fault in the seed rolls the transaction back, leaving the database untouched.
            std::optional<detail::SeedContent> seed;
            // Only a database at version 0 is seeded; an older one that is merely upgraded keeps
            // the content it has. Loading the seed before the first migration also means
            // unreadable content fails before any table is made.
            if (version == 0) seed = detail::LoadSeedContent(options.ContentFolder);
            // Migration numbers are the versions they lead to: from version 0 this runs migrations
            // 1 and 2, from version 1 only migration 2. The version is stored after the loop, in
            // the same transaction, so a half-migrated database is never recorded as current.
            for (auto v = version; v < SchemaVersion; ++v)
                db->Exec(db->Migration(static_cast<int>(v + 1)));
            if (seed) detail::WriteSeed(*db, *seed);
            db->SetSchemaVersion(SchemaVersion);
            db->ResetAll();
            tx.Commit();
            Log(LogLevel::Info, "backend: database " + name + " at schema version " +
                                    std::to_string(SchemaVersion) +
                                    (seed ? ", seeded from " + options.ContentFolder.string() : ""));
        } else {
            db->ResetAll();
            tx.Commit();
        }
        // Runs for new and existing databases alike, after the schema transaction has been
        // committed. The id is kept in memory so that Submit can compare it without a connection
        // or a lock.
        detail::Transaction read(*db);
        auto& statement = db->Prepare("SELECT value FROM meta WHERE key = 'title_id'");
        if (!statement.Step()) throw ServiceStartError("the database " + name + " has no title id");
        titleId = statement.ColumnText(0);
        db->ResetAll();
        read.Commit();
    } catch (const detail::StorageError& e) {
        throw ServiceStartError("cannot open the database " + name + ": " + e.what());
    }

    // Logins write too: each adds a session.
    routes = {
        {ops::LoginWithDeviceId, {Access::Login, &Impl::LoginWithDeviceId, true}},
        {ops::LoginWithCustomId, {Access::Login, &Impl::LoginWithCustomId, true}},
        {ops::LoginWithGameServices, {Access::Login, &Impl::LoginWithGameServices, true}},
        {ops::GetTitleData, {Access::Session, &Impl::GetTitleData, false}},
        {ops::GetPlayerData, {Access::Session, &Impl::GetPlayerData, false}},
        {ops::UpdatePlayerData, {Access::Session, &Impl::UpdatePlayerData, true}},
        {ops::GetCatalog, {Access::Session, &Impl::GetCatalog, false}},
        {ops::GetInventory, {Access::Session, &Impl::GetInventory, false}},
        {ops::AddCurrency, {Access::Session, &Impl::AddCurrency, true}},
        {ops::SubtractCurrency, {Access::Session, &Impl::SubtractCurrency, true}},
        {ops::GetLeaderboard, {Access::Session, &Impl::GetLeaderboard, false}},
        {ops::GetLeaderboardAroundPlayer, {Access::Session, &Impl::GetLeaderboardAroundPlayer, false}},
        {ops::UpdateStatistic, {Access::Session, &Impl::UpdateStatistic, true}},
        {ops::TrustedGrantItems, {Access::Trusted, &Impl::TrustedGrantItems, true}},
        {ops::TrustedRevokeItems, {Access::Trusted, &Impl::TrustedRevokeItems, true}},
        {ops::TrustedGetPlayerInventory, {Access::Trusted, &Impl::TrustedGetPlayerInventory, false}},
        {ops::TrustedUpdateItemData, {Access::Trusted, &Impl::TrustedUpdateItemData, true}},
        {ops::ServerGrantItems, {Access::Server, &Impl::ServerGrantItems, true}},
        {ops::ServerRevokeItems, {Access::Server, &Impl::ServerRevokeItems, true}},
        {ops::ServerGetPlayerInventory, {Access::Server, &Impl::ServerGetPlayerInventory, false}},
        {ops::ServerUpdateItemData, {Access::Server, &Impl::ServerUpdateItemData, true}},
    };
    // Started last because WriteLoop uses the connection, the routes and the title id at once. It
    // also has to follow everything that can throw: destroying a thread that was never joined ends
    // the process.
    writer = std::thread([this] { WriteLoop(); });
}

Service::Impl::~Impl() {
    // The writes still waiting are carried out and answered first.
    {
        // The flag is set under queueMutex so that the writer cannot check its condition, miss the
        // change and then go to sleep after the notification has passed. WriteLoop returns only
        // once the queue is empty, so join waits for the remaining writes and their callbacks.
        std::lock_guard lock(queueMutex);
        stopping = true;
    }
    queueReady.notify_one();
    writer.join();
}

void Service::Impl::Log(LogLevel level, const std::string& line) const {
    try {
        options.Log(level, line);
    } catch (...) {
        // A failing log sink must not turn an answered request into a failed one.
    }
}

// Resolves a ticket to its player. The table is searched by the SHA-256 of the ticket, so the
// ticket itself is not part of the query. Lower-case digits fail the format test, as does a ticket
// of 63 characters, and neither costs a query.
std::string Service::Impl::PlayerForTicket(const std::string& ticket) {
    // Tickets are 64 hexadecimal digits; anything else is not looked up.
    const bool wellFormed =
        ticket.size() == 64 && ticket.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    if (!wellFormed) Refuse(ErrorCode::NotAuthenticated, "a valid session ticket is required; log in first");
    auto& statement = db->Prepare("SELECT player_id FROM sessions WHERE ticket_hash = ?1");
    statement.Bind(1, detail::Sha256Hex(ticket));
    if (!statement.Step())
        Refuse(ErrorCode::NotAuthenticated, "the session ticket is not valid; log in again");
    return statement.ColumnText(0);
}

// The two refusals differ on purpose in their code: one says that no secret is configured,
// whatever the caller sent, the other that the secret sent does not match.
void Service::Impl::CheckServerSecret(const std::string& secret) const {
    if (!options.Secret) {
        Refuse(ErrorCode::ServerSideUnavailable,
               "server-side operations are off: the service has no server secret");
    }
    if (!options.Secret->Matches(secret)) Refuse(ErrorCode::NotAuthorized, "the server secret is wrong");
}

// Takes the secret from the service's own options and not from the request, for callers that
// identify themselves with a session ticket. It therefore refuses when no secret is configured.
void Service::Impl::PresentSecret() const {
    if (!options.Secret) {
        Refuse(ErrorCode::ServerSideUnavailable,
               "server-side operations are off: the service has no server secret");
    }
    CheckServerSecret(options.Secret->Reveal());
}

void Service::Impl::RequirePlayer(const std::string& playerId) {
    auto& statement = db->Prepare("SELECT 1 FROM players WHERE id = ?1");
    statement.Bind(1, playerId);
    if (!statement.Step()) Refuse(ErrorCode::AccountNotFound, "no such player");
}

// The outcome the exception being handled stands for; called inside a catch block only.
Service::Impl::Outcome Service::Impl::FailureOutcome() {
    Outcome outcome;
    // These defaults stand for any failure that is not an OperationError. The caller gets this
    // general text, while the real reason goes into failure, which only the log shows.
    outcome.code = ErrorCode::InternalError;
    outcome.message = "the service could not complete the request; nothing was changed";
    try {
        // Rethrows the exception the caller is handling so that its type can be sorted in one
        // place. Without an active exception this statement would end the process.
        throw;
    } catch (const OperationError& e) {
        outcome.code = e.Code();
        outcome.failure = e.what();
        outcome.message = outcome.failure;
    } catch (const std::exception& e) {
        outcome.failure = e.what();
    } catch (...) {
        outcome.failure = "an unknown failure";
    }
    return outcome;
}

// Needs an open transaction and a current connection, since the ticket lookup already queries the
// database. The Call refers to the body inside pending instead of copying it, and pending stays
// unchanged, so the same request can be applied again after a rollback.
Json Service::Impl::Apply(const Pending& pending, std::string& player) {
    Call call{pending.body, {}, pending.gameServicesAccount};
    switch (pending.route->access) {
        case Access::Login:
            break;
        case Access::Session:
        case Access::Trusted:
            call.PlayerId = PlayerForTicket(pending.request.SessionTicket);
            break;
        case Access::Server:
            CheckServerSecret(pending.request.Secret);
            break;
    }
    // Stored before the operation runs so that the log can name the player even if it throws. It
    // is stored again afterwards because a login learns its player only while running.
    player = call.PlayerId;
    Json data = (this->*pending.route->operation)(call);
    player = call.PlayerId;
    return data;
}

Service::Impl::Outcome Service::Impl::CarryAlone(const Pending& pending) {
    for (int attempt = 1;; ++attempt) {
        // Lives outside the try block so that the handlers can still report the player, and starts
        // empty on each attempt.
        std::string player;
        try {
            detail::Transaction tx(*db);
            Outcome outcome;
            outcome.data = Apply(pending, player);
            outcome.player = player;
            // Statements are reset before the commit so that none is still open on a row when the
            // transaction ends.
            db->ResetAll();
            tx.Commit();
            return outcome;
        } catch (const detail::StorageError& e) {
            // The transaction has rolled back; no statement may keep its read open.
            db->ResetAll();
            // Another writer came between: nothing was kept, so the request is carried out again.
            if (e.Retryable() && attempt < MaxAttempts) continue;
            Outcome outcome = FailureOutcome();
            outcome.player = std::move(player);
            return outcome;
        } catch (...) {
            db->ResetAll();
            Outcome outcome = FailureOutcome();
            outcome.player = std::move(player);
            return outcome;
        }
    }
}

Service::Impl::Outcome Service::Impl::CarryRead(const Pending& pending) {
    // Without readers, reads and writes share one connection, so a read waits here until the
    // writer's current group is finished.
    if (readers.empty()) {
        std::lock_guard lock(mutex);
        const UseConnection use(*connection);
        return CarryAlone(pending);
    }
    // A free reader if there is one, starting from a different one each time; else wait for one.
    const std::size_t first = nextReader.fetch_add(1, std::memory_order_relaxed);
    // With four readers and a counter value of 6, the order tried is 2, 3, 0, 1. If all are busy,
    // the read waits for reader 2, so waiting reads are spread over the readers as well.
    for (std::size_t k = 0; k < readers.size(); ++k) {
        auto& reader = *readers[(first + k) % readers.size()];
        std::unique_lock lock(reader.mutex, std::try_to_lock);
        if (!lock.owns_lock()) continue;
        const UseConnection use(*reader.connection);
        return CarryAlone(pending);
    }
    auto& reader = *readers[first % readers.size()];
    std::lock_guard lock(reader.mutex);
    const UseConnection use(*reader.connection);
    return CarryAlone(pending);
}

// Each outcome ends up at the index of its request. The mutex is held to the end, including the
// one-by-one fallback, because CarryAlone expects its caller to hold it. Nothing is answered here,
// since an outcome may still be replaced until the commit has succeeded.
bool Service::Impl::CarryGroup(const std::vector<Pending>& group, std::vector<Outcome>& outcomes) {
    // The vector is reused between groups and its old elements have been moved from, so each slot
    // starts fresh.
    outcomes.assign(group.size(), Outcome{});
    std::lock_guard lock(mutex);
    const UseConnection use(*connection);
    if (group.size() == 1) {
        outcomes[0] = CarryAlone(group[0]);
        return true;
    }
    try {
        detail::Transaction tx(*db);
        // The savepoint marks the state to which one failed request is undone. If the second of
        // three writes is refused, only its changes are rolled back, and the commit keeps the
        // first and the third.
        db->Savepoint();
        for (std::size_t i = 0; i < group.size(); ++i) {
            std::string player;
            try {
                outcomes[i].data = Apply(group[i], player);
                outcomes[i].player = player;
                db->ResetAll();
            } catch (const detail::StorageError& e) {
                // Another writer came between: the whole transaction has to go.
                if (e.Retryable()) throw;
                db->ResetAll();
                outcomes[i] = FailureOutcome();
                outcomes[i].player = std::move(player);
                if (!db->InTransaction()) throw;
                db->RollbackToSavepoint();
            } catch (...) {
                db->ResetAll();
                outcomes[i] = FailureOutcome();
                outcomes[i].player = std::move(player);
                // Some failures end the whole transaction: then nothing of the group stands.
                if (!db->InTransaction()) throw;
                db->RollbackToSavepoint();
            }
            // The next write gets a savepoint of its own.
            if (i + 1 < group.size()) {
                db->ReleaseAndSavepoint();
            } else {
                db->ReleaseSavepoint();
            }
        }
        tx.Commit();
        return true;
    } catch (...) {
        db->ResetAll();
    }
    // Nothing of the group was kept: each request again, in a transaction of its own, as if it had
    // come alone.
    for (std::size_t i = 0; i < group.size(); ++i)
        outcomes[i] = CarryAlone(group[i]);
    return false;
}

// Logs first and answers second. Building the response and calling done are in separate try
// blocks, so a failure while building or logging changes the answer but does not prevent it.
void Service::Impl::Finish(Pending& pending, Outcome outcome) {
    WireResponse response;
    try {
        if (outcome.code == ErrorCode::None) {
            response = WireResponse{200, detail::Dump(Json{{"data", std::move(outcome.data)}})};
        } else {
            response = Refusal(outcome.code, outcome.message);
        }
        // Counted from the start of Submit, so for a write it includes the time spent in the queue
        // and in the group's transaction, not just its own work.
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - pending.started)
                                .count();
        // The operation name is logged only when it is one of ours: the text comes from the caller.
        const bool known = pending.route != nullptr;
        std::string line =
            "backend: " + (known ? pending.request.Operation : std::string("(unknown operation)"));
        if (!outcome.player.empty()) line += " player " + outcome.player;
        if (outcome.code == ErrorCode::None) {
            line += " ok";
        } else {
            line += std::string(" refused ") + std::string(ErrorName(outcome.code)) + " (" +
                    std::to_string(static_cast<int>(outcome.code)) + "): " + outcome.failure;
        }
        line += " in " + std::to_string(micros) + " us";
        // Refusals are a normal result and are logged as Info; only an internal error is raised to
        // Error.
        Log(outcome.code == ErrorCode::InternalError ? LogLevel::Error : LogLevel::Info, line);
    } catch (...) {
        // Only an allocation failure gets here; answer without touching anything else.
        response =
            WireResponse{500, R"({"error":{"code":1500,"name":"InternalError","message":"out of memory"}})"};
    }
    try {
        pending.done(std::move(response));
    } catch (...) {
        // The caller's own fault; the other requests are still answered.
    }
}

// Runs on the caller's thread. Refusals and reads are answered there before this returns; an
// accepted write is answered later on the writer thread, so its callback must not block waiting
// for another write.
void Service::Impl::Submit(WireRequest request, Done done) {
    Pending pending;
    pending.started = std::chrono::steady_clock::now();
    // Set before the try block so that the handler below always has a callback to answer through.
    pending.done = std::move(done);
    try {
        pending.request = std::move(request);
        const auto& wire = pending.request;
        // Tested before parsing, so an oversized body costs no parsing work.
        if (wire.Body.size() > options.MaxRequestBytes) {
            Refuse(ErrorCode::RequestTooLarge,
                   "the request body is larger than " + std::to_string(options.MaxRequestBytes) + " bytes");
        }
        const auto route = routes.find(wire.Operation);
        if (route == routes.end()) Refuse(ErrorCode::UnknownOperation, "no such operation");
        // The pointer stays good while the request waits in the queue, because routes is not
        // changed after construction.
        pending.route = &route->second;
        pending.body = detail::ParseBody(wire.Body);

        // The verifier may take its time; it runs before the lock so that it holds up nobody.
        if (wire.Operation == ops::LoginWithGameServices) {
            const auto requestedTitle =
                detail::RequireString(pending.body, "TitleId", detail::limits::TitleId);
            const auto code = detail::RequireString(pending.body, "ServerAuthCode", detail::limits::AuthCode);
            if (requestedTitle != titleId)
                Refuse(ErrorCode::InvalidTitleId, "the title id is not this service's");
            if (!options.AuthCodeVerifier) {
                Refuse(ErrorCode::GameServicesLoginUnavailable,
                       "game-services login is not available: no auth-code verifier is configured");
            }
            auto account = options.AuthCodeVerifier->Verify(requestedTitle, code);
            // No account, an empty one and one that is too long all get the same refusal, so the
            // login operation receives only a non-empty id within the limit.
            if (!account || account->empty() || account->size() > detail::limits::ExternalId) {
                Refuse(ErrorCode::InvalidAuthCode, "the game-services auth code was not accepted");
            }
            pending.gameServicesAccount = *account;
        }

        if (pending.route->writes) {
            pending.request.Body.clear();  // parsed already
            std::unique_lock lock(queueMutex);
            // Only writes still in the queue count towards the limit, not the group the writer has
            // already taken. The lock is released before refusing, so the answer and its callback
            // do not hold up the queue.
            if (queue.size() >= options.MaxQueuedWrites) {
                lock.unlock();
                Refuse(ErrorCode::ServerBusy,
                       "the service holds as many writes waiting as it may; try again shortly");
            }
            queue.push_back(std::move(pending));
            lock.unlock();
            queueReady.notify_one();
            return;
        }
    } catch (...) {
        return Finish(pending, FailureOutcome());
    }
    Finish(pending, CarryRead(pending));
}

// The only consumer of the queue. Each round waits, takes a group, carries it out and only then
// answers, so a caller that sees success knows its write has been committed.
void Service::Impl::WriteLoop() {
    using Clock = std::chrono::steady_clock;
    std::vector<Pending> group;
    std::vector<Outcome> outcomes;
    // Room for the largest group up front: taking a group allocates nothing.
    group.reserve(MaxGroup);
    outcomes.reserve(MaxGroup);
    std::size_t lastGroup = 0;
    Clock::duration lastCommit{};
    for (;;) {
        group.clear();
        {
            std::unique_lock lock(queueMutex);
            // The callers just answered are likely on their way back with their next writes, and
            // those that came during the commit wait already: the next group is taken once all of
            // them wait, or after a short linger (no longer than the last commit took, so that
            // waiting never costs more than the commit it may save), whichever comes first. A lone
            // caller, whom nobody joined, never lingers.
            const std::size_t expected = std::min(lastGroup + queue.size(), MaxGroup);
            if (expected > 1) {
                const auto linger = std::min<Clock::duration>(lastCommit, MaxLinger);
                queueReady.wait_until(lock, Clock::now() + linger,
                                      [&] { return stopping || queue.size() >= expected; });
            }
            // Still needed after the linger, which can time out with the queue empty.
            queueReady.wait(lock, [this] { return stopping || !queue.empty(); });
            // Tests the queue and not the flag, so a stop with 300 writes waiting still carries
            // out a group of 256 and then one of 44 before the thread ends.
            if (queue.empty()) return;  // stopping, and every write answered
            const auto count = std::min(queue.size(), MaxGroup);
            const auto end = queue.begin() + static_cast<std::ptrdiff_t>(count);
            group.assign(std::make_move_iterator(queue.begin()), std::make_move_iterator(end));
            // Removes the slots whose contents were just moved into the group. The lock ends with
            // this block, so new writes can queue up during the commit.
            queue.erase(queue.begin(), end);
        }
        const auto started = Clock::now();
        const bool together = CarryGroup(group, outcomes);
        // Covers the whole of CarryGroup, including any wait for the mutex and a one-by-one
        // fallback, and sets the upper bound for the next linger.
        lastCommit = Clock::now() - started;
        lastGroup = group.size();
        if (group.size() > 1) {
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(lastCommit).count();
            Log(LogLevel::Debug, "backend: " + std::to_string(group.size()) + " writes " +
                                     (together ? "committed in one transaction" : "carried out one by one") +
                                     " in " + std::to_string(micros) + " us");
        }
        // The database mutex is free again by now, so callbacks do not hold up reads. They do run
        // one after another on this thread, so a slow one delays the next group.
        for (std::size_t i = 0; i < group.size(); ++i)
            Finish(group[i], std::move(outcomes[i]));
    }
}

Service::Service(ServiceOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

// Defined here because destroying the unique_ptr needs the complete Impl type.
Service::~Service() = default;

// Waits for the answer that Submit delivers through its callback. Called from a write's callback
// with another write it would never return, since the writer thread would be waiting for itself.
WireResponse Service::Handle(const WireRequest& request) {
    try {
        // Shared with the answer's callback, which may still be returning when this thread wakes.
        auto answer = std::make_shared<std::promise<WireResponse>>();
        auto future = answer->get_future();
        // A promise cannot be copied but std::function needs a copyable callable, so the lambda
        // holds a shared pointer to it.
        _impl->Submit(request, [answer](WireResponse response) { answer->set_value(std::move(response)); });
        return future.get();
    } catch (...) {
        // Only an allocation failure gets here; answer without touching anything else.
        return WireResponse{500,
                            R"({"error":{"code":1500,"name":"InternalError","message":"out of memory"}})"};
    }
}

void Service::Submit(WireRequest request, std::function<void(WireResponse)> done) {
    _impl->Submit(std::move(request), std::move(done));
}

const std::string& Service::TitleId() const {
    return _impl->titleId;
}

// Empty when a database URL is configured, since there is then no local file to point to.
std::filesystem::path Service::DatabasePath() const {
    if (!_impl->options.DatabaseUrl.empty()) return {};
    return _impl->options.DataFolder / DatabaseFileName;
}

const std::string& Service::DatabaseName() const {
    return _impl->connection->Name();
}

}  // namespace platform::backend
