#pragma once

// Plain GET requests to outside web services.

#include <string>

#include "platform/async/Task.h"

namespace Corvel::Domain::Services::Host {

struct WebAnswer {
    bool succeeded = false;  // an answer came and was read; false for any connection or protocol failure
    std::string body;
    std::string error;  // what went wrong, when it did not succeed
};

class IWebRequests {
public:
    virtual ~IWebRequests() = default;

    // timeoutMs <= 0: no time-out of its own. The task completes on the loop.
    virtual platform::async::Task<WebAnswer> GetAsync(std::string url, int timeoutMs) = 0;
};

}  // namespace Corvel::Domain::Services::Host
