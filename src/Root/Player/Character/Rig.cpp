/*
 * Registers the rig's weight as a component field under the name "weight".
 */
#include "Root/Player/Character/Rig.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void Rig::DescribeFields(platform::engine::ComponentTypeBuilder<Rig>& f) {
    f.Field("weight", &Rig::weight);
}

}  // namespace ZQ::Scripts::Root::Player
