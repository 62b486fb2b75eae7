#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"

namespace BossSystem::Bosses::States {

// One kind of add the boss summons.
struct SpawnData {
    int ID = 0;                                 // the kind of add
    platform::engine::ObjectTemplate Template;  // the add
    int AmountPerTick = 0;                      // adds made per play
    int MaxAmount = 0;                          // live adds of this kind allowed at once
    platform::engine::ObjectRef<platform::engine::Transform> SpawnPosition;
};

}  // namespace BossSystem::Bosses::States
