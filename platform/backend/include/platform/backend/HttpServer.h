#pragma once

// Serves a Service over HTTP with JSON on 127.0.0.1 only: POST /<Operation>, the session ticket
// and the server secret in the headers of Wire.h, the request as the body. Other methods and
// paths answer UnknownOperation; bodies above MaxBodyBytes answer RequestTooLarge unread.
//
// Threading: Start returns once the port is bound (connections made from then on wait in the
// backlog until the worker threads accept them). Requests run on a pool of Threads threads, and an
// open keep-alive connection holds its thread until it closes or idles for 5 s: Threads is the
// number of game processes that can be served at the same moment.
// Stop (also run by the destructor) ends serving and joins every thread; it waits for open
// connections to close or idle out. The service must outlive the server.

#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/backend/Service.h"

namespace platform::backend {

struct HttpServerOptions {
    int Port = 0;  // 0: the system picks a free port; Start returns it
    std::size_t MaxBodyBytes = 1024 * 1024;
    int Threads = 32;
    std::chrono::seconds ReadTimeout{5};
    std::chrono::seconds WriteTimeout{5};
};

class HttpServer {
public:
    static constexpr const char* Host = "127.0.0.1";

    HttpServer(Service& service, HttpServerOptions options = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and starts serving; returns the port. Throws std::runtime_error when the port
    // cannot be bound. Call once.
    int Start();
    void Stop();
    int Port() const { return _port; }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _port = 0;
};

}  // namespace platform::backend
