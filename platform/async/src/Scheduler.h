#pragma once

// The per-loop scheduler of waits: three phase handlers (Continuations, EndOfUpdate, EndOfFrame),
// buckets by target frame for frame waits, min-heaps by deadline for real-time and game-time waits,
// and lists for predicates and the two end-of-phase queues. Loop thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/loop/MainLoop.h"

namespace platform::async::detail {

class LoopAnchor;
class Scheduler;

enum class WaitKind : std::uint8_t { Frame, Real, Game, Predicate, EndOfUpdate, EndOfFrame };

class WaitState final : public TaskState<void> {
public:
    using TaskState<void>::TaskState;

    WaitKind kind = WaitKind::Frame;
    bool until = true;    // predicate waits: the value that ends the wait
    bool inHeap = false;  // in a heap or frame bucket: counted as dead there once withdrawn
    double key = 0.0;     // deadline: frame number or clock seconds
    std::uint64_t seq = 0;
    std::function<bool()> predicate;
    CancellationRegistration registration;
    Scheduler* scheduler = nullptr;  // set while pending

protected:
    void OnAbandoned() noexcept override;
};

class Scheduler {
public:
    Scheduler(loop::MainLoop& loop, LoopAnchor& anchor);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    loop::MainLoop& Loop() const { return _loop; }

    Task<> Start(WaitKind kind, double key, std::function<bool()> predicate, bool until,
                 CancellationToken token);
    // Takes a pending wait out (its last handle went); it never completes.
    void Withdraw(WaitState& node) noexcept;
    // The loop goes: every pending wait ends cancelled, and later ones are cancelled at once.
    void Shutdown() noexcept;

private:
    struct HeapEntry {
        double key;
        std::uint64_t seq;
        std::shared_ptr<WaitState> node;
    };
    using Heap = std::vector<HeapEntry>;
    using Nodes = std::vector<std::shared_ptr<WaitState>>;

    bool Pending(const WaitState& node) const { return node.scheduler == this; }
    void Place(std::shared_ptr<WaitState> node);
    void PopDue(Heap& heap, double limit, Nodes& out);
    void PopDueFrames(std::uint64_t frame, Nodes& out);
    void Dropped() noexcept;
    void Resume(WaitState& node);
    void Cancel(WaitState& node);
    void RunContinuations();
    void RunQueue(Nodes& queue, Nodes& spare);
    void CompactHeaps();
    Heap* HeapOf(WaitKind kind);

    loop::MainLoop& _loop;
    // The anchor owns this scheduler and drops it when the loop goes, which breaks the cycle.
    std::shared_ptr<LoopAnchor> _anchor;
    std::map<std::uint64_t, Nodes> _frameBuckets;  // by target frame, each in start order
    std::size_t _inFrameBuckets = 0;
    Nodes _spareBucket;
    Heap _realHeap;
    Heap _gameHeap;
    Nodes _predicates;
    Nodes _endOfUpdate;
    Nodes _endOfFrame;
    Nodes _incoming;  // started during the Continuations walk: placed after it
    Nodes _batch;
    Nodes _spare;
    std::size_t _deadInHeaps = 0;
    std::uint64_t _nextSeq = 1;
    bool _inContinuations = false;
    bool _closing = false;
    loop::PhaseHandle _continuations;
    loop::PhaseHandle _endOfUpdatePhase;
    loop::PhaseHandle _endOfFramePhase;
};

}  // namespace platform::async::detail
