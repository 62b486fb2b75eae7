/*
 * Forwards posting and thread queries to the anchor of one main loop. A dispatcher without an
 * anchor refuses work: Post returns false without running the function, and both queries also
 * answer false.
 */
#include "platform/async/MainThreadDispatcher.h"

#include "platform/async/detail/LoopAnchor.h"
#include "platform/loop/MainLoop.h"

namespace platform::async {

MainThreadDispatcher MainThreadDispatcher::ForLoop(loop::MainLoop& loop) {
    return MainThreadDispatcher(detail::LoopAnchor::For(loop));
}

MainThreadDispatcher MainThreadDispatcher::ForCurrent() {
    return ForLoop(loop::MainLoop::Current());
}

bool MainThreadDispatcher::Post(std::function<void()> fn) const {
    return _anchor && _anchor->Post(std::move(fn));
}

bool MainThreadDispatcher::IsLoopAlive() const noexcept {
    return _anchor && _anchor->Alive();
}

bool MainThreadDispatcher::IsLoopThread() const noexcept {
    return _anchor && _anchor->OnLoopThread();
}

}  // namespace platform::async
