/*
 * Update gathers frame time and moves the marker when the interval is full; while inactive it
 * gathers nothing.
 */
#include "Root/Player/Hud/DamageIndicatorHelper.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace ZQ::Scripts::Root::Player {

void DamageIndicatorHelper::Update() {
    if (!isHelperActive) return;
    time += GetWorld().Loop().DeltaTime();
    if (time < timeToUpdate) return;
    // The excess is dropped, not carried over: with 0.2 s frames and a 0.5 s interval the move
    // comes at 0.6 s and the count restarts at 0.
    time = 0.0f;
    if (platform::engine::Transform* followed = target.Get())
        GetGameObject().GetTransform().SetPosition(followed->Position() + offset);
}

void DamageIndicatorHelper::DescribeFields(platform::engine::ComponentTypeBuilder<DamageIndicatorHelper>& f) {
    f.Field("target", &DamageIndicatorHelper::target)
        .Field("isHelperActive", &DamageIndicatorHelper::isHelperActive)
        .Field("offset", &DamageIndicatorHelper::offset)
        .Field("timeToUpdate", &DamageIndicatorHelper::timeToUpdate);
}

}  // namespace ZQ::Scripts::Root::Player
