/*
 * Runs frames on one thread: Step advances the clocks and walks the handlers of each phase in a
 * fixed order, with as many FixedUpdate passes as the accumulated game time allows and the posted
 * callbacks just before Continuations. The Run methods differ only in when they stop and how they
 * choose the delta for Step. What a handler or posted callback throws is handed to
 * ReportUnhandled, so the walk can go on. Each thread has its own current loop, while the list of
 * live loops is shared under a mutex.
 */
#include "platform/loop/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "platform/core/ExceptionText.h"

namespace platform::loop {

namespace {
thread_local MainLoop* t_current = nullptr;

// Every live loop, so that one going away can be unlinked from the loops that would fall back to it.
std::mutex g_liveMutex;
std::vector<MainLoop*>& LiveLoops() {
    // Allocated once and not deleted, so a loop destroyed during static teardown still finds the
    // list. Hold g_liveMutex while using it; the pointers are not owned.
    static auto* loops = new std::vector<MainLoop*>();
    return *loops;
}
}  // namespace

const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Input:
            return "Input";
        case Phase::FixedUpdate:
            return "FixedUpdate";
        case Phase::Update:
            return "Update";
        case Phase::Continuations:
            return "Continuations";
        case Phase::EndOfUpdate:
            return "EndOfUpdate";
        case Phase::LateUpdate:
            return "LateUpdate";
        case Phase::EndOfFrame:
            return "EndOfFrame";
    }
    return "?";
}

// A new loop becomes current at once and remembers the one it displaced, which the destructor puts
// back.
MainLoop::MainLoop() : _previousCurrent(t_current) {
    std::lock_guard lock(g_liveMutex);
    LiveLoops().push_back(this);
    t_current = this;
}

MainLoop::~MainLoop() {
    while (!_onDestroy.empty()) {
        // Runs the newest callback first. It is taken off the list before the call, so a callback
        // may register another, which this loop then runs too. An exception must not leave a
        // destructor, hence the catch.
        Handler fn = std::move(_onDestroy.back());
        _onDestroy.pop_back();
        try {
            fn();
        } catch (...) {
            std::fprintf(stderr, "[loop] error in a destroy callback: %s\n",
                         core::ExceptionText(std::current_exception(), "unknown exception").c_str());
        }
    }
    {
        // Loops need not go in the reverse order of their making: a loop made while this one was
        // current falls back to what this one would have, never to a destroyed loop.
        std::lock_guard lock(g_liveMutex);
        // With A, B and C made in that order, destroying B links C to A, so the later end of C
        // makes A current.
        auto& live = LiveLoops();
        std::erase(live, this);
        for (MainLoop* other : live)
            if (other->_previousCurrent == this) other->_previousCurrent = _previousCurrent;
    }
    if (t_current == this) t_current = _previousCurrent;
}

void MainLoop::OnDestroy(Handler fn) {
    _onDestroy.push_back(std::move(fn));
}

MainLoop& MainLoop::Current() {
    if (t_current == nullptr) throw std::logic_error("no MainLoop is current on this thread");
    return *t_current;
}

MainLoop* MainLoop::TryCurrent() {
    return t_current;
}

void MainLoop::MakeCurrent() {
    t_current = this;
}

// Returns the displaced loop so that the caller can put it back; null leaves the thread without a
// current loop.
MainLoop* MainLoop::ReplaceCurrent(MainLoop* loop) noexcept {
    MainLoop* previous = t_current;
    t_current = loop;
    return previous;
}

void MainLoop::SetTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = framesPerSecond;
}

void MainLoop::SetTimeScale(float scale) {
    // Infinity has to be caught before the max, which would let it through. A scale of 0 stops
    // game time while real time goes on.
    _timeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0f;
}

void MainLoop::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too. A step of zero would never drain the
    // accumulator in Step.
    if (!(seconds > 0.0f)) throw std::invalid_argument("fixed delta time must be positive");
    _fixedDeltaTime = seconds;
}

float MainLoop::DeltaTime() const {
    return _inFixedStep ? _fixedDeltaTime : _delta;
}

PhaseHandle MainLoop::Add(Phase phase, Handler handler, int order) {
    const auto id = _nextId++;
    const auto p = static_cast<std::size_t>(phase);
    Entry entry{id, std::move(handler), order};
    // A handler added to the phase being walked first runs at that phase's next walk; one added to
    // a later phase still runs in this frame.
    if (_walking[p]) {
        _added[p].push_back(std::move(entry));
    } else {
        Insert(_handlers[p], std::move(entry));
    }
    return PhaseHandle(id);
}

void MainLoop::Insert(std::vector<Entry>& list, Entry entry) {
    // upper_bound lands after equal orders, so ties run in the order they were added: a new 0
    // among 0, 0, 10 goes to index 2.
    const auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                                     [](int order, const Entry& e) { return order < e.order; });
    list.insert(at, std::move(entry));
}

// Only marks the entry, because RunPhase may be walking the list; the entry is erased at the end
// of that phase's walk. The handle is cleared even when no entry matches.
void MainLoop::Remove(PhaseHandle& handle) {
    if (!handle.Valid()) return;
    for (std::size_t p = 0; p < PhaseCount; ++p) {
        for (auto* list : {&_handlers[p], &_added[p]}) {
            for (auto& e : *list) {
                if (e.id == handle._id && !e.removed) {
                    e.removed = true;
                    _dirty[p] = true;
                    handle = PhaseHandle();
                    return;
                }
            }
        }
    }
    handle = PhaseHandle();
}

void MainLoop::Post(Handler fn) {
    // Callbacks may be posted from other threads. Add and Remove take no lock and belong on the
    // loop's own thread.
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(fn));
}

void MainLoop::Compact(std::vector<Entry>& list) {
    std::erase_if(list, [](const Entry& e) { return e.removed; });
}

void MainLoop::RunPhase(Phase phase) {
    _phase = phase;
    const auto p = static_cast<std::size_t>(phase);
    auto& list = _handlers[p];
    // Handlers added during the walk wait in _added for its end, so the list keeps its shape;
    // each function is copied before the call, as the handler may remove itself.
    _walking[p] = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Tested on arrival, so a handler removed by an earlier one in the same walk does not run.
        if (list[i].removed) continue;
        Handler fn = list[i].fn;
        try {
            fn();
        } catch (...) {
            ReportUnhandled(std::current_exception(), std::string(PhaseName(phase)) + " handler");
        }
    }
    _walking[p] = false;
    if (_dirty[p]) {
        Compact(list);
        _dirty[p] = false;
    }
    if (!_added[p].empty()) {
        auto added = std::move(_added[p]);
        _added[p].clear();
        for (auto& entry : added)
            if (!entry.removed) Insert(list, std::move(entry));
    }
}

void MainLoop::DrainPosted() {
    std::vector<Handler> batch;
    {
        std::lock_guard lock(_postMutex);
        // Taking the whole batch lets the callbacks run without the lock, so they may call Post
        // themselves. What they post waits for the next frame, which keeps a callback that reposts
        // itself from looping here.
        batch.swap(_posted);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (...) {
            ReportUnhandled(std::current_exception(), "posted callback");
        }
    }
}

void MainLoop::Step(float unscaledDeltaSeconds) {
    // A nested Step would walk the phases again in the middle of their own walk.
    if (_inFrame) throw std::logic_error("MainLoop::Step called from inside a frame");
    if (!(unscaledDeltaSeconds >= 0.0f) || !std::isfinite(unscaledDeltaSeconds))
        throw std::invalid_argument("frame delta must be finite and not negative");

    _inFrame = true;
    ++_frameCount;
    _unscaledDelta = unscaledDeltaSeconds;
    _delta = unscaledDeltaSeconds * _timeScale;
    _realTime += unscaledDeltaSeconds;
    // Input handlers still see the previous frame's game time. The delta is already scaled, so a
    // time scale they set takes effect in the next frame.
    const double gameStart = _gameTime;
    const double gameEnd = _gameTime + static_cast<double>(_delta);

    RunPhase(Phase::Input);

    // Fixed steps walk game time forward from the previous frame's time; Update then sees the
    // frame's full game time.
    _fixedAccumulator += static_cast<double>(_delta);
    _inFixedStep = true;
    double fixedTime = gameStart;
    // With a fixed step of 0.02 and frames of 0.05, the first frame runs two steps and carries
    // 0.01 over; the second runs three, the last clamped from 0.11 to the frame's end at 0.10. A
    // frame with no game time runs none.
    while (_fixedAccumulator + TimeEpsilon >= static_cast<double>(_fixedDeltaTime) && _delta > 0.0f) {
        _fixedAccumulator -= static_cast<double>(_fixedDeltaTime);
        fixedTime += static_cast<double>(_fixedDeltaTime);
        _gameTime = std::min(fixedTime, gameEnd);
        RunPhase(Phase::FixedUpdate);
    }
    // The epsilon can admit a step slightly early and leave a tiny negative remainder.
    if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;
    _inFixedStep = false;
    _gameTime = gameEnd;

    RunPhase(Phase::Update);
    // Set here because posted callbacks run before RunPhase would set it.
    _phase = Phase::Continuations;
    DrainPosted();
    RunPhase(Phase::Continuations);
    RunPhase(Phase::EndOfUpdate);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::EndOfFrame);
    _inFrame = false;
}

void MainLoop::RunFrames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        Step(dt);
}

void MainLoop::RunFor(double seconds, float dt) {
    if (!(dt > 0.0f)) throw std::invalid_argument("RunFor needs a positive step");
    const double end = _realTime + seconds;
    // Measured in real time, so a time scale of 0 does not keep it from ending. Whole steps can
    // overshoot: 0.3 s in steps of 0.25 takes two.
    while (_realTime + TimeEpsilon < end)
        Step(dt);
}

bool MainLoop::RunUntil(const std::function<bool()>& pred, double limitSeconds, float dt) {
    if (!(dt > 0.0f)) throw std::invalid_argument("RunUntil needs a positive step");
    const double end = _realTime + limitSeconds;
    // Tested before the first step, so a condition that already holds costs no frame.
    if (pred()) return true;
    while (_realTime + TimeEpsilon < end) {
        Step(dt);
        if (pred()) return true;
    }
    return false;
}

void MainLoop::RunRealtime(const std::function<bool()>& keepRunning) {
    using clock = std::chrono::steady_clock;
    // A quit requested before this call does not carry over into it.
    _quitRequested = false;
    auto last = clock::now();
    while (!_quitRequested && (!keepRunning || keepRunning())) {
        const auto frameStart = clock::now();
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        // A debugger stop or a stalled machine must not turn into a burst of catch-up steps.
        dt = std::min(dt, 0.25f);
        Step(dt);
        if (_targetFrameRate > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / _targetFrameRate);
            // Counted from the frame's start, so work is part of the budget: at 50 frames per
            // second, 5 ms of work leaves 15 ms of sleep. A late frame does not wait.
            const auto next = frameStart + std::chrono::duration_cast<clock::duration>(budget);
            std::this_thread::sleep_until(next);
        }
    }
}

void MainLoop::SetErrorSink(ErrorSink sink) {
    _errorSink = std::move(sink);
}

std::uint64_t MainLoop::AddErrorObserver(ErrorSink observer) {
    const auto id = _nextId++;
    _observers.push_back(Observer{id, std::move(observer)});
    return id;
}

void MainLoop::RemoveErrorObserver(std::uint64_t id) {
    std::erase_if(_observers, [id](const Observer& o) { return o.id == id; });
}

void MainLoop::ReportUnhandled(const std::exception_ptr& error, std::string context) {
    UnhandledError entry{error, std::move(context), core::ExceptionText(error, "unknown exception")};
    // With a sink set, the error is neither printed nor kept for TakeUnhandledErrors. The
    // observers hear of it either way.
    if (_errorSink) {
        _errorSink(entry);
    } else {
        std::fprintf(stderr, "[loop] unhandled error in %s: %s\n", entry.context.c_str(),
                     entry.message.c_str());
        _unhandled.push_back(entry);
    }
    // A copy: an observer may add or remove observers.
    const auto observers = _observers;
    for (const auto& observer : observers) {
        try {
            observer.fn(entry);
        } catch (...) {
            // Printed rather than reported, since reporting it would call the failing observer
            // again.
            std::fprintf(stderr, "[loop] an error observer failed: %s\n",
                         core::ExceptionText(std::current_exception(), "unknown exception").c_str());
        }
    }
}

std::vector<UnhandledError> MainLoop::TakeUnhandledErrors() {
    std::vector<UnhandledError> out;
    // The swap empties the store, so each error is handed out once.
    out.swap(_unhandled);
    return out;
}

}  // namespace platform::loop
