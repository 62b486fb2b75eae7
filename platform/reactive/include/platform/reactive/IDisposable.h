#pragma once

#include "platform/core/IDisposable.h"

namespace platform::reactive {

using IDisposable = platform::IDisposable;

}  // namespace platform::reactive
