/*
 * Turns a captured exception into log text, answering an empty pointer before ExceptionText is
 * called.
 */
#include "Shared/ErrorText.h"

#include "platform/core/ExceptionText.h"

namespace Corvel::Shared {

std::string ErrorText(const std::exception_ptr& error) {
    if (!error) return "no error";
    return platform::core::ExceptionText(error, "unknown error");
}

}  // namespace Corvel::Shared
