#include "platform/backend/Service.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <iterator>

#include "Seed.h"
#include "ServiceImpl.h"
#include "platform/backend/Operations.h"

namespace platform::backend {

using detail::Json;
using detail::OperationError;
using detail::Refuse;

namespace {

// Each entry takes the schema from the version before it to its own number (index + 1).
const char* const Migrations[] = {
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
constexpr int MigrationCount = static_cast<int>(sizeof Migrations / sizeof Migrations[0]);
static_assert(MigrationCount == Service::SchemaVersion, "every schema version needs its migration");

std::string ErrorBody(ErrorCode code, const std::string& message) {
    Json body = {
        {"error", {{"code", static_cast<int>(code)}, {"name", ErrorName(code)}, {"message", message}}}};
    return detail::Dump(body);
}

WireResponse Refusal(ErrorCode code, const std::string& message) {
    return WireResponse{HttpStatusFor(code), ErrorBody(code, message)};
}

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

Service::Impl::Impl(ServiceOptions opts) : options(std::move(opts)) {
    if (!options.Log) options.Log = DefaultLog;
    std::error_code ec;
    std::filesystem::create_directories(options.DataFolder, ec);
    if (ec) {
        throw ServiceStartError("cannot create the data folder " + options.DataFolder.string() + ": " +
                                ec.message());
    }
    const auto file = options.DataFolder / DatabaseFileName;
    try {
        db = std::make_unique<detail::Database>(file);
        constexpr int BusyTimeoutMs = 5000;
        db->Exec("PRAGMA busy_timeout = " + std::to_string(BusyTimeoutMs));
        // Reading the schema version is the first real read: a file that is not a database fails here.
        db->ScalarInt("PRAGMA user_version");
        // Another service making the same new file at this moment holds it.
        db->ExecWaitingWhileBusy("PRAGMA journal_mode = WAL", BusyTimeoutMs);
        db->Exec("PRAGMA synchronous = FULL");
        db->Exec("PRAGMA foreign_keys = ON");
        if (db->ReadOnly()) {
            throw ServiceStartError("the database " + file.string() +
                                    " is read-only: the service needs to write it");
        }
        {
            // Damaged pages past the first still open and answer the first reads; they are found here,
            // at the start, and not by some player's request halfway through a run.
            auto& check = db->Prepare("PRAGMA quick_check(1)");
            std::string verdict = check.Step() ? check.ColumnText(0) : "no answer to the check";
            db->ResetAll();
            if (verdict != "ok") {
                // The check's findings come as lines; the error is one.
                for (auto& c : verdict)
                    if (c == '\n' || c == '\r') c = ' ';
                throw ServiceStartError("the database " + file.string() + " is damaged (" + verdict + ")");
            }
        }
        // The version is read again under the write lock, and the schema made in the same
        // transaction: a second service opening the same new file at the same moment waits here, then
        // finds the schema made instead of making it twice.
        detail::Transaction tx(*db);
        const auto version = db->ScalarInt("PRAGMA user_version");
        if (version > SchemaVersion) {
            throw ServiceStartError("the database " + file.string() + " has schema version " +
                                    std::to_string(version) + ", newer than this service's " +
                                    std::to_string(SchemaVersion));
        }
        if (version < SchemaVersion) {
            // A fault in the seed rolls the transaction back, leaving the database untouched.
            std::optional<detail::SeedContent> seed;
            if (version == 0) seed = detail::LoadSeedContent(options.ContentFolder);
            for (auto v = version; v < SchemaVersion; ++v)
                db->Exec(Migrations[v]);
            if (seed) detail::WriteSeed(*db, *seed);
            db->Exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
            db->ResetAll();
            tx.Commit();
            Log(LogLevel::Info, "backend: database " + file.string() + " at schema version " +
                                    std::to_string(SchemaVersion) +
                                    (seed ? ", seeded from " + options.ContentFolder.string() : ""));
        } else {
            db->ResetAll();
            tx.Commit();
        }
        auto& statement = db->Prepare("SELECT value FROM meta WHERE key = 'title_id'");
        if (!statement.Step()) throw ServiceStartError("the database " + file.string() + " has no title id");
        titleId = statement.ColumnText(0);
        db->ResetAll();
    } catch (const detail::SqliteError& e) {
        throw ServiceStartError("cannot open the database " + file.string() + ": " + e.what());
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
    writer = std::thread([this] { WriteLoop(); });
}

Service::Impl::~Impl() {
    // The writes still waiting are carried out and answered first.
    {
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

void Service::Impl::CheckServerSecret(const std::string& secret) const {
    if (!options.Secret) {
        Refuse(ErrorCode::ServerSideUnavailable,
               "server-side operations are off: the service has no server secret");
    }
    if (!options.Secret->Matches(secret)) Refuse(ErrorCode::NotAuthorized, "the server secret is wrong");
}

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
    outcome.code = ErrorCode::InternalError;
    outcome.message = "the service could not complete the request; nothing was changed";
    try {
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
    player = call.PlayerId;
    Json data = (this->*pending.route->operation)(call);
    player = call.PlayerId;
    return data;
}

Service::Impl::Outcome Service::Impl::CarryAlone(const Pending& pending) {
    std::string player;
    try {
        detail::Transaction tx(*db);
        Outcome outcome;
        outcome.data = Apply(pending, player);
        outcome.player = player;
        db->ResetAll();
        tx.Commit();
        return outcome;
    } catch (...) {
        // The transaction has rolled back; no statement may keep its read open.
        db->ResetAll();
        Outcome outcome = FailureOutcome();
        outcome.player = std::move(player);
        return outcome;
    }
}

bool Service::Impl::CarryGroup(const std::vector<Pending>& group, std::vector<Outcome>& outcomes) {
    outcomes.assign(group.size(), Outcome{});
    std::lock_guard lock(mutex);
    if (group.size() == 1) {
        outcomes[0] = CarryAlone(group[0]);
        return true;
    }
    try {
        detail::Transaction tx(*db);
        for (std::size_t i = 0; i < group.size(); ++i) {
            db->Prepare("SAVEPOINT request").Run();
            std::string player;
            try {
                outcomes[i].data = Apply(group[i], player);
                outcomes[i].player = player;
                db->ResetAll();
                db->Prepare("RELEASE request").Run();
            } catch (...) {
                db->ResetAll();
                outcomes[i] = FailureOutcome();
                outcomes[i].player = std::move(player);
                // Some failures end the whole transaction: then nothing of the group stands.
                if (!db->InTransaction()) throw;
                db->Prepare("ROLLBACK TO request").Run();
                db->Prepare("RELEASE request").Run();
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

void Service::Impl::Finish(Pending& pending, Outcome outcome) {
    WireResponse response;
    try {
        if (outcome.code == ErrorCode::None) {
            response = WireResponse{200, detail::Dump(Json{{"data", std::move(outcome.data)}})};
        } else {
            response = Refusal(outcome.code, outcome.message);
        }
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

void Service::Impl::Submit(WireRequest request, Done done) {
    Pending pending;
    pending.started = std::chrono::steady_clock::now();
    pending.done = std::move(done);
    try {
        pending.request = std::move(request);
        const auto& wire = pending.request;
        if (wire.Body.size() > options.MaxRequestBytes) {
            Refuse(ErrorCode::RequestTooLarge,
                   "the request body is larger than " + std::to_string(options.MaxRequestBytes) + " bytes");
        }
        const auto route = routes.find(wire.Operation);
        if (route == routes.end()) Refuse(ErrorCode::UnknownOperation, "no such operation");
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
            if (!account || account->empty() || account->size() > detail::limits::ExternalId) {
                Refuse(ErrorCode::InvalidAuthCode, "the game-services auth code was not accepted");
            }
            pending.gameServicesAccount = *account;
        }

        if (pending.route->writes) {
            pending.request.Body.clear();  // parsed already
            std::unique_lock lock(queueMutex);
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
    Outcome outcome;
    {
        std::lock_guard lock(mutex);
        outcome = CarryAlone(pending);
    }
    Finish(pending, std::move(outcome));
}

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
            queueReady.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;  // stopping, and every write answered
            const auto count = std::min(queue.size(), MaxGroup);
            const auto end = queue.begin() + static_cast<std::ptrdiff_t>(count);
            group.assign(std::make_move_iterator(queue.begin()), std::make_move_iterator(end));
            queue.erase(queue.begin(), end);
        }
        const auto started = Clock::now();
        const bool together = CarryGroup(group, outcomes);
        lastCommit = Clock::now() - started;
        lastGroup = group.size();
        if (group.size() > 1) {
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(lastCommit).count();
            Log(LogLevel::Debug, "backend: " + std::to_string(group.size()) + " writes " +
                                     (together ? "committed in one transaction" : "carried out one by one") +
                                     " in " + std::to_string(micros) + " us");
        }
        for (std::size_t i = 0; i < group.size(); ++i)
            Finish(group[i], std::move(outcomes[i]));
    }
}

Service::Service(ServiceOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

Service::~Service() = default;

WireResponse Service::Handle(const WireRequest& request) {
    try {
        // Shared with the answer's callback, which may still be returning when this thread wakes.
        auto answer = std::make_shared<std::promise<WireResponse>>();
        auto future = answer->get_future();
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

std::filesystem::path Service::DatabasePath() const {
    return _impl->options.DataFolder / DatabaseFileName;
}

}  // namespace platform::backend
