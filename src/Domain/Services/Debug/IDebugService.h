#pragma once

// The log service every service, use case and screen adapter writes its progress and failure
// messages through, most of them coloured with the Helpers wrappers.

#include <any>

namespace Corvel::Domain::Services::Debug {

// The bound implementation discards every message: nothing in the system may depend on log output.
class IDebugService {
public:
    virtual ~IDebugService() = default;

    // A message may be any object; callers pass texts. Here that is a std::any, so a caller may also hand
    // a number or a record; implementations that print take texts (std::string, const char*) and ignore
    // what they cannot print.
    virtual void Log(const std::any& message) = 0;
    virtual void LogError(const std::any& message) = 0;
};

}  // namespace Corvel::Domain::Services::Debug
