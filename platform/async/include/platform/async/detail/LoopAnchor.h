#pragma once

// A loop's handle for the async module: outlives the loop, answers "gone" after it, and carries
// the loop's scheduler. Internal.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform::loop {
class MainLoop;
}

namespace platform::async::detail {

class Scheduler;
struct FrameWorkerQueue;

class LoopAnchor : public std::enable_shared_from_this<LoopAnchor> {
public:
    // The anchor of a loop, created on first use (on the loop's thread) and dropped from the
    // registry when the loop is destroyed.
    static std::shared_ptr<LoopAnchor> For(loop::MainLoop& loop);
    // The anchor of the loop current on this thread; null when there is none.
    static std::shared_ptr<LoopAnchor> Current();

    ~LoopAnchor();

    // Whether the loop still exists.
    bool Alive() const noexcept { return _loop.load(std::memory_order_acquire) != nullptr; }
    // Whether the caller runs on the loop's thread (the thread on which the loop is current).
    bool OnLoopThread() const noexcept;
    // Queues fn for the loop's next Continuations phase; false (fn dropped) once the loop is gone.
    // Thread-safe.
    bool Post(std::function<void()> fn);
    // Runs fn now when on the loop's thread or when the loop is gone, otherwise posts it.
    void RunOnLoop(std::function<void()> fn);
    // Reports to the loop's error sink on its thread, or to stderr.
    void Report(const std::exception_ptr& error, const std::string& context) noexcept;

    // Loop thread only; null once the loop is gone.
    loop::MainLoop* Loop() const noexcept { return _loop.load(std::memory_order_acquire); }
    // The loop's scheduler, created on first use; loop thread only; throws once the loop is gone.
    Scheduler& GetScheduler();
    // The frame-mode worker queue (Worker.h); null while the loop's workers are the pool. Loop
    // thread only.
    FrameWorkerQueue* FrameWorkers() const noexcept { return _frameWorkers.get(); }
    void SetFrameWorkers(std::unique_ptr<FrameWorkerQueue> queue);

    explicit LoopAnchor(loop::MainLoop& loop);

private:
    void Shutdown() noexcept;

    std::mutex _postMutex;
    std::atomic<loop::MainLoop*> _loop;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<FrameWorkerQueue> _frameWorkers;
};

// Reports to the anchor if any, else to stderr.
void ReportUnhandled(const std::shared_ptr<LoopAnchor>& anchor, const std::exception_ptr& error,
                     const std::string& context) noexcept;

}  // namespace platform::async::detail
