#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include "platform/sdk/CallLog.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/Outcome.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::sdk {

const char* OutcomeName(OutcomeKind kind) {
    switch (kind) {
        case OutcomeKind::Success:
            return "success";
        case OutcomeKind::Cancel:
            return "cancel";
        case OutcomeKind::Failure:
            return "failure";
        case OutcomeKind::Never:
            return "never";
        case OutcomeKind::Deferred:
            return "deferred";
    }
    return "unknown";
}

// Only failures carry details: code 3 with the message "no fill" gives "failure(3: no fill)", and
// without a message "failure(3)".
std::string ToString(const Outcome& outcome) {
    std::string text = OutcomeName(outcome.Kind);
    if (outcome.Kind == OutcomeKind::Failure) {
        text += "(" + std::to_string(outcome.Code);
        if (!outcome.Message.empty()) text += ": " + outcome.Message;
        text += ")";
    }
    return text;
}

// ---- OutcomeScript

void OutcomeScript::SetDefault(const std::string& call, Outcome outcome) {
    _defaults[call] = std::move(outcome);
}

void OutcomeScript::Queue(const std::string& call, Outcome outcome) {
    _queues[call].push_back(std::move(outcome));
}

// Queued outcomes are used up first, oldest first. Once none is left the default answers, and it
// is not used up; with no default set the call succeeds.
Outcome OutcomeScript::Next(const std::string& call) {
    auto queued = _queues.find(call);
    // The emptiness check is needed because a queue that has been drained stays in the map.
    if (queued != _queues.end() && !queued->second.empty()) {
        Outcome next = std::move(queued->second.front());
        queued->second.pop_front();
        return next;
    }
    return Peek(call);
}

Outcome OutcomeScript::Peek(const std::string& call) const {
    auto queued = _queues.find(call);
    if (queued != _queues.end() && !queued->second.empty()) return queued->second.front();
    auto fallback = _defaults.find(call);
    return fallback == _defaults.end() ? Outcome::Success() : fallback->second;
}

std::size_t OutcomeScript::Queued(const std::string& call) const {
    auto queued = _queues.find(call);
    return queued == _queues.end() ? 0 : queued->second.size();
}

// Drops the defaults as well, so afterwards every call succeeds until something is scripted again.
void OutcomeScript::Clear() {
    _queues.clear();
    _defaults.clear();
}

// ---- CallLog

void CallLog::Record(std::string name, std::string arguments) {
    // One counter for all logs in the process, which is what lets Merge put the calls of several
    // logs into one order.
    static std::atomic<std::uint64_t> sequence{0};
    _records.push_back(CallRecord{std::move(name), std::move(arguments), ++sequence});
}

std::vector<CallRecord> CallLog::Merge(std::initializer_list<const CallLog*> logs) {
    std::vector<CallRecord> merged;
    for (const CallLog* log : logs)
        merged.insert(merged.end(), log->_records.begin(), log->_records.end());
    // Sequence numbers differ between recorded calls, so an unstable sort is enough.
    std::sort(merged.begin(), merged.end(),
              [](const CallRecord& a, const CallRecord& b) { return a.Sequence < b.Sequence; });
    return merged;
}

std::vector<std::string> CallLog::Names() const {
    std::vector<std::string> names;
    names.reserve(_records.size());
    for (const auto& record : _records)
        names.push_back(record.Name);
    return names;
}

std::size_t CallLog::Count(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(_records.begin(), _records.end(), [&](const CallRecord& r) { return r.Name == name; }));
}

std::string CallLog::Text() const {
    std::string text;
    for (const auto& record : _records)
        text += record.Text() + "\n";
    return text;
}

// Escapes quotes and backslashes only: a"b becomes "a\"b". A line break passes through unchanged.
std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// ---- CallbackQueue

CallbackQueue::CallbackQueue(loop::MainLoop& loop) : _loop(loop) {
    // The loop keeps a callback that captures this, so the destructor has to remove it while the
    // loop exists.
    _handle = _loop.Add(loop::Phase::Continuations, [this] { Run(); });
    // Stand-ins held by a container may be torn down after the loop: they must not touch it then.
    _loop.OnDestroy([loopAlive = _loopAlive] { *loopAlive = false; });
}

CallbackQueue::~CallbackQueue() {
    *_alive = false;
    if (*_loopAlive) _loop.Remove(_handle);
}

// Both limits must be reached. At frame 100 and time 10.0 s, a timing of 2 frames and 500 ms is
// due from frame 102 and 10.5 s on. Negative values count as 0, and once the loop is gone the
// callback is discarded.
void CallbackQueue::Schedule(DeliveryTiming timing, std::function<void()> callback) {
    if (!*_loopAlive) return;
    const int frames = std::max(0, timing.Frames);
    const int milliseconds = std::max(0, timing.Milliseconds);
    _pending.push_back(Item{_loop.FrameCount() + static_cast<std::uint64_t>(frames),
                            _loop.RealTime() + milliseconds / 1000.0, _walks, std::move(callback)});
}

void CallbackQueue::Run() {
    const std::uint64_t walk = ++_walks;
    // Due callbacks are moved out before any runs, because a callback may call Schedule and change
    // the pending list. What it adds waits for a later Run, even with zero delay. Callbacks due
    // together run in the order they were scheduled.
    std::vector<std::function<void()>> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        const bool framesPassed = _loop.FrameCount() >= it->dueFrame;
        // The tolerance keeps floating-point rounding from pushing a callback to the next frame.
        const bool timePassed = _loop.RealTime() + loop::TimeEpsilon >= it->dueRealTime;
        if (it->walkAfter < walk && framesPassed && timePassed) {
            due.push_back(std::move(it->callback));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // A callback may destroy the stand-in that owns this queue: stop at once when it does.
    auto alive = _alive;
    // Local reference because the member is gone if the callback destroys this queue and then
    // throws; the error can still be reported.
    loop::MainLoop& loop = _loop;
    for (auto& callback : due) {
        try {
            callback();
        } catch (...) {
            // An exception ends only its own callback; the remaining due ones still run.
            loop.ReportUnhandled(std::current_exception(), "sdk callback");
        }
        if (!*alive) return;
    }
}

}  // namespace platform::sdk
