#pragma once

#include <exception>

namespace platform::reactive::detail {

// Where an error of a dispose action goes when no caller can take it (destructors).
void ReportDisposeError(const std::exception_ptr& error);

}  // namespace platform::reactive::detail
