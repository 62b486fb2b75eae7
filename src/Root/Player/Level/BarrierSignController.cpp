/*
 * Registers the bob distance as an authored field, so it can differ from sign to sign.
 */
#include "Root/Player/Level/BarrierSignController.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void BarrierSignController::DescribeFields(platform::engine::ComponentTypeBuilder<BarrierSignController>& f) {
    f.Field("offsetY", &BarrierSignController::offsetY);
}

}  // namespace ZQ::Scripts::Root::Player
