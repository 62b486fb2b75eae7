#pragma once

// A backend service in a temporary folder, reached through the transport under test, and the
// small helpers the backend tests share.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

inline constexpr const char* TestSecret = "test-secret-value-0123456789";

enum class TransportKind { InProcess, Http };

inline std::string KindName(const ::testing::TestParamInfo<TransportKind>& info) {
    return info.param == TransportKind::InProcess ? "InProcess" : "Http";
}

// Every log line the service wrote, for tests that look for what must never be logged.
class LogCapture {
public:
    be::LogSink Sink() {
        return [this](be::LogLevel, const std::string& line) {
            std::lock_guard lock(_mutex);
            _text += line;
            _text += '\n';
        };
    }
    std::string Text() const {
        std::lock_guard lock(_mutex);
        return _text;
    }

private:
    mutable std::mutex _mutex;
    std::string _text;
};

struct HarnessOptions {
    bool withSecret = true;
    std::shared_ptr<be::IAuthCodeVerifier> verifier;
};

class Harness {
public:
    explicit Harness(TransportKind kind, HarnessOptions options = {})
        : _kind(kind), _options(std::move(options)) {
        Start();
    }

    be::ServiceOptions Options() {
        be::ServiceOptions o;
        o.DataFolder = _dir / "data";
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
            _port = _server->Start();
        }
        _transport = NewTransport();
    }

    // Closes and reopens the service on the same folder (a restart of the process).
    void Restart() {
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

    be::ITransport& Transport() { return *_transport; }
    be::Service& Service() { return *_service; }
    const LogCapture& Log() const { return _log; }
    const TempDir& Dir() const { return _dir; }

private:
    TransportKind _kind;
    HarnessOptions _options;
    TempDir _dir{"corvel-backend"};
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
    int Code() const { return body.contains("error") ? body["error"]["code"].get<int>() : 0; }
    const Json& Data() const { return body.at("data"); }
    bool Ok() const { return status == 200 && body.contains("data"); }
};

inline Answer Send(be::ITransport& transport, const std::string& operation, const std::string& body,
                   const std::string& ticket = {}, const std::string& secret = {}) {
    const auto response = transport.Send(be::WireRequest{operation, ticket, secret, body});
    Answer answer;
    answer.status = response.Status;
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
    if (!answer.Ok()) return {};
    return Session{answer.Data()["PlayerId"].get<std::string>(),
                   answer.Data()["SessionTicket"].get<std::string>()};
}

inline int Code(be::ErrorCode code) {
    return static_cast<int>(code);
}

}  // namespace platform::backend::testing
