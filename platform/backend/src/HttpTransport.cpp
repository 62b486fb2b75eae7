#include "platform/backend/HttpTransport.h"

#include <httplib.h>

#include <mutex>

#include "Common.h"

namespace platform::backend {

struct HttpTransport::Impl {
    std::mutex mutex;
    httplib::Client client;

    Impl(int port, const HttpTransportOptions& options) : client("127.0.0.1", port) {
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
    const std::string& body = request.Body.empty() ? std::string("{}") : request.Body;

    std::lock_guard lock(_impl->mutex);
    auto result = _impl->client.Post(path, headers, body, "application/json");
    if (!result) {
        const ErrorCode code = ErrorCode::ServiceUnreachable;
        const std::string message =
            "the backend service could not be reached: " + httplib::to_string(result.error());
        return WireResponse{
            HttpStatusFor(code),
            detail::Dump(detail::Json{
                {"error",
                 {{"code", static_cast<int>(code)}, {"name", ErrorName(code)}, {"message", message}}}})};
    }
    return WireResponse{result->status, result->body};
}

}  // namespace platform::backend
