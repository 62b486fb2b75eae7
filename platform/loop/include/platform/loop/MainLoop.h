#pragma once

// The frame loop: one MainLoop owns the frame, the two clocks and the time scale.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::loop {

// The phases of a frame, in order (each phase runs its handlers by their order value, see HandlerOrder, and
// in the order they were added at equal values):
//   1. Input          input devices update
//   2. FixedUpdate    0..n fixed steps of FixedDeltaTime() game seconds, from an accumulator of
//                     scaled time (none while the time scale is 0)
//   3. Update         per-frame update of every enabled behaviour
//   4. Continuations  callbacks posted to the loop (from any thread), then due timers and waits
//   5. EndOfUpdate    waits that asked to resume once the update phase is over
//   6. LateUpdate     late update of behaviours and late tickables
//   7. EndOfFrame     deferred destruction and end-of-frame waits
enum class Phase : std::uint8_t {
    Input,
    FixedUpdate,
    Update,
    Continuations,
    EndOfUpdate,
    LateUpdate,
    EndOfFrame,
};
inline constexpr std::size_t PhaseCount = 7;
const char* PhaseName(Phase phase);

// Tolerance, in seconds, under which a deadline counts as reached.
inline constexpr double TimeEpsilon = 1e-7;

// A handle to a phase handler; removing it (or destroying the loop) is safe at any time,
// also from inside the handler itself or another handler of the same phase.
class PhaseHandle {
public:
    PhaseHandle() = default;
    bool Valid() const { return _id != 0; }
    std::uint64_t Id() const { return _id; }

private:
    friend class MainLoop;
    explicit PhaseHandle(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

// Where a handler runs within its phase: lower values first; equal values in the order added.
//
// The order within a phase does not depend on which part was made first: the engine's behaviour
// walks run at HandlerOrder::Behaviours (the default), the DI containers' ticks after them at
// HandlerOrder::ContainerTicks. So in every frame Update of the behaviours comes before Tick, and
// LateUpdate before LateTick (FixedUpdate has no container counterpart).
struct HandlerOrder {
    static constexpr int Behaviours = 0;  // the engine's walks of Update, LateUpdate, FixedUpdate
    static constexpr int Default = Behaviours;
    static constexpr int ContainerTicks = 100;  // ITickable::Tick, ILateTickable::LateTick
};

// An error that escaped a handler, a routine or a fire-and-forget task.
struct UnhandledError {
    std::exception_ptr error;
    std::string context;  // where it escaped: "Update handler", "task", ...
    std::string message;  // what() of the exception, or "unknown exception"
};

// Everything runs on the thread that steps the loop, except Post(), which any thread
// may call. A handler that throws does not stop the frame: the error goes to the unhandled-error
// sink (see ReportUnhandled) and the next handler runs.
class MainLoop {
public:
    using Handler = std::function<void()>;
    using ErrorSink = std::function<void(const UnhandledError&)>;

    // The new loop becomes the current one of its thread (see Current()) until it is destroyed
    // or another loop is made current.
    MainLoop();
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // The loop that free functions (waits, timers, tweens) attach to; throws std::logic_error
    // when the thread has none.
    static MainLoop& Current();
    static MainLoop* TryCurrent();
    void MakeCurrent();
    // Sets the thread's current loop (null: none) and answers the one it replaces. For running
    // work on the loop's thread as if it ran on another one (the async module's frame workers).
    static MainLoop* ReplaceCurrent(MainLoop* loop) noexcept;

    // ---- settings
    void SetTargetFrameRate(int framesPerSecond);  // <= 0: as fast as possible
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTimeScale(float scale);  // negative values are clamped to 0
    float TimeScale() const { return _timeScale; }
    void SetFixedDeltaTime(float seconds);
    float FixedDeltaTime() const { return _fixedDeltaTime; }

    // ---- clocks (valid inside and between frames)
    //
    // Real time advances by the frame's unscaled delta; game time by delta * time scale, so a
    // time scale of 0 freezes game time and its delta. Both are virtual under Step/RunFor/RunUntil
    // (exact, instant, deterministic); RunRealtime feeds the wall clock instead. Times are kept in
    // double-precision seconds; a deadline counts as reached within TimeEpsilon, so a wait of 0.3 s
    // stepped at 0.1 s completes on the third frame, not a frame late because of rounding.
    double GameTime() const { return _gameTime; }  // scaled seconds since start
    double RealTime() const { return _realTime; }  // unscaled seconds since start
    float DeltaTime() const;                       // scaled; the fixed step inside FixedUpdate
    float UnscaledDeltaTime() const { return _unscaledDelta; }
    std::uint64_t FrameCount() const { return _frameCount; }  // frames completed or in progress
    bool InFrame() const { return _inFrame; }
    Phase CurrentPhase() const { return _phase; }

    // ---- phase handlers
    // `order` places the handler within its phase (see HandlerOrder). A handler added while its
    // phase is being walked runs from the next frame on, wherever its order puts it.
    PhaseHandle Add(Phase phase, Handler handler, int order = HandlerOrder::Default);
    void Remove(PhaseHandle& handle);  // resets the handle; no effect on an invalid one

    // ---- posting
    // Queues fn to run on the loop's thread in the Continuations phase of the next frame that
    // reaches it (the current one, if it has not passed that phase yet). Thread-safe.
    void Post(Handler fn);

    // ---- stepping on virtual time
    void Step(float unscaledDeltaSeconds);
    // Steps frames of dt until at least `seconds` of real time have passed.
    void RunFor(double seconds, float dt = DefaultStep);
    // Steps frames of dt until pred() holds (checked before the first frame and after each) or
    // `limitSeconds` of real time have passed; answers whether pred() held.
    bool RunUntil(const std::function<bool()>& pred, double limitSeconds, float dt = DefaultStep);
    // Steps exactly n frames.
    void RunFrames(int n, float dt = DefaultStep);

    // ---- stepping on the wall clock (interactive runs)
    // Runs frames paced to the target frame rate until Quit() is called or keepRunning() fails.
    void RunRealtime(const std::function<bool()>& keepRunning = {});
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // ---- errors
    // Every error that escapes a handler or a detached task ends here. The default sink keeps
    // the errors (UnhandledErrors) and writes them to stderr; tests may take them.
    void SetErrorSink(ErrorSink sink);
    // Observers see every reported error too, after the sink, in the order they were added,
    // whatever sink is set (so an engine log can keep them all). One that throws is written to
    // stderr and the others still run. Remove with the id Add answered (0 is never answered).
    std::uint64_t AddErrorObserver(ErrorSink observer);
    void RemoveErrorObserver(std::uint64_t id);
    void ReportUnhandled(const std::exception_ptr& error, std::string context);
    const std::vector<UnhandledError>& UnhandledErrors() const { return _unhandled; }
    std::vector<UnhandledError> TakeUnhandledErrors();

    // ---- teardown
    // Runs fn on the loop's thread when the loop is destroyed, newest first, before anything of
    // the loop is torn down (it is still current and its error sink still works); a callback
    // added by another one runs too. Modules that keep state per loop (the task scheduler)
    // release it here.
    void OnDestroy(Handler fn);

    static constexpr float DefaultStep = 1.0f / 60.0f;

private:
    struct Entry {
        std::uint64_t id;
        Handler fn;
        int order = HandlerOrder::Default;
        bool removed = false;
    };
    struct Observer {
        std::uint64_t id;
        ErrorSink fn;
    };

    void RunPhase(Phase phase);
    void DrainPosted();
    void Compact(std::vector<Entry>& list);
    static void Insert(std::vector<Entry>& list, Entry entry);

    std::vector<Entry> _handlers[PhaseCount];
    // Added while their phase was walked: placed once the walk is over.
    std::vector<Entry> _added[PhaseCount];
    bool _walking[PhaseCount] = {};
    bool _dirty[PhaseCount] = {};
    std::uint64_t _nextId = 1;

    std::mutex _postMutex;
    std::vector<Handler> _posted;

    int _targetFrameRate = -1;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = 0.02f;
    double _fixedAccumulator = 0.0;

    double _gameTime = 0.0;
    double _realTime = 0.0;
    float _delta = 0.0f;
    float _unscaledDelta = 0.0f;
    std::uint64_t _frameCount = 0;
    bool _inFrame = false;
    bool _inFixedStep = false;
    Phase _phase = Phase::EndOfFrame;
    bool _quitRequested = false;

    ErrorSink _errorSink;
    std::vector<Observer> _observers;
    std::vector<UnhandledError> _unhandled;
    std::vector<Handler> _onDestroy;
    MainLoop* _previousCurrent = nullptr;
};

}  // namespace platform::loop
