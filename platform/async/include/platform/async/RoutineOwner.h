#pragma once

// RoutineOwner: the timed routines of one owner (a component, a screen), which end when the owner
// says so or goes away, unlike detached tasks.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace platform::async {

class RoutineHandle {
public:
    RoutineHandle() = default;
    bool Valid() const noexcept { return _id != 0; }
    std::uint64_t Id() const noexcept { return _id; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineOwner;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

// Loop thread only. Not copyable or movable (running routines may refer to their owner).
class RoutineOwner {
public:
    using FaultHandler = std::function<void(std::exception_ptr)>;

    RoutineOwner() = default;
    // Faults of this owner's routines go to onFault instead of the loop.
    //
    // A routine that ends by an exception reports it (an OperationCanceledException is not reported): to
    // the owner's fault handler when it has one, which is called on the loop thread with the exception,
    // else to the loop's ReportUnhandled with the context "routine". Finished routines are forgotten.
    explicit RoutineOwner(FaultHandler onFault) : _onFault(std::move(onFault)) {}
    ~RoutineOwner();
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;

    // An empty task gives an invalid handle. A routine that already finished is not kept
    // (its error, if any, is reported now).
    //
    // Takes a body (a callable returning the routine's task, with or without a token), calls it
    // and keeps the task; or a task already started, which has run to its first wait by then, so a
    // caller that may refuse to start a routine takes a body and calls Start only once it accepts.
    RoutineHandle Start(Task<> routine);
    // An empty body gives an invalid handle, as does a body that returns an empty task. The body is
    // kept, at the same address, until its routine's frame is gone (its captures stay valid).
    RoutineHandle Start(std::function<Task<>()> body);
    RoutineHandle Start(std::function<Task<>(CancellationToken)> body);

    // Answers whether the routine was still running. Unknown or finished handles: false.
    //
    // Stop, StopAll and the destructor end routines at once: each routine's coroutine frame,
    // and every nested task it was awaiting, is destroyed at the wait it is suspended in, so its code
    // never runs again, whether or not its waits were given a token. The token handed to a body is
    // cancelled right after its routine is stopped, for work outside the frame (a worker job, a request)
    // that watches it. A stopped routine is not an error and reports nothing. A routine that stops
    // itself (directly, or by deactivating its owner) runs on to its next co_await and ends there.
    bool Stop(RoutineHandle handle);
    void StopAll();

    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        Task<> task;
        std::unique_ptr<CancellationTokenSource> source;
    };
    RoutineHandle Keep(std::shared_ptr<const void> body, Task<> routine,
                       std::unique_ptr<CancellationTokenSource> source);
    void Prune();
    static void End(Entry& entry);

    FaultHandler _onFault;
    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
    std::uint64_t _stopAlls = 0;  // StopAll calls so far, to see one made by a body being started
};

}  // namespace platform::async
