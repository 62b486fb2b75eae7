#pragma once

// IWebClient: plain GET requests, the only web traffic the game makes (the reachability probe,
// the public-address and region look-ups).
//
// Get blocks the calling thread until the answer or the time-out (timeoutMs > 0; 0 means no
// limit) and answers the outcome; it never throws for a failed request.
// GetAsync answers a task that completes on the loop's thread in a Continuations phase, never
// inside the call, with the same outcomes; timeoutMs 0 means no limit. Dropping the task
// withdraws the request.
//
// Threading: call both on the loop's thread.

#include <string>

#include "platform/async/Task.h"
#include "platform/web/WebResponse.h"

namespace platform::web {

class IWebClient {
public:
    virtual ~IWebClient() = default;

    virtual WebResponse Get(const std::string& url, int timeoutMs) = 0;
    virtual async::Task<WebResponse> GetAsync(std::string url, int timeoutMs = 0) = 0;
};

}  // namespace platform::web
