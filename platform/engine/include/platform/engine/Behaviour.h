#pragma once

// Behaviour: a component with an enabled flag and the life cycle the frame loop drives.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/async/RoutineOwner.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace platform::engine {

namespace phase {
inline constexpr std::uint8_t FixedUpdate = 1;
inline constexpr std::uint8_t Update = 2;
inline constexpr std::uint8_t LateUpdate = 4;
}  // namespace phase

// The life cycle, in order: injection, Awake, OnEnable, Start, FixedUpdate / Update / LateUpdate,
// OnDisable, OnDestroy (each callback is optional; override the ones you need, as public members).
// Injection applies to scene components only: the scene's DI container calls Configure / sets fields,
// after field values were read and before Awake (objects made at run time get none). Application
// events (OnApplicationFocus, OnApplicationPause, OnApplicationQuit) reach every behaviour that is
// active and enabled, in creation order.
//
// An exception escaping a callback is reported (loop unhandled-error sink and engine log with the
// behaviour, object and callback named); the frame goes on with the next behaviour.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, and OnEnable delivered.
    bool IsActiveAndEnabled() const { return _activeAndEnabled; }
    bool HasStarted() const { return _started; }

    // Once, the first time the object is active in the hierarchy (even if the behaviour is disabled); on
    // one object the components wake in order, each followed at once by its OnEnable.
    virtual void Awake() {}
    // Each time the behaviour becomes enabled while its object is active in the hierarchy.
    virtual void OnEnable() {}
    // Once, before the behaviour's first FixedUpdate or Update, at the first start point of a frame after
    // the one in which it was created (start points: the beginning of the FixedUpdate and Update phases),
    // only while active and enabled (otherwise when it next is); behaviours start in creation order.
    virtual void Start() {}
    // FixedUpdate / Update / LateUpdate: every fixed step / frame, while started, active and enabled and
    // not destroyed; in creation order. Only classes that override a phase pay for it.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Each time it stops being active-and-enabled, and before OnDestroy.
    virtual void OnDisable() {}
    // When the object or the behaviour is destroyed (end of frame) or its scene unloads, only if Awake ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Calls this behaviour's message receiver `method` after `seconds` of game time.
    //
    // Delayed calls by name run on game time (they stand still at time scale 0), in the Update
    // phase after every Update, earliest first and in request order at equal times. They survive the
    // object's deactivation and end with the behaviour's destruction or CancelInvoke.
    void Invoke(std::string_view method, float seconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // The body is called only once the routine is accepted, so a refused routine runs none of its
    // code. It is kept, with its captures, while its routine runs; the token is cancelled when the
    // routine stops, for work outside its frame.
    //
    // Routines (StartRoutine) belong to the behaviour: they stop at their current wait, for good, when
    // its object is deactivated or destroyed, or by StopRoutine / StopAllRoutines; disabling the
    // behaviour alone does not stop them. A routine cannot start on an inactive or destroyed object
    // (engine error, invalid handle). A routine that ends by an exception is reported like a callback's
    // (engine log and loop sink, as "routine" of this behaviour). Detached tasks (Task::Forget) are not
    // tied to any object.
    async::RoutineHandle StartRoutine(std::function<async::Task<>()> body);
    async::RoutineHandle StartRoutine(std::function<async::Task<>(async::CancellationToken)> body);
    // A task has already run to its first wait when it gets here: pass a body that makes it.
    async::RoutineHandle StartRoutine(async::Task<> routine) = delete;
    bool StopRoutine(async::RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(async::RoutineHandle handle) const;
    std::size_t RunningRoutineCount() const;

    ~Behaviour() override;

protected:
    Behaviour();

private:
    friend class World;
    friend class GameObject;

    bool CanStartRoutine();

    std::unique_ptr<async::RoutineOwner> _routines;  // made on first use
    std::uint64_t _createdFrame = 0;
    // Where this behaviour's record sits in the world's list of each phase it overrides (indexed
    // as World's phase lists: FixedUpdate, Update, LateUpdate); kept by the world across its
    // compactions. Unused for phases not in _phases.
    std::uint32_t _phaseSlots[3] = {0, 0, 0};
    std::uint8_t _phases = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _activeAndEnabled = false;
    bool _started = false;
    bool _pendingStart = false;
};

// Which per-frame phases a behaviour class overrides (a non-public override counts as one).
template <typename T>
constexpr std::uint8_t DetectPhases() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        std::uint8_t mask = 0;
        if constexpr (requires { &T::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
                mask |= phase::FixedUpdate;
        } else {
            mask |= phase::FixedUpdate;
        }
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= phase::Update;
        } else {
            mask |= phase::Update;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
                mask |= phase::LateUpdate;
        } else {
            mask |= phase::LateUpdate;
        }
        return mask;
    }
}

}  // namespace platform::engine

#include "platform/engine/GameObject.h"
