/*
 * Sets up a level's opening mood and moves it to a second one. Start resolves the sun, its light
 * and the lightmap blender, and the later steps depend on those references. ChangeMood swaps the
 * sound loops at once, then leaves the gradual part to the blender and to tweens whose callbacks
 * write to the sun and sky. A missing sky, light, blender or audio service just skips its own
 * step.
 */
#include "Root/Weather/LevelEnviromentManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/tween/Tween.h"

namespace ZQ::Scripts::Root::Weather {

// Replaces the sun's whole rotation with a turn about the X axis, so any yaw or roll it had is
// lost.
void LevelEnviromentManager::SetSunPitch(float degrees) {
    if (auto* sun = sunObject.Get())
        sun->SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f)));
}

void LevelEnviromentManager::Start() {
    // The sky's own sun replaces whatever sunObject held. Without a sky, sunObject keeps its
    // earlier value.
    if (auto* s = sky.Get())
        sunObject = platform::engine::ObjectRef<platform::engine::Transform>(s->SunDirection());
    SetSunPitch(sunRotations[0]);
    if (auto* sun = sunObject.Get()) {
        sunLight = platform::engine::ObjectRef<platform::render::Light>(
            sun->GetGameObject().GetComponent<platform::render::Light>());
        if (auto* light = sunLight.Get()) light->color = sunColors[0];
    }
    _lightmapBlender = platform::engine::ObjectRef<platform::render::LightmapBlender>(
        GetGameObject().GetComponent<platform::render::LightmapBlender>());
    // Copied once here: a timeToChange altered later reaches the tweens of the next ChangeMood but
    // not the blender.
    if (auto* blender = _lightmapBlender.Get()) blender->blendLength = timeToChange;
    if (_audioService != nullptr) _audioService->PlaySFXLoop("Boss_Battle_3_Loop");
}

void LevelEnviromentManager::Update() {
    if (GetWorld()
            .Module<platform::input::InputSystem>()
            .GetKeyboard()
            .Key(platform::input::Key::L)
            .WasPressedThisFrame())
        ChangeMood();
}

void LevelEnviromentManager::OnDisable() {
    if (_audioService != nullptr) _audioService->StopSFXLoop("Circle_of_Death_LOOP");
}

void LevelEnviromentManager::ChangeMood() {
    if (_audioService != nullptr) {
        _audioService->StopSFXLoop("Boss_Battle_3_Loop");
        _audioService->PlaySFXLoop("Circle_of_Death_LOOP");
    }
    if (auto* blender = _lightmapBlender.Get(); blender != nullptr && blender->IsEnabled()) {
        GetWorld().Log().Log("Start Blending");
        blender->startBlend = true;
    }
    // The tweens can outlast this component, so their callbacks hold a reference and look it up at
    // each step instead of capturing `this`.
    platform::engine::ObjectRef<LevelEnviromentManager> self(this);
    // This switch is read once per ChangeMood. The time-of-day and colour switches below are read
    // at each step, so changing them takes effect in the middle of a tween.
    if (switchSunRotation)
        platform::tween::To<float>(sunRotations[0], sunRotations[1], timeToChange,
                                   [self](const float& degrees) {
                                       if (auto* m = self.Get()) m->SetSunPitch(degrees);
                                   })
            .SetEase(platform::tween::Ease::Linear);
    platform::tween::To<float>(0.733f, 1.0f, timeToChange, [self](const float& v) {
        auto* m = self.Get();
        if (m == nullptr) return;
        if (m->switchTimeOfDay)
            if (auto* s = m->sky.Get()) s->SetTimeOfDay(v);
        if (m->switchSunColor)
            if (auto* light = m->sunLight.Get()) {
                // The tweened value itself is the colour weight. With white and red authored,
                // 0.733 gives (1, 0.267, 0.267) and 1.0 gives full red; alpha stays 1.
                const float t = std::clamp(v, 0.0f, 1.0f);
                light->color = m->sunColors[0] + (m->sunColors[1] - m->sunColors[0]) * t;
            }
    }).SetEase(platform::tween::Ease::Linear);
}

void LevelEnviromentManager::DescribeFields(
    platform::engine::ComponentTypeBuilder<LevelEnviromentManager>& f) {
    f.Field("sky", &LevelEnviromentManager::sky)
        .Field("timeToChange", &LevelEnviromentManager::timeToChange)
        .Field("switchSunColor", &LevelEnviromentManager::switchSunColor)
        .Field("switchSunRotation", &LevelEnviromentManager::switchSunRotation)
        .Field("switchTimeOfDay", &LevelEnviromentManager::switchTimeOfDay)
        .Method("ChangeMood", &LevelEnviromentManager::ChangeMood);
}

}  // namespace ZQ::Scripts::Root::Weather
