/*
 * Flashes an image by running two colour tweens one after the other in a routine, with isActive
 * held for the whole flash to keep a second one from starting.
 */
#include "Root/Player/Character/PlayerDamageHelper.h"

#include "Root/Player/Camera/FirstPersonCamera.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace ZQ::Scripts::Root::Player {

void PlayerDamageHelper::SetColor(const glm::vec4& c) {
    if (damageIndicator) damageIndicator->color = c;
}

void PlayerDamageHelper::SetDamageIndicator() {
    // Both entries are read below, so a shorter colour list means no flash.
    if (isActive || colors.size() < 2) return;
    isActive = true;
    StartRoutine([this]() -> platform::async::Task<> {
        const glm::vec4 rest = colors[0];
        const glm::vec4 hit = colors[1];
        // Starts from the colour now shown, so the first tween doesn't jump.
        const glm::vec4 from = damageIndicator ? damageIndicator->color : rest;
        platform::engine::ObjectRef<PlayerDamageHelper> self(this);
        auto setter = [self](const glm::vec4& c) {
            if (self) self->SetColor(c);
        };
        co_await platform::tween::To<glm::vec4>(GetWorld().Loop(), from, hit, 0.1f, setter).Completion();
        // Sets the exact end colour, whatever value the tween's last step gave.
        SetColor(hit);
        co_await platform::tween::To<glm::vec4>(GetWorld().Loop(), hit, rest, 0.05f, setter).Completion();
        SetColor(rest);
        // Cleared only after the resting colour is back.
        isActive = false;
    });
}

void PlayerDamageHelper::DescribeFields(platform::engine::ComponentTypeBuilder<PlayerDamageHelper>& f) {
    f.Field("damageIndicator", &PlayerDamageHelper::damageIndicator)
        .Field("colors", &PlayerDamageHelper::colors);
}

}  // namespace ZQ::Scripts::Root::Player
