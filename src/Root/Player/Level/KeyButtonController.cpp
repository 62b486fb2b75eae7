/*
 * Registers the two blend times, the camera and its on/off switch by name, and TriggerCinematic as
 * a method that can be called by name. The camera brain reference is not part of the registration.
 */
#include "Root/Player/Level/KeyButtonController.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void KeyButtonController::DescribeFields(platform::engine::ComponentTypeBuilder<KeyButtonController>& f) {
    f.Field("cinematicBlendCameraDuration", &KeyButtonController::cinematicBlendCameraDuration)
        .Field("cinematicBlendCameraNormalDuration", &KeyButtonController::cinematicBlendCameraNormalDuration)
        .Field("cinematicCamera", &KeyButtonController::cinematicCamera)
        .Field("useCinematicCamera", &KeyButtonController::useCinematicCamera)
        .Method("TriggerCinematic", &KeyButtonController::TriggerCinematic);
}

}  // namespace ZQ::Scripts::Root::Player
