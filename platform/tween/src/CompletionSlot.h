#pragma once

#include <memory>

#include "platform/async/TaskCompletionSource.h"
#include "platform/tween/detail/TweenCore.h"

namespace platform::tween::detail {

// The awaitable completion of a tween, created when someone first asks for it.
struct CompletionSlot {
    async::TaskCompletionSource<> source;
};

// Ends the awaitable, if one was made; later calls do nothing. Awaiters resume inline.
void CompleteSlot(const std::shared_ptr<CompletionSlot>& slot);
void CancelSlot(const std::shared_ptr<CompletionSlot>& slot);

}  // namespace platform::tween::detail
