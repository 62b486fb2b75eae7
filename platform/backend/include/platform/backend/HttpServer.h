#pragma once

// Serves a Service over HTTP/1.1 with JSON on 127.0.0.1 only: POST /<Operation> (two names of
// letters, "/Client/GetTitleData"), the session ticket and the server secret in the headers of
// Wire.h, the request as the body, plain or chunked.

#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/backend/Service.h"

namespace platform::backend {

struct HttpServerOptions {
    int Port = 0;                                         // 0: the system picks a free port; Start returns it
    std::size_t MaxBodyBytes = std::size_t{1024} * 1024;  // bytes of one request's body
    std::size_t MaxHeaderBytes = std::size_t{8} * 1024;   // bytes of the request line and headers together
    // Request threads (at least 1). A request thread carries out a read and hands a write to the
    // service's writer without waiting for it (writes that wait together share one commit). The
    // service carries out one request at a time, so one thread serves best: requests wait for it in
    // arrival order and it goes from one to the next without a hand-over. More help only while a
    // request waits outside the service (a slow auth-code check).
    int Threads = 1;
    int ListenBacklog = 1024;  // connections the kernel holds until they are taken; it may cap this
    // A connection with no request under way (just connected, or between requests) is closed after
    // this long without a byte.
    //
    // A connection carries any number of requests, one at a time (the next is read once the
    // answer to the last is written, so pipelined ones are answered in order), for as long as the client
    // keeps using it: only IdleTimeout without a request under way closes it, or the client asking.
    std::chrono::milliseconds IdleTimeout{5000};
    // From the first byte of a request to its last: a request not whole by then is dropped without
    // an answer, however its bytes keep trickling in. Carrying it out does not count.
    std::chrono::milliseconds RequestTimeout{10000};
    // Writing one answer: a client that stops reading is dropped after this long.
    std::chrono::milliseconds WriteTimeout{5000};
    // Connections open at once (at least 1); see the connection cap above.
    //
    // At most MaxConnections are open at once, and never more than the process's
    // descriptor limit (its soft RLIMIT_NOFILE at Start) less DescriptorReserve, so that the cap, not
    // a failing accept, is what a flood meets. A connection beyond the cap is answered at once with
    // ServerBusy (503, in the service's error form, Connection: close) and closed, unread; the open
    // ones go on being served. RaiseOpenFileLimit lets a serving process hold as many as it may.
    std::size_t MaxConnections = 4096;
};

// Descriptors that the connection cap leaves to the rest of the process (the database, logs).
inline constexpr std::size_t DescriptorReserve = 64;

// Raises the soft limit of open descriptors to the hard one; answers the soft limit now in force.
std::size_t RaiseOpenFileLimit();

// Other methods and paths answer UnknownOperation (404) and keep the connection. Every refusal is in
// the service's error form (Wire.h) with Content-Type application/json.
//
// Refused before the service sees them, the body unread and the connection closed after the
// answer (what the client still sends is dropped for up to 2 s first, so that a reset cannot
// destroy the answer on its way):
//   - a body above MaxBodyBytes, announced or sent in chunks: RequestTooLarge (413);
//   - a request line and headers above MaxHeaderBytes: InvalidRequest (431);
//   - framing that could be read two ways: a Content-Length that is not plain decimal digits (a
//     sign, hexadecimal, text, a space or comma inside, two different values), Content-Length
//     beside Transfer-Encoding, a Transfer-Encoding other than chunked; a NUL or another control
//     byte in the request line, a header name or a header value; anything else that is not
//     HTTP/1.x: InvalidRequest (400).
class HttpServer {
public:
    static constexpr const char* Host = "127.0.0.1";

    HttpServer(Service& service, HttpServerOptions options = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds, listens and starts serving; returns the port. Throws std::runtime_error when the port
    // cannot be bound, std::logic_error when called a second time.
    //
    // Start returns once the port is bound; connections made from then on wait in the
    // kernel's listen queue (ListenBacklog deep) until taken, which is at once. One network thread does
    // all accepting, reading, parsing and writing, and never blocks: a connection that idles or
    // trickles holds no thread and delays nobody. Whole requests are carried out on Threads request
    // threads; the answer goes back to the network thread to be written.
    int Start();
    // Safe to call more than once, and without Start. Not from a request thread.
    //
    // Also run by the destructor: stops taking connections, closes at once every connection
    // that has no request being carried out, lets those that have one finish and write their answer
    // (bounded by WriteTimeout), then joins every thread. The service must outlive the server.
    void Stop();
    int Port() const { return _port; }
    // The connection cap in force once started (see HttpServerOptions::MaxConnections).
    std::size_t ConnectionCap() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _port = 0;
};

}  // namespace platform::backend
