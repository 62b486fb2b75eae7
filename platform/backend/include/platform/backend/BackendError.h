#pragma once

// What a failed request raises in the client's tasks: a code, its name and a message text. what()
// is the error report "InsufficientFunds (1059): the balance of GD is too low".

#include <stdexcept>
#include <string>

#include "platform/backend/ErrorCode.h"

namespace platform::backend {

class BackendError : public std::runtime_error {
public:
    BackendError(int code, std::string name, std::string message, int status);

    int Code() const { return _code; }  // e.g. 1059; compare with static_cast<int>(ErrorCode::...)
    bool Is(ErrorCode code) const { return _code == static_cast<int>(code); }
    // True when no verdict of the service came back (see below); false for the service's refusals.
    //
    // Two kinds of failure:
    //   - a refusal: the service answered, with one of its own codes. It did not carry the request out.
    //   - no answer (NoAnswer() is true): no verdict of the service on the request reached the client:
    //     the transport failed (ServiceUnreachable), no answer came within the client's time-out
    //     (TimedOut), what came back was not the service's answer (MalformedAnswer), the client was
    //     closed first (ClientClosed), or the HTTP server had no room for the connection (ServerBusy).
    //     The request may have been carried out or not; a caller that must not lose it sends it again
    //     later, with the same request id where the operation takes one, so that it applies once.
    bool NoAnswer() const {
        return Is(ErrorCode::ServiceUnreachable) || Is(ErrorCode::TimedOut) ||
               Is(ErrorCode::MalformedAnswer) || Is(ErrorCode::ClientClosed) || Is(ErrorCode::ServerBusy);
    }
    const std::string& Name() const { return _name; }        // e.g. "InsufficientFunds"
    const std::string& Message() const { return _message; }  // the service's message text
    int Status() const { return _status; }                   // the HTTP-style status of the answer

private:
    int _code;
    std::string _name;
    std::string _message;
    int _status;
};

}  // namespace platform::backend
