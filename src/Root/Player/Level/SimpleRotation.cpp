#include "Root/Player/Level/SimpleRotation.h"

#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player {

void SimpleRotation::StartRotation() {
    GetTransform().Rotate(speed, platform::engine::Space::Self);
}

}  // namespace ZQ::Scripts::Root::Player
