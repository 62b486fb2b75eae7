#pragma once

// The engine's file helpers are the platform's one crash-safe writer and reader.

#include "platform/core/AtomicFile.h"

namespace platform::engine::detail {

using platform::core::FreeSiblingName;
using platform::core::ReadWholeFile;
using platform::core::WriteFileAtomically;

}  // namespace platform::engine::detail
