/*
 * Registers the spawner's authored fields and exposes SpawnObject by name; the running timer is
 * left out, so it isn't part of the described data.
 */
#include "Root/Player/Level/ObjectSpawner.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

// The strings are the lookup names, separate from the C++ identifiers.
void ObjectSpawner::DescribeFields(platform::engine::ComponentTypeBuilder<ObjectSpawner>& f) {
    f.Field("ObjectToSpawn", &ObjectSpawner::ObjectToSpawn)
        .Field("secondsForNextSpawn", &ObjectSpawner::secondsForNextSpawn)
        .Field("isThrowable", &ObjectSpawner::isThrowable)
        .Field("isExplosiveMolotov", &ObjectSpawner::isExplosiveMolotov)
        .Method("SpawnObject", &ObjectSpawner::SpawnObject);
}

}  // namespace ZQ::Scripts::Root::Player
