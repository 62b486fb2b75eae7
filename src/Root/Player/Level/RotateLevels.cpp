/*
 * Registers the turn rate and the axis space as described fields, under the names given here.
 */
#include "Root/Player/Level/RotateLevels.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void RotateLevels::DescribeFields(platform::engine::ComponentTypeBuilder<RotateLevels>& f) {
    f.Field("rotationSpeed", &RotateLevels::rotationSpeed).Field("space", &RotateLevels::space);
}

}  // namespace ZQ::Scripts::Root::Player
