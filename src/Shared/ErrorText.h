#pragma once

// The words of a caught failure, for a log line: the exception's own message, or a plain
// "unknown error" for something thrown that is not an exception.

#include <exception>
#include <string>

namespace Corvel::Shared {

std::string ErrorText(const std::exception_ptr& error);

}  // namespace Corvel::Shared
