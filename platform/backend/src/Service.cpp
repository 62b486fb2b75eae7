#include "platform/backend/Service.h"

#include <spdlog/spdlog.h>

#include <chrono>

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

    routes = {
        {ops::LoginWithDeviceId, {Access::Login, &Impl::LoginWithDeviceId}},
        {ops::LoginWithCustomId, {Access::Login, &Impl::LoginWithCustomId}},
        {ops::LoginWithGameServices, {Access::Login, &Impl::LoginWithGameServices}},
        {ops::GetTitleData, {Access::Session, &Impl::GetTitleData}},
        {ops::GetPlayerData, {Access::Session, &Impl::GetPlayerData}},
        {ops::UpdatePlayerData, {Access::Session, &Impl::UpdatePlayerData}},
        {ops::GetCatalog, {Access::Session, &Impl::GetCatalog}},
        {ops::GetInventory, {Access::Session, &Impl::GetInventory}},
        {ops::AddCurrency, {Access::Session, &Impl::AddCurrency}},
        {ops::SubtractCurrency, {Access::Session, &Impl::SubtractCurrency}},
        {ops::GetLeaderboard, {Access::Session, &Impl::GetLeaderboard}},
        {ops::GetLeaderboardAroundPlayer, {Access::Session, &Impl::GetLeaderboardAroundPlayer}},
        {ops::UpdateStatistic, {Access::Session, &Impl::UpdateStatistic}},
        {ops::TrustedGrantItems, {Access::Trusted, &Impl::TrustedGrantItems}},
        {ops::TrustedRevokeItems, {Access::Trusted, &Impl::TrustedRevokeItems}},
        {ops::TrustedGetPlayerInventory, {Access::Trusted, &Impl::TrustedGetPlayerInventory}},
        {ops::TrustedUpdateItemData, {Access::Trusted, &Impl::TrustedUpdateItemData}},
        {ops::ServerGrantItems, {Access::Server, &Impl::ServerGrantItems}},
        {ops::ServerRevokeItems, {Access::Server, &Impl::ServerRevokeItems}},
        {ops::ServerGetPlayerInventory, {Access::Server, &Impl::ServerGetPlayerInventory}},
        {ops::ServerUpdateItemData, {Access::Server, &Impl::ServerUpdateItemData}},
    };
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

WireResponse Service::Impl::Handle(const WireRequest& request) {
    const auto started = std::chrono::steady_clock::now();
    std::string player;
    WireResponse response;
    ErrorCode outcome = ErrorCode::None;
    std::string failure;
    try {
        if (request.Body.size() > options.MaxRequestBytes) {
            Refuse(ErrorCode::RequestTooLarge,
                   "the request body is larger than " + std::to_string(options.MaxRequestBytes) + " bytes");
        }
        const auto route = routes.find(request.Operation);
        if (route == routes.end()) Refuse(ErrorCode::UnknownOperation, "no such operation");
        const Json body = detail::ParseBody(request.Body);
        Call call{body, {}, {}};

        // The verifier may take its time; it runs before the lock so that it holds up nobody.
        if (request.Operation == ops::LoginWithGameServices) {
            const auto requestedTitle = detail::RequireString(body, "TitleId", detail::limits::TitleId);
            const auto code = detail::RequireString(body, "ServerAuthCode", detail::limits::AuthCode);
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
            call.GameServicesAccount = *account;
        }

        Json data;
        {
            std::lock_guard lock(mutex);
            try {
                detail::Transaction tx(*db);
                switch (route->second.access) {
                    case Access::Login:
                        break;
                    case Access::Session:
                    case Access::Trusted:
                        call.PlayerId = PlayerForTicket(request.SessionTicket);
                        break;
                    case Access::Server:
                        CheckServerSecret(request.Secret);
                        break;
                }
                player = call.PlayerId;
                data = (this->*route->second.operation)(call);
                player = call.PlayerId;
                db->ResetAll();
                tx.Commit();
            } catch (...) {
                // The transaction has rolled back; no statement may keep its read open.
                db->ResetAll();
                throw;
            }
        }
        response = WireResponse{200, detail::Dump(Json{{"data", std::move(data)}})};
    } catch (const OperationError& e) {
        outcome = e.Code();
        failure = e.what();
        response = Refusal(outcome, failure);
    } catch (const detail::SqliteError& e) {
        outcome = ErrorCode::InternalError;
        failure = e.what();
        response = Refusal(outcome, "the service could not complete the request; nothing was changed");
    } catch (const std::exception& e) {
        outcome = ErrorCode::InternalError;
        failure = e.what();
        response = Refusal(outcome, "the service could not complete the request; nothing was changed");
    }

    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count();
    // The operation name is logged only when it is one of ours: the text comes from the caller.
    const bool known = routes.count(request.Operation) != 0;
    std::string line = "backend: " + (known ? request.Operation : std::string("(unknown operation)"));
    if (!player.empty()) line += " player " + player;
    if (outcome == ErrorCode::None) {
        line += " ok";
    } else {
        line += std::string(" refused ") + std::string(ErrorName(outcome)) + " (" +
                std::to_string(static_cast<int>(outcome)) + "): " + failure;
    }
    line += " in " + std::to_string(micros) + " us";
    Log(outcome == ErrorCode::InternalError ? LogLevel::Error : LogLevel::Info, line);
    return response;
}

Service::Service(ServiceOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

Service::~Service() = default;

WireResponse Service::Handle(const WireRequest& request) {
    try {
        return _impl->Handle(request);
    } catch (...) {
        // Only an allocation failure gets here; answer without touching anything else.
        return WireResponse{500,
                            R"({"error":{"code":1500,"name":"InternalError","message":"out of memory"}})"};
    }
}

const std::string& Service::TitleId() const {
    return _impl->titleId;
}

std::filesystem::path Service::DatabasePath() const {
    return _impl->options.DataFolder / DatabaseFileName;
}

}  // namespace platform::backend
