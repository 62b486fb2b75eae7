/*
 * Settles a tween's awaitable completion as finished or cancelled; a null slot means nobody
 * requested it.
 */
#include "CompletionSlot.h"

namespace platform::tween::detail {

void CompleteSlot(const std::shared_ptr<CompletionSlot>& slot) {
    if (slot) slot->source.TrySetResult();
}

void CancelSlot(const std::shared_ptr<CompletionSlot>& slot) {
    if (slot) slot->source.TrySetCanceled();
}

}  // namespace platform::tween::detail
