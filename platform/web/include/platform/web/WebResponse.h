#pragma once

// What a web request ends with.

#include <string>

namespace platform::web {

enum class WebResult { Success, ConnectionError, ProtocolError, DataProcessingError };

// "Success", "ConnectionError", "ProtocolError", "DataProcessingError".
const char* WebResultName(WebResult result);

// result:
//   Success              an answer arrived with a status below 400
//   ConnectionError      no answer: unknown host, refused, time-out, the device offline
//   ProtocolError        an answer with a status of 400 or more ("HTTP status 404")
//   DataProcessingError  an answer arrived but its body could not be taken
// status is 0 when no answer arrived; error is empty exactly when result is Success.
struct WebResponse {
    WebResult result = WebResult::ConnectionError;
    long status = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return result == WebResult::Success; }
};

}  // namespace platform::web
