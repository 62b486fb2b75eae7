#pragma once

// HeadShotEnemyHelper: arms the head-shot box collider of its own object 1000 ms (real time) after
// the enemy starts, when that collider still exists. Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/BoxCollider.h"

class HeadShotEnemyHelper final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::physics::BoxCollider> _boxCollider;  // its own, at start

    void Start() override;
};
