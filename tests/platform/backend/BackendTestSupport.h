/*
 * Starts a complete backend for a test from a pair of transport and storage engine, and turns raw
 * requests into parsed answers. Harness builds the service first, then the HTTP server if one is
 * needed, then the transport, because each refers to the one before; teardown goes the other way.
 * The temporary folder, the database and the captured log belong to the harness and not to the
 * service, so they survive Restart. Send and LoginDevice work on any transport, whether it comes
 * from a harness or from the test itself.
 */
#pragma once

// A backend service in a temporary folder (SQLite) or on a database of its own on the test binary's
// PostgreSQL server, reached through the transport under test, and the small helpers the backend
// tests share.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PostgresServer.h"
#include "common/TempDir.h"
#include "platform/backend/ErrorCode.h"
#include "platform/backend/HttpServer.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/InProcessTransport.h"
#include "platform/backend/Operations.h"
#include "platform/backend/Service.h"

namespace platform::backend::testing {

namespace be = platform::backend;
using Json = nlohmann::json;
using corvel::testing::TempDir;

// Handed to the service unless withSecret is off; a test passes the same value to Send to be
// recognised.
inline constexpr const char* TestSecret = "test-secret-value-0123456789";

enum class TransportKind { InProcess, Http };

inline std::string KindName(const ::testing::TestParamInfo<TransportKind>& info) {
    return info.param == TransportKind::InProcess ? "InProcess" : "Http";
}

enum class Engine { Sqlite, Postgres };

// A transport and a storage engine: the service tests run on every pair.
struct Backend {
    TransportKind transport = TransportKind::InProcess;
    Engine engine = Engine::Sqlite;
};

inline const auto EveryBackend = ::testing::Values(
    Backend{TransportKind::InProcess, Engine::Sqlite}, Backend{TransportKind::Http, Engine::Sqlite},
    Backend{TransportKind::InProcess, Engine::Postgres}, Backend{TransportKind::Http, Engine::Postgres});

// Builds the test's suffix without separators, for example HttpPostgres, as GoogleTest allows only
// letters, digits and underscores there.
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return std::string(info.param.transport == TransportKind::InProcess ? "InProcess" : "Http") +
           (info.param.engine == Engine::Sqlite ? "Sqlite" : "Postgres");
}

// Every log line the service wrote, for tests that look for what must never be logged.
class LogCapture {
public:
    // The returned function holds a pointer to this object, so the capture must outlive the
    // service that logs through it. The lock lets lines arrive from several threads.
    be::LogSink Sink() {
        return [this](be::LogLevel, const std::string& line) {
            std::lock_guard lock(_mutex);
            _text += line;
            _text += '\n';
        };
    }
    // Returns a copy made under the lock, so lines logged later do not alter what the caller is
    // examining.
    std::string Text() const {
        std::lock_guard lock(_mutex);
        return _text;
    }

private:
    mutable std::mutex _mutex;
    std::string _text;
};

struct HarnessOptions {
    // When false, the service is started with no Secret set at all, not with an empty one.
    bool withSecret = true;
    std::shared_ptr<be::IAuthCodeVerifier> verifier;
};

class Harness {
public:
    explicit Harness(TransportKind kind, HarnessOptions options = {})
        : Harness(Backend{kind, Engine::Sqlite}, std::move(options)) {}

    explicit Harness(Backend backend, HarnessOptions options = {})
        : _kind(backend.transport), _options(std::move(options)) {
        // The database must exist before Start, because Options passes its URL to the service. On
        // SQLite both strings stay empty, which is also how the destructor knows that there is
        // nothing to drop.
        if (backend.engine == Engine::Postgres) {
            auto& server = corvel::testing::PostgresServer::Shared();
            _database = server.NewDatabase();
            _databaseUrl = server.Url(_database);
        }
        Start();
    }

    // Users go before what they use. The database comes last, since PostgreSQL by default refuses
    // to drop one that still has connections.
    ~Harness() {
        _transport.reset();
        _server.reset();
        _service.reset();
        if (!_database.empty()) corvel::testing::PostgresServer::Shared().DropDatabase(_database);
    }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Called anew for each Start with the same folder and URL, which is why a restarted service
    // finds the data of the one before it.
    be::ServiceOptions Options() {
        be::ServiceOptions o;
        o.DataFolder = _dir / "data";
        o.DatabaseUrl = _databaseUrl;
        o.ContentFolder = CORVEL_BACKEND_CONTENT_DIR;
        if (_options.withSecret) o.Secret = be::ServerSecret::FromValue(TestSecret);
        o.AuthCodeVerifier = _options.verifier;
        o.Log = _log.Sink();
        return o;
    }

    void Start() {
        _service = std::make_unique<be::Service>(Options());
        if (_kind == TransportKind::Http) {
            _server = std::make_unique<be::HttpServer>(*_service);
            // The port is known only once the server has started, and NewTransport needs it.
            _port = _server->Start();
        }
        _transport = NewTransport();
    }

    // Closes and reopens the service on the same folder (a restart of the process).
    void Restart() {
        // Transports handed out earlier by NewTransport are not renewed: an in-process one refers
        // to the service destroyed here, so it must not be used after a restart.
        _transport.reset();
        _server.reset();
        _service.reset();
        Start();
    }

    // Another connection to the same service, as a second game process would have.
    std::unique_ptr<be::ITransport> NewTransport() {
        if (_kind == TransportKind::Http) return std::make_unique<be::HttpTransport>(_port);
        return std::make_unique<be::InProcessTransport>(*_service);
    }

    // The reference is good until Restart, which replaces the transport.
    be::ITransport& Transport() { return *_transport; }
    be::Service& Service() { return *_service; }
    const LogCapture& Log() const { return _log; }
    const TempDir& Dir() const { return _dir; }
    // The PostgreSQL database's URL; empty on SQLite.
    const std::string& DatabaseUrl() const { return _databaseUrl; }

private:
    TransportKind _kind;
    HarnessOptions _options;
    TempDir _dir{"corvel-backend"};
    std::string _database;  // on PostgreSQL
    std::string _databaseUrl;
    LogCapture _log;
    std::unique_ptr<be::Service> _service;
    std::unique_ptr<be::HttpServer> _server;
    std::unique_ptr<be::ITransport> _transport;
    int _port = 0;
};

// One raw request; the answer's body parsed.
struct Answer {
    int status = 0;
    Json body;
    // Gives 0 when the body holds no error, including a body that could not be parsed.
    int Code() const { return body.contains("error") ? body["error"]["code"].get<int>() : 0; }
    // Throws if there is no data, so check Ok first.
    const Json& Data() const { return body.at("data"); }
    bool Ok() const { return status == 200 && body.contains("data"); }
};

inline Answer Send(be::ITransport& transport, const std::string& operation, const std::string& body,
                   const std::string& ticket = {}, const std::string& secret = {}) {
    const auto response = transport.Send(be::WireRequest{operation, ticket, secret, body});
    Answer answer;
    answer.status = response.Status;
    // With exceptions turned off, unreadable text yields a discarded value; Ok is then false and
    // the test can still look at the status.
    answer.body = Json::parse(response.Body, nullptr, false);
    return answer;
}

inline Answer Send(be::ITransport& transport, const std::string& operation, const Json& body,
                   const std::string& ticket = {}, const std::string& secret = {}) {
    return Send(transport, operation, body.dump(), ticket, secret);
}

struct Session {
    std::string playerId;
    std::string ticket;
};

inline Session LoginDevice(be::ITransport& transport, const std::string& deviceId) {
    const auto answer = Send(transport, be::ops::LoginWithDeviceId,
                             Json{{"AndroidDeviceId", deviceId}, {"CreateAccount", true}});
    EXPECT_TRUE(answer.Ok()) << answer.body.dump();
    // The failure is already recorded above; the empty session lets the caller go on without
    // reading data that is not there.
    if (!answer.Ok()) return {};
    return Session{answer.Data()["PlayerId"].get<std::string>(),
                   answer.Data()["SessionTicket"].get<std::string>()};
}

// Makes the enum comparable with the plain number from Answer::Code.
inline int Code(be::ErrorCode code) {
    return static_cast<int>(code);
}

}  // namespace platform::backend::testing
