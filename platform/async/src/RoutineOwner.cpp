#include "platform/async/RoutineOwner.h"

#include <algorithm>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/detail/LoopAnchor.h"

namespace platform::async {

namespace {

// Owns the routine (a parameter of this frame), so dropping the guard stops both. `body` is the
// coroutine lambda the routine was made from, if any: its captures live in it, so it is kept, at
// the same address, until the routine's frame is gone (declared first, so destroyed last).
Task<> Guard([[maybe_unused]] std::shared_ptr<const void> body, Task<> routine,
             std::shared_ptr<detail::LoopAnchor> anchor, RoutineOwner::FaultHandler onFault) {
    std::exception_ptr fault;
    try {
        co_await std::move(routine);
    } catch (const OperationCanceledException&) {
    } catch (...) {
        fault = std::current_exception();
    }
    if (!fault) co_return;
    if (onFault) {
        onFault(fault);
    } else {
        detail::ReportUnhandled(anchor, fault, "routine");
    }
}

}  // namespace

RoutineOwner::~RoutineOwner() {
    StopAll();
}

RoutineHandle RoutineOwner::Start(Task<> routine) {
    if (!routine.Valid()) return {};
    return Keep(nullptr, std::move(routine), nullptr);
}

RoutineHandle RoutineOwner::Start(std::function<Task<>()> body) {
    if (!body) return {};
    return Start(std::function<Task<>(CancellationToken)>(
        [body = std::move(body)](const CancellationToken&) { return body(); }));
}

RoutineHandle RoutineOwner::Start(std::function<Task<>(CancellationToken)> body) {
    if (!body) return {};
    auto source = std::make_unique<CancellationTokenSource>();
    auto held = std::make_shared<const std::function<Task<>(CancellationToken)>>(std::move(body));
    const std::uint64_t stopsBefore = _stopAlls;
    Task<> routine = (*held)(source->Token());
    if (!routine.Valid()) return {};
    if (_stopAlls != stopsBefore) {
        // The body stopped every routine here (say, by deactivating its object) before its first
        // wait: that includes itself.
        routine = Task<>();
        source->Cancel();
        return {};
    }
    return Keep(std::move(held), std::move(routine), std::move(source));
}

RoutineHandle RoutineOwner::Keep(std::shared_ptr<const void> body, Task<> routine,
                                 std::unique_ptr<CancellationTokenSource> source) {
    Prune();
    const RoutineHandle handle(_nextId++);
    Task<> guard = Guard(std::move(body), std::move(routine), detail::LoopAnchor::Current(), _onFault);
    if (!guard.IsCompleted()) _entries.push_back(Entry{handle.Id(), std::move(guard), std::move(source)});
    return handle;
}

bool RoutineOwner::Stop(RoutineHandle handle) {
    if (!handle.Valid()) return false;
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.id == handle.Id(); });
    if (it == _entries.end()) return false;
    Entry entry = std::move(*it);
    _entries.erase(it);
    const bool running = !entry.task.IsCompleted();
    End(entry);
    return running;
}

void RoutineOwner::StopAll() {
    ++_stopAlls;
    // Stopping runs destructors of the routines' locals, which may start or stop routines here.
    while (!_entries.empty()) {
        std::vector<Entry> entries = std::move(_entries);
        _entries.clear();
        for (auto& entry : entries)
            End(entry);
    }
}

void RoutineOwner::End(Entry& entry) {
    entry.task = Task<>();
    if (entry.source) entry.source->Cancel();
}

void RoutineOwner::Prune() {
    std::erase_if(_entries, [](const Entry& e) { return e.task.IsCompleted(); });
}

bool RoutineOwner::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.id == handle.Id() && !e.task.IsCompleted(); });
}

std::size_t RoutineOwner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [](const Entry& e) { return !e.task.IsCompleted(); }));
}

}  // namespace platform::async
