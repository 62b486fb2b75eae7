#include "platform/backend/HttpServer.h"

#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_set>

#include "Common.h"

namespace platform::backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// After a refusal that leaves input unread, the client may still be sending; closing at once would
// make the kernel reset the connection and could destroy the answer before the client reads it.
// So the sending side is shut first and input is read and dropped for at most this long.
constexpr std::chrono::milliseconds LingerTime{2000};

// A failed accept (out of descriptors, say) is tried again after this pause instead of at once,
// which would spin the network thread.
constexpr std::chrono::milliseconds AcceptRetryPause{100};

std::string ErrorJson(ErrorCode code, const std::string& message) {
    return detail::Dump(detail::Json{
        {"error", {{"code", static_cast<int>(code)}, {"name", ErrorName(code)}, {"message", message}}}});
}

// Our own words for what the parser refused; the connection is closed after the answer.
std::string ParserFault(const beast::error_code& ec) {
    if (ec == http::error::bad_content_length) return "Content-Length must be one plain decimal number";
    if (ec == http::error::bad_transfer_encoding)
        return "Transfer-Encoding may appear once and never beside Content-Length";
    if (ec == http::error::bad_field || ec == http::error::bad_value)
        return "a header name or value holds a byte that headers cannot hold";
    if (ec == http::error::header_limit) return "the request line and headers are too large";
    if (ec == http::error::bad_chunk || ec == http::error::bad_chunk_extension)
        return "the chunked body is malformed";
    return "the request is not well-formed HTTP/1.1";
}

// What the parser lets through but a request here must not have: anything that a proxy or another
// server in between could frame differently. Null when the framing is plain.
const char* FramingFault(const http::request<http::string_body>& request, bool chunked) {
    const bool hasLength = request.count(http::field::content_length) != 0;
    const bool hasCoding = request.count(http::field::transfer_encoding) != 0;
    if (hasLength && hasCoding) return "Content-Length and Transfer-Encoding cannot be used together";
    if (hasCoding && !chunked) return "the only Transfer-Encoding accepted is chunked";
    // The parser accepts a comma-separated list of equal lengths; only plain digits are taken here.
    const auto [first, last] = request.equal_range(http::field::content_length);
    for (auto field = first; field != last; ++field) {
        const auto value = field->value();
        if (value.empty() ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return "Content-Length must be one plain decimal number";
    }
    return nullptr;
}

// The whole answer to a connection beyond the cap.
const std::string& BusyAnswer() {
    static const std::string answer = [] {
        const std::string body = ErrorJson(
            ErrorCode::ServerBusy, "the server holds as many connections as it may; try again shortly");
        return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }();
    return answer;
}

// Answers a connection beyond the cap and closes it, without waiting for anything: the answer fits
// the empty send buffer of a new socket. What the client sent already is dropped first, so that
// the close does not reset the connection under the answer.
void TurnAway(tcp::socket socket) {
    beast::error_code ec;
    socket.non_blocking(true, ec);
    char sink[4096];
    for (int i = 0; i < 4 && !ec; ++i)
        socket.read_some(asio::buffer(sink), ec);
    socket.write_some(asio::buffer(BusyAnswer()), ec);
    socket.shutdown(tcp::socket::shutdown_both, ec);
    socket.close(ec);
}

// The cap in force: the option, within the descriptors the process may open.
std::size_t EffectiveCap(std::size_t wanted) {
    wanted = std::max<std::size_t>(wanted, 1);
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    const auto room = limit.rlim_cur > DescriptorReserve + 1 ? limit.rlim_cur - DescriptorReserve : 1;
    return std::min<std::size_t>(wanted, static_cast<std::size_t>(room));
}

bool IsParseError(const beast::error_code& ec) {
    return ec.category() == http::make_error_code(http::error::bad_method).category() &&
           ec != http::error::end_of_stream && ec != http::error::partial_message;
}

// "/Client/GetTitleData" (a query part ignored) -> "Client/GetTitleData"; empty when the path is
// not two names of letters.
std::string OperationOf(beast::string_view target) {
    const auto query = target.find('?');
    if (query != beast::string_view::npos) target = target.substr(0, query);
    if (target.size() < 4 || target[0] != '/') return {};
    const auto name = target.substr(1);
    const auto slash = name.find('/');
    if (slash == 0 || slash == beast::string_view::npos || slash + 1 == name.size()) return {};
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && i != slash) return {};
    }
    return std::string(name);
}

class Connection;

// What the connections share with the server; HttpServer::Impl is this.
struct ServerCore {
    Service& service;
    HttpServerOptions options;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptRetry{io};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    std::optional<asio::thread_pool> workers;
    std::thread network;
    bool started = false;  // caller's thread
    bool stopped = false;  // caller's thread
    std::size_t cap = 1;   // set by Start
    // Network thread only:
    bool stopping = false;
    std::unordered_set<Connection*> connections;

    ServerCore(Service& s, HttpServerOptions o) : service(s), options(o) {}
    void Accept();
};

// One client connection. Lives on the network thread: every member is touched there only, except
// that a request thread runs the service for it and hands the answer back to the network thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(ServerCore& server, tcp::socket socket) : _server(server), _stream(std::move(socket)) {
        _server.connections.insert(this);
    }
    ~Connection() { _server.connections.erase(this); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Start() { AwaitRequest(); }

    // The server is stopping: close now, unless a request is being carried out, whose answer is
    // still written.
    void OnStop() {
        if (!_carrying) Close();
    }

private:
    // Idle: wait for the first byte of the next request.
    void AwaitRequest() {
        if (_server.stopping) return Close();
        _parser.emplace();
        _parser->header_limit(static_cast<std::uint32_t>(_server.options.MaxHeaderBytes));
        _parser->body_limit(_server.options.MaxBodyBytes);
        if (_buffer.size() > 0) return BeginRequest();  // the client sent it ahead already
        _stream.expires_after(_server.options.IdleTimeout);
        _stream.async_read_some(_buffer.prepare(4096),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    if (ec) return self->Close();
                                    self->_buffer.commit(n);
                                    self->BeginRequest();
                                });
    }

    // From here the request's deadline runs, whatever trickles in.
    void BeginRequest() {
        _stream.expires_after(_server.options.RequestTimeout);
        http::async_read_header(
            _stream, _buffer, *_parser,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnHeader(ec); });
    }

    void OnHeader(beast::error_code ec) {
        if (ec == http::error::body_limit) return Refuse(ErrorCode::RequestTooLarge, TooLargeMessage());
        if (ec == http::error::header_limit)
            return Refuse(ErrorCode::InvalidRequest, ParserFault(ec), /*status=*/431);
        if (IsParseError(ec)) return Refuse(ErrorCode::InvalidRequest, ParserFault(ec));
        if (ec) return Close();  // closed, reset, timed out or stopped
        if (const char* fault = FramingFault(_parser->get(), _parser->chunked()))
            return Refuse(ErrorCode::InvalidRequest, fault);
        const auto length = _parser->content_length();
        if (length && *length > _server.options.MaxBodyBytes)
            return Refuse(ErrorCode::RequestTooLarge, TooLargeMessage());
        if (beast::iequals(_parser->get()[http::field::expect], "100-continue")) {
            static constexpr char Continue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            asio::async_write(_stream, asio::buffer(Continue, sizeof Continue - 1),
                              [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                  if (ec) return self->Close();
                                  self->ReadBody();
                              });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        http::async_read(
            _stream, _buffer, *_parser,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnBody(ec); });
    }

    void OnBody(beast::error_code ec) {
        if (ec == http::error::body_limit) return Refuse(ErrorCode::RequestTooLarge, TooLargeMessage());
        if (IsParseError(ec)) return Refuse(ErrorCode::InvalidRequest, ParserFault(ec));
        if (ec) return Close();
        _stream.expires_never();
        auto& request = _parser->get();
        _keepAlive = request.keep_alive();
        const std::string operation = OperationOf(request.target());
        if (request.method() != http::verb::post || operation.empty()) {
            return Answer(WireResponse{HttpStatusFor(ErrorCode::UnknownOperation),
                                       ErrorJson(ErrorCode::UnknownOperation, "no such operation")});
        }
        WireRequest wire;
        wire.Operation = operation;
        wire.SessionTicket = std::string(request[SessionTicketHeader]);
        wire.Secret = std::string(request[ServerSecretHeader]);
        wire.Body = std::move(request.body());
        Carry(std::move(wire));
    }

    // Hands the request to the service on a request thread; the answer comes back to the network
    // thread, from the request thread (a read) or from the service's writer (a write, once it is
    // committed). The guard keeps the network thread running until then.
    void Carry(WireRequest wire) {
        _carrying = true;
        asio::post(*_server.workers, [self = shared_from_this(), wire = std::move(wire),
                                      keep = asio::make_work_guard(_server.io)]() mutable {
            Service& service = self->_server.service;
            service.Submit(std::move(wire),
                           [self = std::move(self), keep = std::move(keep)](WireResponse answer) mutable {
                               auto& io = self->_server.io;
                               asio::post(io, [self = std::move(self), answer = std::move(answer)]() mutable {
                                   self->Answer(std::move(answer));
                               });
                           });
        });
    }

    void Answer(WireResponse answer, bool closeAfter = false) {
        _carrying = true;  // until written: a stop lets the answer go out
        const bool keepAlive = _keepAlive && !closeAfter && !_server.stopping;
        _response = {};
        _response.version(_parser ? _parser->get().version() : 11);
        _response.result(static_cast<unsigned>(answer.Status));
        _response.set(http::field::content_type, "application/json");
        _response.body() = std::move(answer.Body);
        _response.keep_alive(keepAlive);
        _response.prepare_payload();
        _stream.expires_after(_server.options.WriteTimeout);
        http::async_write(
            _stream, _response,
            [self = shared_from_this(), keepAlive, closeAfter](beast::error_code ec, std::size_t) {
                self->_carrying = false;
                if (ec) return self->Close();
                if (closeAfter) return self->Linger();
                if (!keepAlive) return self->Close();
                self->AwaitRequest();
            });
    }

    // A refusal that ends the connection: the rest of the request is never read.
    void Refuse(ErrorCode code, const std::string& message, int status = 0) {
        _keepAlive = false;
        Answer(WireResponse{status != 0 ? status : HttpStatusFor(code), ErrorJson(code, message)},
               /*closeAfter=*/true);
    }

    std::string TooLargeMessage() const {
        return "the request body is larger than " + std::to_string(_server.options.MaxBodyBytes) + " bytes";
    }

    void Linger() {
        if (_server.stopping) return Close();
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.expires_after(LingerTime);
        Drop();
    }

    void Drop() {
        _buffer.clear();
        _stream.async_read_some(_buffer.prepare(std::size_t{16} * 1024),
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    if (ec || self->_server.stopping) return self->Close();
                                    self->Drop();
                                });
    }

    void Close() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        _stream.close();
    }

    ServerCore& _server;
    beast::tcp_stream _stream;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    bool _keepAlive = false;
    bool _carrying = false;  // a request thread has it, or its answer is being written
};

void ServerCore::Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (stopping || ec == asio::error::operation_aborted) return;
        if (ec) {
            acceptRetry.expires_after(AcceptRetryPause);
            acceptRetry.async_wait([this](beast::error_code waitError) {
                if (!waitError && !stopping) Accept();
            });
            return;
        }
        if (connections.size() >= cap) {
            TurnAway(std::move(socket));
            return Accept();
        }
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        std::make_shared<Connection>(*this, std::move(socket))->Start();
        Accept();
    });
}

}  // namespace

struct HttpServer::Impl : ServerCore {
    using ServerCore::ServerCore;
};

HttpServer::HttpServer(Service& service, HttpServerOptions options)
    : _impl(std::make_unique<Impl>(service, options)) {}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Start() {
    if (_impl->started) throw std::logic_error("HttpServer::Start called twice");
    auto& impl = *_impl;
    const auto port = impl.options.Port;
    if (port < 0 || port > 65535) throw std::runtime_error("the port must be 0 to 65535");
    const tcp::endpoint endpoint(asio::ip::make_address_v4(Host), static_cast<std::uint16_t>(port));
    beast::error_code ec;
    impl.acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl.acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) impl.acceptor.bind(endpoint, ec);
    if (!ec) impl.acceptor.listen(impl.options.ListenBacklog > 0 ? impl.options.ListenBacklog : 1, ec);
    if (ec) {
        impl.acceptor.close(ec);
        throw std::runtime_error(port == 0 ? std::string("cannot bind a port on 127.0.0.1")
                                           : "cannot bind 127.0.0.1:" + std::to_string(port));
    }
    _port = impl.acceptor.local_endpoint().port();
    impl.cap = EffectiveCap(impl.options.MaxConnections);
    impl.started = true;
    impl.workers.emplace(static_cast<std::size_t>(impl.options.Threads > 0 ? impl.options.Threads : 1));
    impl.Accept();
    impl.network = std::thread([&impl] { impl.io.run(); });
    return _port;
}

std::size_t HttpServer::ConnectionCap() const {
    return _impl->cap;
}

void HttpServer::Stop() {
    auto& impl = *_impl;
    if (!impl.started || impl.stopped) return;
    impl.stopped = true;
    asio::post(impl.io, [&impl] {
        impl.stopping = true;
        beast::error_code ignored;
        impl.acceptor.close(ignored);
        impl.acceptRetry.cancel();
        for (Connection* connection : impl.connections)
            connection->OnStop();
    });
    // The network thread runs on until every connection has closed and every request thread has
    // handed back its answer (each holds a guard on the loop while it works).
    impl.keepRunning.reset();
    impl.network.join();
    impl.workers->join();
}

std::size_t RaiseOpenFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur != limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? static_cast<std::size_t>(-1)
                                           : static_cast<std::size_t>(limit.rlim_cur);
}

}  // namespace platform::backend
