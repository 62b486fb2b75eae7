/*
 * Registers the hurt flag and the damage by name, so an object can carry other values than the
 * defaults, false and 10.
 */
#include "Root/Player/Level/InteractableObjectController.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void InteractableObjectController::DescribeFields(
    platform::engine::ComponentTypeBuilder<InteractableObjectController>& f) {
    f.Field("isHurtingPlayer", &InteractableObjectController::isHurtingPlayer)
        .Field("damage", &InteractableObjectController::damage);
}

}  // namespace ZQ::Scripts::Root::Player
