#include "Root/Player/Hud/DamageIndicatorHelper.h"

#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace ZQ::Scripts::Root::Player {

void DamageIndicatorHelper::Update() {
    if (!isHelperActive) return;
    time += GetWorld().Loop().DeltaTime();
    if (time < timeToUpdate) return;
    time = 0.0f;
    if (platform::engine::Transform* followed = target.Get())
        GetGameObject().GetTransform().SetPosition(followed->Position() + offset);
}

}  // namespace ZQ::Scripts::Root::Player
