#pragma once

// What a mission scene object's handler does for activations beyond showing and hiding: the door,
// console, alarm, swarm and animation triggers implement it. Main thread only.

namespace ZQ::Scripts::Root::Player {

// The kind of hit that reaches a handler.
enum class TriggerType { Bullet = 0, Meelee = 1, Throwable = 2 };

class IMissionObjectHandler {
public:
    virtual ~IMissionObjectHandler() = default;
    // When set, the next TriggerActions runs the deactivation sequence.
    virtual bool GetDeactivateFlag() const = 0;
    virtual void SetDeactivateFlag(bool value) = 0;
    // Runs the activation or the deactivation sequence, as DeactivateFlag says.
    virtual void TriggerActions() = 0;
    // A weapon hit reached the object (only the swarm trigger reacts).
    virtual void ActivateChildrens(TriggerType triggerType) = 0;
    // Switches the camera show on or off for every later sequence.
    virtual void SetCinematicFlag(bool flag) = 0;
};

}  // namespace ZQ::Scripts::Root::Player
