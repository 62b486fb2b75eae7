/*
 * Gives each WebResult a fixed name as a string literal, so the caller has nothing to free.
 */
#include "platform/web/WebResponse.h"

namespace platform::web {

const char* WebResultName(WebResult result) {
    switch (result) {
        case WebResult::Success:
            return "Success";
        case WebResult::ConnectionError:
            return "ConnectionError";
        case WebResult::ProtocolError:
            return "ProtocolError";
        case WebResult::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace platform::web
