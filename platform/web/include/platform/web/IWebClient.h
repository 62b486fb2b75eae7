#pragma once

// IWebClient: plain GET requests, the only web traffic the game makes (the reachability probe,
// the public-address and region look-ups).

#include <string>

#include "platform/async/Task.h"
#include "platform/web/WebResponse.h"

namespace platform::web {

// Call both on the loop's thread.
class IWebClient {
public:
    virtual ~IWebClient() = default;

    // Blocks the calling thread until the answer or the time-out (timeoutMs > 0; 0 means no
    // limit) and answers the outcome; it never throws for a failed request.
    virtual WebResponse Get(const std::string& url, int timeoutMs) = 0;
    // Answers a task that completes on the loop's thread in a Continuations phase, never
    // inside the call, with the same outcomes; timeoutMs 0 means no limit. Dropping the task
    // withdraws the request.
    virtual async::Task<WebResponse> GetAsync(std::string url, int timeoutMs = 0) = 0;
};

}  // namespace platform::web
