#pragma once

// BossMechanic: a special attack of a scripted boss's timeline. The boss's mechanic states drive
// it: PlayMechanic once when it starts (type 0 after the walk to GetMarker, type 1 where the boss
// stands), Tick and IsPlayingMechanic every frame while its state runs, ExitMechanic when the state
// is left. AnimationDone comes from the boss's throw animation (its release point). Main thread only.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace BossFight::BossSystem {

class BossMechanic : public platform::engine::Behaviour {
public:
    virtual std::string MechanicName() = 0;
    virtual void PlayMechanic() = 0;
    virtual bool IsPlayingMechanic() = 0;
    // 0: walk to GetMarker first, then play; 1: play where the boss stands.
    virtual int MechanicType() = 0;
    virtual platform::engine::Transform* GetMarker() = 0;
    virtual void Tick() = 0;
    virtual void ExitMechanic() = 0;
    virtual void AnimationDone() = 0;
};

}  // namespace BossFight::BossSystem
