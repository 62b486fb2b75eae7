#pragma once

// A thread-safe way back to a loop for callbacks that arrive on I/O or SDK threads. Take one on
// the loop's thread and hand copies to whoever calls back; Post() queues work for the loop's next
// Continuations phase and answers false (dropping the work) once the loop is gone, so a late
// callback never touches a destroyed loop.

#include <functional>
#include <memory>

namespace platform::loop {
class MainLoop;
}

namespace platform::async {

namespace detail {
class LoopAnchor;
}

class MainThreadDispatcher {
public:
    MainThreadDispatcher() = default;  // bound to no loop: Post answers false
    // Call on the loop's thread.
    static MainThreadDispatcher ForLoop(loop::MainLoop& loop);
    // The loop current on this thread; std::logic_error when there is none.
    static MainThreadDispatcher ForCurrent();

    // Thread-safe.
    bool Post(std::function<void()> fn) const;
    bool IsLoopAlive() const noexcept;
    bool IsLoopThread() const noexcept;

private:
    explicit MainThreadDispatcher(std::shared_ptr<detail::LoopAnchor> anchor) : _anchor(std::move(anchor)) {}
    std::shared_ptr<detail::LoopAnchor> _anchor;
};

}  // namespace platform::async
