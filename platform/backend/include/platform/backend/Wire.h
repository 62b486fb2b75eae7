#pragma once

// One request and one answer as both transports carry them. The in-process transport hands these
// to Service::Handle directly; the HTTP transport maps them onto POST /<Operation> with the
// ticket and the secret in headers and the body as the request body.

#include <string>

namespace platform::backend {

struct WireRequest {
    std::string Operation;      // one of the names of Operations.h, e.g. "Client/GetTitleData"
    std::string SessionTicket;  // the ticket login returned; empty for logins and server calls
    std::string Secret;         // the title's server secret; only the server-side operations read it
    std::string Body;           // a JSON object; empty counts as {}
};

// Body on success: {"data": {...}}. On refusal: {"error": {"code": 1059, "name":
// "InsufficientFunds", "message": "..."}}. Status is 200 on success and the code's HTTP status
// (HttpStatusFor) on refusal, on both transports.
struct WireResponse {
    int Status = 200;
    std::string Body;
};

// HTTP header names of the two credentials.
inline constexpr const char* SessionTicketHeader = "X-Session-Ticket";
inline constexpr const char* ServerSecretHeader = "X-Server-Secret";

}  // namespace platform::backend
