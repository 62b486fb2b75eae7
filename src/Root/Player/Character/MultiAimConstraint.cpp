/*
 * Binds the constraint's weight and offset to the names "weight" and "offset" through one chained
 * builder call.
 */
#include "Root/Player/Character/MultiAimConstraint.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void MultiAimConstraint::DescribeFields(platform::engine::ComponentTypeBuilder<MultiAimConstraint>& f) {
    f.Field("weight", &MultiAimConstraint::weight).Field("offset", &MultiAimConstraint::offset);
}

}  // namespace ZQ::Scripts::Root::Player
