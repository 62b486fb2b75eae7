/*
 * Hands out increasing 64-bit numbers from 1; the atomic increment keeps them distinct across
 * threads without a lock.
 */
#include "Domain/Services/EventDispatcher/SignalDelegate.h"

#include <atomic>

namespace Corvel::Domain::Services::EventDispatcher {

std::uint64_t SignalDelegate::NextFunctionId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Corvel::Domain::Services::EventDispatcher
