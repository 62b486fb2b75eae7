#pragma once

// DamageInfo: what enemies and boss attacks send the player with the engine message
// "GetDamageMessage" (delivered by name, synchronously, a receiver required).

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace SolvaneAI::Runtime {

struct DamageInfo {
    int damage = 0;                                                     // hit points to take
    platform::engine::ObjectRef<platform::engine::Transform> attacker;  // where the hit came from
};

}  // namespace SolvaneAI::Runtime
