#pragma once

// The words of a caught failure, for a log line or an error report: the exception's own message,
// or the caller's `otherwise` for something thrown that is not an exception. `error` must hold a
// failure (a caller that may have none says so in its own words first).

#include <exception>
#include <string>
#include <string_view>

namespace platform::core {

inline std::string ExceptionText(const std::exception_ptr& error, std::string_view otherwise) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return std::string(otherwise);
    }
}

}  // namespace platform::core
