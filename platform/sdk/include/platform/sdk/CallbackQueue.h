#pragma once

// Delivers a stand-in's answers on the main loop, never inside the call that caused them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/DeliveryTiming.h"

namespace platform::sdk {

// Loop thread only. Destroying the queue drops what has not run yet, also from inside
// one of its own callbacks (the rest of that walk is skipped). A queue that outlives its loop runs nothing
// more and Schedule does nothing then. Cost: one check per pending callback per frame.
class CallbackQueue {
public:
    explicit CallbackQueue(loop::MainLoop& loop);
    ~CallbackQueue();
    CallbackQueue(const CallbackQueue&) = delete;
    CallbackQueue& operator=(const CallbackQueue&) = delete;

    // In each Continuations walk of the loop, every callback whose timing has passed runs, in
    // the order it was scheduled. A callback scheduled while the queue runs (also one with timing
    // {0, 0}) waits for a later walk, so a chain of answers spreads over frames as it would from an
    // outside service. Each scheduled callback runs at most once.
    // A callback that throws is reported to the loop's unhandled-error sink (context
    // "sdk callback") and the rest still run.
    void Schedule(DeliveryTiming timing, std::function<void()> callback);
    std::size_t Pending() const { return _pending.size(); }
    // Drops every callback not yet run.
    void Clear() { _pending.clear(); }
    // The loop; use it only while LoopAlive().
    loop::MainLoop& Loop() const { return _loop; }
    bool LoopAlive() const { return *_loopAlive; }

private:
    struct Item {
        std::uint64_t dueFrame;
        double dueRealTime;
        std::uint64_t walkAfter;  // the walk counter at scheduling: runs in a later walk only
        std::function<void()> callback;
    };
    void Run();

    loop::MainLoop& _loop;
    loop::PhaseHandle _handle;
    std::vector<Item> _pending;
    std::uint64_t _walks = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::shared_ptr<bool> _loopAlive = std::make_shared<bool>(true);
};

}  // namespace platform::sdk
