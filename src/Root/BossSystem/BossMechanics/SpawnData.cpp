/*
 * Lists the members of SpawnData by name for the field system, so that a component field such as
 * _addsToSpawn can hold whole records of them.
 */
#include "Root/BossSystem/BossMechanics/SpawnData.h"

#include "platform/engine/ComponentFields.h"

namespace platform::engine {

void FieldCodec<BossSystem::Bosses::States::SpawnData>::Describe(
    RecordFields<BossSystem::Bosses::States::SpawnData>& f) {
    using R = BossSystem::Bosses::States::SpawnData;
    f.Field("ID", &R::ID)
        .Field("Template", &R::Template)
        .Field("AmountPerTick", &R::AmountPerTick)
        .Field("MaxAmount", &R::MaxAmount)
        .Field("SpawnPosition", &R::SpawnPosition);
}

}  // namespace platform::engine
