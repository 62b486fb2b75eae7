#pragma once

// What a refused request raises in the client's tasks: the service's code, its name and its
// message text. what() is the error report "InsufficientFunds (1059): the balance of GD is too low".

#include <stdexcept>
#include <string>

#include "platform/backend/ErrorCode.h"

namespace platform::backend {

class BackendError : public std::runtime_error {
public:
    BackendError(int code, std::string name, std::string message, int status);

    int Code() const { return _code; }  // e.g. 1059; compare with static_cast<int>(ErrorCode::...)
    bool Is(ErrorCode code) const { return _code == static_cast<int>(code); }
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
