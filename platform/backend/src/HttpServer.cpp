#include "platform/backend/HttpServer.h"

#include <httplib.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "Common.h"

namespace platform::backend {

namespace {

std::string ErrorJson(ErrorCode code, const std::string& message) {
    return detail::Dump(detail::Json{
        {"error", {{"code", static_cast<int>(code)}, {"name", ErrorName(code)}, {"message", message}}}});
}

}  // namespace

struct HttpServer::Impl {
    Service& service;
    HttpServerOptions options;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> threadDone{false};
    bool started = false;

    Impl(Service& s, HttpServerOptions o) : service(s), options(o) {}
};

HttpServer::HttpServer(Service& service, HttpServerOptions options)
    : _impl(std::make_unique<Impl>(service, options)) {
    auto& server = _impl->server;
    const int threads = options.Threads > 0 ? options.Threads : 1;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server.set_payload_max_length(options.MaxBodyBytes);
    server.set_read_timeout(options.ReadTimeout);
    server.set_write_timeout(options.WriteTimeout);
    server.set_tcp_nodelay(true);

    server.Post(R"(/([A-Za-z]+/[A-Za-z]+))",
                [this](const httplib::Request& request, httplib::Response& response) {
                    WireRequest wire;
                    wire.Operation = request.matches[1];
                    wire.SessionTicket = request.get_header_value(SessionTicketHeader);
                    wire.Secret = request.get_header_value(ServerSecretHeader);
                    wire.Body = request.body;
                    WireResponse answer = _impl->service.Handle(wire);
                    response.status = answer.Status;
                    response.set_content(std::move(answer.Body), "application/json");
                });

    // Everything httplib refuses on its own (unknown path or method, oversized body, unreadable
    // request) still answers in the service's error form.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return;
        ErrorCode code = ErrorCode::InvalidRequest;
        if (response.status == 404 || response.status == 405) code = ErrorCode::UnknownOperation;
        if (response.status == 413) code = ErrorCode::RequestTooLarge;
        response.set_content(
            ErrorJson(code, "the request was refused (HTTP " + std::to_string(response.status) + ")"),
            "application/json");
    });
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            response.status = 500;
            response.set_content(
                ErrorJson(ErrorCode::InternalError, "the service could not complete the request"),
                "application/json");
        });
}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Start() {
    if (_impl->started) throw std::logic_error("HttpServer::Start called twice");
    auto& server = _impl->server;
    int port = 0;
    if (_impl->options.Port == 0) {
        port = server.bind_to_any_port(Host);
        if (port <= 0) throw std::runtime_error("cannot bind a port on 127.0.0.1");
    } else {
        if (!server.bind_to_port(Host, _impl->options.Port)) {
            throw std::runtime_error("cannot bind 127.0.0.1:" + std::to_string(_impl->options.Port));
        }
        port = _impl->options.Port;
    }
    _port = port;
    _impl->started = true;
    _impl->thread = std::thread([impl = _impl.get()] {
        impl->server.listen_after_bind();
        impl->threadDone = true;
    });
    return port;
}

void HttpServer::Stop() {
    if (!_impl->started || !_impl->thread.joinable()) return;
    // stop() only acts once the serving loop runs; wait for it to start (or to have failed).
    while (!_impl->server.is_running() && !_impl->threadDone)
        std::this_thread::yield();
    _impl->server.stop();
    _impl->thread.join();
}

}  // namespace platform::backend
