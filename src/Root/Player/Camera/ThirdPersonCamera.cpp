/*
 * Describes damping to the component builder by name and member pointer, the one field exposed
 * here.
 */
#include "Root/Player/Camera/ThirdPersonCamera.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void ThirdPersonCamera::DescribeFields(platform::engine::ComponentTypeBuilder<ThirdPersonCamera>& f) {
    f.Field("damping", &ThirdPersonCamera::damping);
}

}  // namespace ZQ::Scripts::Root::Player
