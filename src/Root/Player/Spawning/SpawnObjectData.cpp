/*
 * Ties each member of a spawn entry to its key in the authored record; template_ is stored under
 * "template", a reserved word in C++ that cannot name a member.
 */
#include "Root/Player/Spawning/SpawnObjectData.h"

#include "platform/engine/ComponentFields.h"

namespace platform::engine {

void FieldCodec<ZQ::Scripts::Root::Player::SpawnObjectData>::Describe(
    RecordFields<ZQ::Scripts::Root::Player::SpawnObjectData>& f) {
    using R = ZQ::Scripts::Root::Player::SpawnObjectData;
    f.Field("spawnPointGroup", &R::spawnPointGroup)
        .Field("spawnPointType", &R::spawnPointType)
        .Field("enemyType", &R::enemyType)
        .Field("collectibleID", &R::collectibleID)
        .Field("template", &R::template_);
}

}  // namespace platform::engine
