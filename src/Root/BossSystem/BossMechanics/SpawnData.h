#pragma once

#include "platform/engine/FieldsForward.h"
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

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<BossSystem::Bosses::States::SpawnData> {
    static void Describe(RecordFields<BossSystem::Bosses::States::SpawnData>& f);
};

}  // namespace platform::engine
