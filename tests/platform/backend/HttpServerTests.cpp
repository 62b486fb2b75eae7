// The HTTP server seen from the socket: exact bytes in, exact answers out. Framing it must refuse,
// keep-alive, time limits, and clients that are slow or silent. Real loopback sockets; every wait
// is a poll with a bounded deadline.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "BackendTestSupport.h"

namespace platform::backend::testing {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using be::ErrorCode;
using Clock = std::chrono::steady_clock;
namespace ops = be::ops;

struct RawResponse {
    int status = 0;
    std::string head;  // status line and headers
    Json body;
    bool Closes() const { return head.find("Connection: close") != std::string::npos; }
    int Code() const { return body.contains("error") ? body["error"]["code"].get<int>() : 0; }
};

// One client connection on which the test writes exactly the bytes it means.
class RawConnection {
public:
    explicit RawConnection(int port) {
        _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (_fd < 0 || ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ADD_FAILURE() << "cannot connect to port " << port << ": " << std::strerror(errno);
        }
    }
    ~RawConnection() {
        if (_fd >= 0) ::close(_fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False once the server has closed the connection.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // The next answer, read within `limit`; nullopt when the connection closes or time runs out.
    std::optional<RawResponse> Read(std::chrono::milliseconds limit = 5000ms) {
        const auto deadline = Clock::now() + limit;
        for (;;) {
            const auto headEnd = _pending.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                RawResponse response;
                response.head = _pending.substr(0, headEnd);
                response.status = std::stoi(response.head.substr(9, 3));
                std::size_t length = 0;
                const auto at = response.head.find("Content-Length: ");
                if (at != std::string::npos) length = std::stoul(response.head.substr(at + 16));
                if (_pending.size() >= headEnd + 4 + length) {
                    response.body = Json::parse(_pending.substr(headEnd + 4, length), nullptr, false);
                    _pending.erase(0, headEnd + 4 + length);
                    return response;
                }
            }
            if (!Receive(deadline)) return std::nullopt;
        }
    }

    // True when the server closes the connection within `limit`; what arrives first is kept.
    bool WaitClosed(std::chrono::milliseconds limit) {
        const auto deadline = Clock::now() + limit;
        while (Receive(deadline)) {
        }
        return _closed;
    }

    // Open, as far as a look without waiting can tell.
    bool IsOpen() {
        if (_closed) return false;
        pollfd p{_fd, POLLIN, 0};
        if (::poll(&p, 1, 0) == 0) return true;
        char byte = 0;
        const ssize_t got = ::recv(_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return got > 0;
    }

    const std::string& Pending() const { return _pending; }

private:
    // Reads what is there, waiting until `deadline`; false on close (sets _closed) or time-out.
    bool Receive(Clock::time_point deadline) {
        if (_closed) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) return false;
        pollfd p{_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[16 * 1024];
        const ssize_t got = ::recv(_fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            _closed = true;
            return false;
        }
        _pending.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    int _fd = -1;
    std::string _pending;
    bool _closed = false;
};

std::string Post(const std::string& operation, const std::string& body,
                 const std::string& extraHeaders = {}) {
    return "POST /" + operation + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Hex(std::size_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%zx", value);
    return text;
}

std::string LoginBody(const std::string& device) {
    return Json{{"AndroidDeviceId", device}, {"CreateAccount", true}}.dump();
}

// A service and its HTTP server in a temporary folder; the options are the test's.
class HttpServerTest : public ::testing::Test {
protected:
    int Serve(be::HttpServerOptions options = {}) {
        be::ServiceOptions o;
        o.DataFolder = _dir / "data";
        o.ContentFolder = CORVEL_BACKEND_CONTENT_DIR;
        o.Secret = be::ServerSecret::FromValue(TestSecret);
        o.Log = [](be::LogLevel, const std::string&) {};
        o.AuthCodeVerifier = _verifier;
        _service = std::make_unique<be::Service>(o);
        _server = std::make_unique<be::HttpServer>(*_service, options);
        return _port = _server->Start();
    }

    // True when the service knows the device, asked without going through HTTP.
    bool AccountExists(const std::string& device) {
        be::InProcessTransport direct(*_service);
        return Send(direct, ops::LoginWithDeviceId,
                    Json{{"AndroidDeviceId", device}, {"CreateAccount", false}})
            .Ok();
    }

    TempDir _dir{"corvel-http"};
    std::shared_ptr<be::IAuthCodeVerifier> _verifier;  // set before Serve
    std::unique_ptr<be::Service> _service;
    std::unique_ptr<be::HttpServer> _server;
    int _port = 0;
};

// ---- framing

TEST_F(HttpServerTest, MalformedFramingIsRefusedWith400InTheServicesErrorFormAndCarriesOutNothing) {
    Serve();
    const std::string body = LoginBody("framing-device");
    const std::string n = std::to_string(body.size());
    const std::string head = "POST /Client/LoginWithDeviceId HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string chunked = "2\r\n{}\r\n0\r\n\r\n";
    struct Case {
        const char* what;
        std::string request;
    };
    const std::vector<Case> cases = {
        {"a word for a length", head + "Content-Length: abc\r\n\r\n" + body},
        {"a hexadecimal length", head + "Content-Length: 0x10\r\n\r\n" + body},
        {"a plus sign", head + "Content-Length: +" + n + "\r\n\r\n" + body},
        {"a minus sign", head + "Content-Length: -1\r\n\r\n" + body},
        {"a space inside", head + "Content-Length: 1 " + n + "\r\n\r\n" + body},
        {"an empty length", head + "Content-Length: \r\n\r\n" + body},
        {"a fraction", head + "Content-Length: " + n + ".0\r\n\r\n" + body},
        {"two different lengths", head + "Content-Length: " + n + "\r\nContent-Length: " +
                                      std::to_string(body.size() + 1) + "\r\n\r\n" + body + " "},
        {"a list of lengths", head + "Content-Length: " + n + ", " + n + "\r\n\r\n" + body},
        {"a length, then chunked",
         head + "Content-Length: " + n + "\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked},
        {"chunked, then a length",
         head + "Transfer-Encoding: chunked\r\nContent-Length: " + n + "\r\n\r\n" + chunked},
        {"another coding beside a length",
         head + "Transfer-Encoding: gzip\r\nContent-Length: " + n + "\r\n\r\n" + body},
        {"a coding that is not chunked", head + "Transfer-Encoding: gzip\r\n\r\n" + body},
        {"a NUL in a header value",
         head + "X-Session-Ticket: AB\0CD\r\nContent-Length: "s + n + "\r\n\r\n" + body},
        {"a NUL in a header name",
         head + "X-Sess\0ion-Ticket: ABCD\r\nContent-Length: "s + n + "\r\n\r\n" + body},
        {"a NUL after the length", head + "Content-Length: "s + n + "\0\r\n\r\n"s + body},
        {"a NUL in the request line",
         "POST /Client/LoginWith\0DeviceId HTTP/1.1\r\nContent-Length: "s + n + "\r\n\r\n" + body},
        {"not HTTP at all", "HELLO THERE\r\n\r\n"},
    };
    for (const auto& c : cases) {
        RawConnection connection(_port);
        ASSERT_TRUE(connection.Send(c.request)) << c.what;
        const auto answer = connection.Read();
        ASSERT_TRUE(answer.has_value()) << c.what;
        EXPECT_EQ(answer->status, 400) << c.what;
        EXPECT_EQ(answer->Code(), Code(ErrorCode::InvalidRequest)) << c.what << ": " << answer->body.dump();
        EXPECT_EQ(answer->body["error"]["name"], "InvalidRequest") << c.what;
        EXPECT_FALSE(answer->body["error"]["message"].get<std::string>().empty()) << c.what;
        EXPECT_NE(answer->head.find("Content-Type: application/json"), std::string::npos) << c.what;
        // Where the next request would begin is unknown: the server closes.
        EXPECT_TRUE(answer->Closes()) << c.what;
        EXPECT_TRUE(connection.WaitClosed(5000ms)) << c.what;
    }
    EXPECT_FALSE(AccountExists("framing-device"));

    // What the rules allow: spaces around the length, leading zeros, the same length twice, chunks.
    const std::vector<Case> accepted = {
        {"spaces around the length", head + "Content-Length:   " + n + "  \r\n\r\n" + body},
        {"leading zeros", head + "Content-Length: 000" + n + "\r\n\r\n" + body},
        {"the same length twice",
         head + "Content-Length: " + n + "\r\nContent-Length: " + n + "\r\n\r\n" + body},
        {"chunked",
         head + "Transfer-Encoding: chunked\r\n\r\n" + Hex(body.size()) + "\r\n" + body + "\r\n0\r\n\r\n"},
    };
    RawConnection connection(_port);
    for (const auto& c : accepted) {
        ASSERT_TRUE(connection.Send(c.request)) << c.what;
        const auto answer = connection.Read();
        ASSERT_TRUE(answer.has_value()) << c.what;
        EXPECT_EQ(answer->status, 200) << c.what << ": " << answer->body.dump();
    }
    EXPECT_TRUE(AccountExists("framing-device"));
}

TEST_F(HttpServerTest, OtherMethodsAndPathsAnswerUnknownOperationAndKeepTheConnection) {
    Serve();
    RawConnection connection(_port);
    const std::vector<std::string> requests = {
        "GET /Client/GetTitleData HTTP/1.1\r\nHost: x\r\n\r\n",
        "PUT /Client/GetTitleData HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}",
        "DELETE /Client/GetTitleData HTTP/1.1\r\nHost: x\r\n\r\n",
        Post("", "{}"),
        Post("Client", "{}"),
        Post("Client/", "{}"),
        Post("Client/GetTitleData/More", "{}"),
        Post("Client/GetTitle%44ata", "{}"),
        Post("Client/Get1TitleData", "{}"),
        Post("Client/NoSuchThing", "{}"),
    };
    for (const auto& request : requests) {
        ASSERT_TRUE(connection.Send(request)) << request;
        const auto answer = connection.Read();
        ASSERT_TRUE(answer.has_value()) << request;
        EXPECT_EQ(answer->status, 404) << request;
        EXPECT_EQ(answer->Code(), Code(ErrorCode::UnknownOperation)) << request << answer->body.dump();
        EXPECT_FALSE(answer->Closes()) << request;
    }
    ASSERT_TRUE(connection.Send(Post(ops::LoginWithDeviceId, LoginBody("device-1"))));
    const auto login = connection.Read();
    ASSERT_TRUE(login.has_value());
    EXPECT_EQ(login->status, 200);
}

TEST_F(HttpServerTest, RequestsAboveTheLimitsAreRefusedWithoutBeingRead) {
    be::HttpServerOptions options;
    options.MaxBodyBytes = 1024;
    options.MaxHeaderBytes = 2048;
    Serve(options);
    const std::string head = "POST /Client/LoginWithDeviceId HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    struct Case {
        const char* what;
        std::string request;
        int status;
        ErrorCode code;
    };
    const std::vector<Case> cases = {
        // The body is never sent: the answer comes on the headers alone.
        {"an announced body above the limit", head + "Content-Length: 1025\r\n\r\n", 413,
         ErrorCode::RequestTooLarge},
        {"a huge announced body", head + "Content-Length: 99999999999\r\n\r\n", 413,
         ErrorCode::RequestTooLarge},
        {"chunks above the limit",
         head + "Transfer-Encoding: chunked\r\n\r\n400\r\n" + std::string(1024, 'a') + "\r\n1\r\na\r\n", 413,
         ErrorCode::RequestTooLarge},
        {"headers above the limit", head + "X-Padding: " + std::string(4096, 'p') + "\r\n", 431,
         ErrorCode::InvalidRequest},
    };
    for (const auto& c : cases) {
        RawConnection connection(_port);
        ASSERT_TRUE(connection.Send(c.request)) << c.what;
        const auto answer = connection.Read();
        ASSERT_TRUE(answer.has_value()) << c.what;
        EXPECT_EQ(answer->status, c.status) << c.what;
        EXPECT_EQ(answer->Code(), Code(c.code)) << c.what << ": " << answer->body.dump();
        EXPECT_TRUE(connection.WaitClosed(5000ms)) << c.what;
    }
    // At the limit is fine.
    RawConnection connection(_port);
    std::string body = LoginBody("device-limit");
    body.insert(body.size() - 1, std::string(1024 - body.size(), ' '));
    ASSERT_EQ(body.size(), 1024u);
    ASSERT_TRUE(connection.Send(Post(ops::LoginWithDeviceId, body)));
    const auto answer = connection.Read();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, 200) << answer->body.dump();
}

TEST_F(HttpServerTest, AClientThatAsksToContinueGetsTheGoAheadOnlyForABodyWithinTheLimit) {
    be::HttpServerOptions options;
    options.MaxBodyBytes = 1024;
    Serve(options);
    const std::string body = LoginBody("device-continue");
    const std::string head =
        "POST /Client/LoginWithDeviceId HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Expect: 100-continue\r\n";
    RawConnection connection(_port);
    ASSERT_TRUE(connection.Send(head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n"));
    const auto goAhead = connection.Read();
    ASSERT_TRUE(goAhead.has_value());
    EXPECT_EQ(goAhead->status, 100);
    ASSERT_TRUE(connection.Send(body));
    const auto answer = connection.Read();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, 200) << answer->body.dump();

    // Too large: the refusal comes instead of the go-ahead, and the body is never asked for.
    RawConnection large(_port);
    ASSERT_TRUE(large.Send(head + "Content-Length: 1025\r\n\r\n"));
    const auto refusal = large.Read();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->status, 413);
    EXPECT_EQ(refusal->Code(), Code(ErrorCode::RequestTooLarge));
}

// ---- keep-alive

TEST_F(HttpServerTest, AKeepAliveConnectionCarriesManyRequestsAndPipelinedOnesInOrder) {
    Serve();
    RawConnection connection(_port);
    ASSERT_TRUE(connection.Send(Post(ops::LoginWithDeviceId, LoginBody("device-1"))));
    const auto login = connection.Read();
    ASSERT_TRUE(login.has_value());
    const std::string ticket = login->body["data"]["SessionTicket"];
    const std::string auth = std::string(be::SessionTicketHeader) + ": " + ticket + "\r\n";
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(connection.Send(Post(ops::GetTitleData, R"({"Keys":["Version"]})", auth))) << i;
        const auto answer = connection.Read();
        ASSERT_TRUE(answer.has_value()) << "request " << i;
        ASSERT_EQ(answer->status, 200) << i;
        ASSERT_FALSE(answer->Closes()) << i;
    }
    // Three requests in one write; the answers come in their order.
    const std::string add = Post(ops::AddCurrency, R"({"VirtualCurrency":"GD","Amount":1})", auth);
    ASSERT_TRUE(connection.Send(add + add + add));
    for (int balance : {501, 502, 503}) {
        const auto answer = connection.Read();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->body["data"]["Balance"], balance);
    }
    // A client that asks for the close gets it after its answer.
    ASSERT_TRUE(connection.Send(Post(ops::GetInventory, "{}", auth + "Connection: close\r\n")));
    const auto last = connection.Read();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->status, 200);
    EXPECT_TRUE(last->Closes());
    EXPECT_TRUE(connection.WaitClosed(5000ms));
}

// ---- time limits

TEST_F(HttpServerTest, IdleConnectionsCloseAfterTheIdleTimeAndTheTransportReconnects) {
    be::HttpServerOptions options;
    options.IdleTimeout = 300ms;
    Serve(options);
    be::HttpTransport transport(_port);
    const auto session = LoginDevice(transport, "device-1");

    // A connection that never sends is closed once the idle time has passed, not before.
    const auto opened = Clock::now();
    RawConnection silent(_port);
    ASSERT_TRUE(silent.WaitClosed(5000ms));
    EXPECT_GE(Clock::now() - opened, options.IdleTimeout);
    EXPECT_TRUE(silent.Pending().empty());  // closed without an answer

    // The transport's connection went idle before the silent one was opened; one more idle
    // period makes sure its close has arrived. Its next request connects again.
    RawConnection second(_port);
    ASSERT_TRUE(second.WaitClosed(5000ms));
    const auto answer = Send(transport, ops::GetInventory, Json::object(), session.ticket);
    EXPECT_TRUE(answer.Ok()) << answer.body.dump();
}

TEST_F(HttpServerTest, ARequestThatKeepsTricklingInIsDroppedAtItsDeadline) {
    be::HttpServerOptions options;
    options.RequestTimeout = 1000ms;
    options.IdleTimeout = 5000ms;
    Serve(options);
    RawConnection dripper(_port);
    const std::string request =
        Post(ops::LoginWithDeviceId, LoginBody("device-slow")) + std::string(200, ' ');
    const auto started = Clock::now();
    std::size_t sent = 0;
    // One byte every 20 ms, far inside the idle time: only the request's own deadline can end it.
    while (sent < request.size() && dripper.Send(std::string_view(request).substr(sent, 1))) {
        ++sent;
        if (dripper.WaitClosed(20ms)) break;
        ASSERT_LT(Clock::now() - started, 5s) << "still open after " << sent << " bytes";
    }
    EXPECT_TRUE(dripper.WaitClosed(5000ms));
    EXPECT_GE(Clock::now() - started, options.RequestTimeout);
    EXPECT_LT(sent, request.size());
    EXPECT_TRUE(dripper.Pending().empty());  // dropped, not answered
    EXPECT_FALSE(AccountExists("device-slow"));
}

// ---- slow and idle clients

TEST_F(HttpServerTest, SlowAndIdleConnectionsHoldBackNobody) {
    be::HttpServerOptions options;
    options.Threads = 2;  // far fewer threads than slow clients
    options.IdleTimeout = 60s;
    options.RequestTimeout = 60s;
    Serve(options);
    constexpr int Idle = 50;
    constexpr int Drippers = 50;
    std::vector<std::unique_ptr<RawConnection>> idle;
    std::vector<std::unique_ptr<RawConnection>> drippers;
    for (int i = 0; i < Idle; ++i)
        idle.push_back(std::make_unique<RawConnection>(_port));
    const std::string partial = "POST /Client/GetTitleData HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ";
    for (int i = 0; i < Drippers; ++i) {
        drippers.push_back(std::make_unique<RawConnection>(_port));
        ASSERT_TRUE(drippers.back()->Send(partial));
    }
    // Every dripper sends one more byte of its endless header every 100 ms while the normal
    // client works.
    std::atomic<bool> done{false};
    std::thread drip([&] {
        while (!done) {
            for (auto& d : drippers)
                d->Send("p");
            for (int i = 0; i < 10 && !done; ++i)
                std::this_thread::sleep_for(10ms);
        }
    });

    be::HttpTransport transport(_port);
    auto slowest = Clock::duration::zero();
    Session session;
    for (int i = 0; i < 20; ++i) {
        const auto sent = Clock::now();
        if (i == 0) {
            session = LoginDevice(transport, "device-normal");
        } else {
            EXPECT_TRUE(Send(transport, ops::GetTitleData, Json{{"Keys", {"Version"}}}, session.ticket).Ok());
        }
        slowest = std::max(slowest, Clock::now() - sent);
    }
    done = true;
    drip.join();
    // Generous: the bench measures how fast; here it is enough that it is served at all.
    EXPECT_LT(slowest, 3s);
    // The slow ones were there the whole time.
    for (auto& c : idle)
        EXPECT_TRUE(c->IsOpen());
    for (auto& c : drippers)
        EXPECT_TRUE(c->IsOpen());

    // Stop ends them all at once instead of waiting out their time limits.
    const auto stopping = Clock::now();
    _server->Stop();
    EXPECT_LT(Clock::now() - stopping, 5s);
    for (auto& c : idle)
        EXPECT_TRUE(c->WaitClosed(1000ms));
    for (auto& c : drippers)
        EXPECT_TRUE(c->WaitClosed(1000ms));
}

// ---- the connection cap

TEST_F(HttpServerTest, BeyondTheCapTheNewestConnectionIsAnsweredBusyAtOnceAndTheOpenOnesAreServed) {
    be::HttpServerOptions options;
    options.MaxConnections = 4;
    options.IdleTimeout = 60s;
    Serve(options);
    EXPECT_EQ(_server->ConnectionCap(), 4u);
    be::HttpTransport normal(_port);  // one keep-alive connection, opened by its first request
    const auto session = LoginDevice(normal, "device-normal");
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 3; ++i)
        silent.push_back(std::make_unique<RawConnection>(_port));
    ASSERT_TRUE(Send(normal, ops::GetTitleData, Json{{"Keys", {"Version"}}}, session.ticket).Ok());

    // One more: answered without waiting for its request, and closed; so is the one after it,
    // whether it has sent its request or not.
    for (const bool sendsFirst : {false, true}) {
        RawConnection newest(_port);
        if (sendsFirst) newest.Send(Post(ops::LoginWithDeviceId, LoginBody("device-turned-away")));
        const auto answer = newest.Read(5000ms);
        ASSERT_TRUE(answer.has_value()) << sendsFirst;
        EXPECT_EQ(answer->status, 503);
        EXPECT_EQ(answer->Code(), Code(ErrorCode::ServerBusy)) << answer->body.dump();
        EXPECT_TRUE(answer->Closes());
        EXPECT_TRUE(newest.WaitClosed(5000ms));
    }
    EXPECT_FALSE(AccountExists("device-turned-away"));
    // The client's side of it: no verdict on the request.
    be::HttpTransport another(_port);
    const auto busy = Send(another, ops::LoginWithDeviceId, LoginBody("device-another"));
    EXPECT_TRUE(busy.Code() == Code(ErrorCode::ServerBusy) ||
                busy.Code() == Code(ErrorCode::ServiceUnreachable))
        << busy.body.dump();

    // The established ones are served all along, and a freed place takes a new connection.
    ASSERT_TRUE(Send(normal, ops::GetInventory, Json::object(), session.ticket).Ok());
    for (auto& c : silent)
        EXPECT_TRUE(c->IsOpen());
    silent.pop_back();
    bool served = false;
    const auto freed = Clock::now();
    while (!served && Clock::now() - freed < 5s) {
        be::HttpTransport later(_port);
        served = Send(later, ops::LoginWithDeviceId, LoginBody("device-later")).Ok();
    }
    EXPECT_TRUE(served);
}

TEST_F(HttpServerTest, TheCapStaysWithinTheDescriptorsTheProcessMayOpen) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    be::HttpServerOptions options;
    options.MaxConnections = static_cast<std::size_t>(limit.rlim_cur) + 1000;
    Serve(options);
    EXPECT_EQ(_server->ConnectionCap(), static_cast<std::size_t>(limit.rlim_cur) - be::DescriptorReserve);
}

// ---- start and stop

// Holds every auth-code check until the test lets it go; says when one has begun.
class GateVerifier final : public be::IAuthCodeVerifier {
public:
    std::optional<std::string> Verify(const std::string&, const std::string&) override {
        std::unique_lock lock(_mutex);
        _entered = true;
        _changed.notify_all();
        // Bounded, so that a broken test ends instead of hanging.
        _changed.wait_for(lock, 30s, [this] { return _open; });
        return "gated-account";
    }
    bool WaitEntered() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 10s, [this] { return _entered; });
    }
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _entered = false;
    bool _open = false;
};

TEST_F(HttpServerTest, StopClosesIdleConnectionsAtOnceAndStillWritesAnAnswerUnderWay) {
    auto gate = std::make_shared<GateVerifier>();
    _verifier = gate;
    Serve();
    RawConnection idle(_port);
    RawConnection busy(_port);
    ASSERT_TRUE(busy.Send(
        Post(ops::LoginWithGameServices,
             Json{{"TitleId", "C0RVE1"}, {"ServerAuthCode", "code"}, {"CreateAccount", true}}.dump())));
    ASSERT_TRUE(gate->WaitEntered());

    std::thread stopper([&] { _server->Stop(); });
    // The idle one goes while the other request is still being carried out.
    EXPECT_TRUE(idle.WaitClosed(5000ms));
    EXPECT_TRUE(busy.Pending().empty());
    gate->Open();
    const auto answer = busy.Read();
    stopper.join();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, 200) << answer->body.dump();
    EXPECT_TRUE(answer->Closes());
    EXPECT_TRUE(busy.WaitClosed(5000ms));
}

// The process ran out of descriptors with a connection waiting: once some are free again, the
// server takes it and serves it, instead of having given up listening.
TEST_F(HttpServerTest, TakingConnectionsGoesOnAfterTheProcessRanOutOfDescriptors) {
#ifdef CORVEL_TEST_UNDER_UBSAN
    GTEST_SKIP() << "the undefined-behaviour checker opens a pipe to check each object type it has not "
                    "seen yet, and finds every one wrong while the process has no descriptor to spare";
#endif
    Serve();
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
    std::size_t inUse = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++inUse;
    rlimit lowered = original;
    lowered.rlim_cur = std::min<rlim_t>(original.rlim_cur, inUse + 32);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> hogs;
    for (int fd = 0; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        hogs.push_back(fd);
    ASSERT_EQ(errno, EMFILE);
    ::close(hogs.back());  // room for the client's own socket, none for the server's
    hogs.pop_back();
    auto client = std::make_unique<RawConnection>(_port);
    const bool sent = client->Send(Post(ops::LoginWithDeviceId, LoginBody("device-after-emfile")));

    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &original), 0);
    for (const int fd : hogs)
        ::close(fd);
    ASSERT_TRUE(sent);
    const auto answer = client->Read(5000ms);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, 200) << answer->body.dump();
    // And it goes on taking new ones.
    be::HttpTransport transport(_port);
    EXPECT_FALSE(LoginDevice(transport, "device-later").ticket.empty());
}

TEST_F(HttpServerTest, StopEndsOpenKeepAliveConnectionsAtOnceAndIsSafeToRepeat) {
    Serve();  // the default idle time is seconds long
    be::HttpTransport transport(_port);
    LoginDevice(transport, "device-1");
    RawConnection idle(_port);
    const auto stopping = Clock::now();
    _server->Stop();
    EXPECT_LT(Clock::now() - stopping, be::HttpServerOptions{}.IdleTimeout);
    EXPECT_TRUE(idle.WaitClosed(1000ms));
    _server->Stop();
    const auto answer = Send(transport, ops::LoginWithDeviceId, LoginBody("device-2"));
    EXPECT_EQ(answer.Code(), Code(ErrorCode::ServiceUnreachable));
    _server.reset();  // the destructor stops once more

    // Never started: stopping and destroying are fine.
    be::HttpServer unstarted(*_service);
    unstarted.Stop();
}

TEST_F(HttpServerTest, StartBindsOnceAndRefusesAPortInUse) {
    const int port = Serve();
    EXPECT_THROW(_server->Start(), std::logic_error);
    be::HttpServerOptions taken;
    taken.Port = port;
    be::HttpServer second(*_service, taken);
    EXPECT_THROW(second.Start(), std::runtime_error);
    be::HttpTransport transport(port);
    EXPECT_FALSE(LoginDevice(transport, "device-1").ticket.empty());
}

}  // namespace
}  // namespace platform::backend::testing
