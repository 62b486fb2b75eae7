/*
 * Applies the per-frame turn and registers its speed; the inline Update calls StartRotation, so
 * each call adds one more step.
 */
#include "Root/Player/Level/SimpleRotation.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player {

void SimpleRotation::StartRotation() {
    GetTransform().Rotate(speed, platform::engine::Space::Self);
}

void SimpleRotation::DescribeFields(platform::engine::ComponentTypeBuilder<SimpleRotation>& f) {
    f.Field("speed", &SimpleRotation::speed);
}

}  // namespace ZQ::Scripts::Root::Player
