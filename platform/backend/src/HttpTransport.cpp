/*
 * Carries a backend request as an HTTP POST to a port on the local machine and brings back the
 * status and body. When the exchange itself fails, Send builds a JSON error answer instead, so its
 * caller gets a status and a body in that case too. One client and its settings sit behind a
 * mutex, so calls on one transport run one after the other, and each call holds SIGPIPE back on
 * its own thread while it runs.
 */
#include "platform/backend/HttpTransport.h"

#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <ctime>
#include <mutex>

#include "Common.h"

namespace platform::backend {

namespace {

// What went wrong, in our own words, for the line the game prints.
std::string Cause(httplib::Error error, const HttpTransportOptions& options) {
    switch (error) {
        case httplib::Error::Connection:
            return "no connection could be made (nothing listens on the port, or it refused)";
        case httplib::Error::ConnectionTimeout:
            return "no connection within " + std::to_string(options.ConnectTimeout.count()) + " ms";
        case httplib::Error::Read:
            return "the connection closed before the answer, or no answer came within " +
                   std::to_string(options.ReadTimeout.count()) + " ms";
        case httplib::Error::Write:
            return "the request could not be written within " + std::to_string(options.WriteTimeout.count()) +
                   " ms";
        default:
            return "the HTTP exchange failed (error " + std::to_string(static_cast<int>(error)) + ")";
    }
}

// The HTTP library writes without sparing the process SIGPIPE, so a backend that closed the
// connection under a request (it died, or turned the connection away) would end the whole game.
// The signal is held back on this thread for the exchange, and one it raised is taken away before
// the thread lets the signal through again.
class PipeSignalHold {
public:
    PipeSignalHold() {
        sigemptyset(&_pipe);
        sigaddset(&_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &_pipe, &_previous);
        // Looked up only once the signal is blocked: from here on a SIGPIPE stays pending, so a
        // change from false to true happened during the hold.
        _pendingBefore = Pending();
    }
    ~PipeSignalHold() {
        // A SIGPIPE that was pending before the hold is not ours to take and stays pending. The
        // zero timeout lets sigtimedwait collect ours without waiting.
        if (!_pendingBefore && Pending()) {
            const timespec now{0, 0};
            sigtimedwait(&_pipe, nullptr, &now);
        }
        // Puts the old mask back instead of unblocking SIGPIPE, so a thread that had it blocked
        // already keeps it blocked.
        pthread_sigmask(SIG_SETMASK, &_previous, nullptr);
    }
    PipeSignalHold(const PipeSignalHold&) = delete;
    PipeSignalHold& operator=(const PipeSignalHold&) = delete;

private:
    static bool Pending() {
        sigset_t pending;
        sigemptyset(&pending);
        return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    }

    sigset_t _pipe{};
    sigset_t _previous{};
    bool _pendingBefore = false;
};

}  // namespace

struct HttpTransport::Impl {
    std::mutex mutex;
    httplib::Client client;
    HttpTransportOptions options;
    int port;

    // Members are set in the order they are declared, so the client is built from p: port has no
    // value yet at that point.
    Impl(int p, const HttpTransportOptions& o) : client("127.0.0.1", p), options(o), port(p) {
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_connection_timeout(options.ConnectTimeout);
        client.set_read_timeout(options.ReadTimeout);
        client.set_write_timeout(options.WriteTimeout);
    }
};

HttpTransport::HttpTransport(int port, HttpTransportOptions options)
    : _impl(std::make_unique<Impl>(port, options)) {}

HttpTransport::~HttpTransport() = default;

WireResponse HttpTransport::Send(const WireRequest& request) {
    httplib::Headers headers;
    if (!request.SessionTicket.empty()) headers.emplace(SessionTicketHeader, request.SessionTicket);
    if (!request.Secret.empty()) headers.emplace(ServerSecretHeader, request.Secret);
    const std::string path = "/" + request.Operation;
    // The choice yields a temporary string, which the reference keeps alive to the end of Send. An
    // empty body goes out as an empty JSON object.
    const std::string& body = request.Body.empty() ? std::string("{}") : request.Body;

    // Locked before the signal hold and so released after it. The configured timeouts do not cover
    // the time spent waiting here.
    std::lock_guard lock(_impl->mutex);
    const PipeSignalHold hold;
    auto result = _impl->client.Post(path, headers, body, "application/json");
    // No result means no HTTP answer at all. An answer with an error status, such as 500, is a
    // result and is passed on unchanged below.
    if (!result) {
        const ErrorCode code = ErrorCode::ServiceUnreachable;
        const std::string message = Cause(result.error(), _impl->options);
        return WireResponse{
            HttpStatusFor(code),
            detail::Dump(detail::Json{
                {"error",
                 {{"code", static_cast<int>(code)}, {"name", ErrorName(code)}, {"message", message}}}})};
    }
    return WireResponse{result->status, result->body};
}

std::string HttpTransport::Describe() const {
    return "the backend at 127.0.0.1:" + std::to_string(_impl->port);
}

}  // namespace platform::backend
