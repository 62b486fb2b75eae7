/*
 * Gathers frame time and, once the interval is reached, draws one on/off state that the light, the
 * lamp material and the sound share. Each of these parts is optional, and a missing one does not
 * stop the others.
 */
#include "Root/Player/Effects/FlickerLight.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace ZQ::Scripts::Root::Player {

void FlickerLight::Start() {
    if (!_light)
        _light = platform::engine::ObjectRef<platform::render::Light>(
            GetGameObject().GetComponent<platform::render::Light>());
}

void FlickerLight::Update() {
    counter += GetWorld().Loop().DeltaTime();
    if (counter < maxTime) return;
    // Time beyond the interval is dropped: with maxTime 0.5, a counter of 0.51 restarts at 0, not
    // 0.01, and a long frame gives one flicker.
    counter = 0.0f;
    LightFlickering();
}

void FlickerLight::LightFlickering() {
    // Five of the ten numbers are odd, so on and off are equally likely, and the same state may
    // repeat.
    const bool on = std::uniform_int_distribution<int>(0, 9)(_random) % 2 == 1;
    if (auto* light = _light.Get()) light->SetEnabled(on);
    if (auto* renderer = _meshRenderer.Get()) {
        const auto& materials = renderer->GetMaterials();
        // An index outside the material list, or an empty slot, leaves the emission alone.
        if (materialNumber >= 0 && static_cast<std::size_t>(materialNumber) < materials.size() &&
            materials[materialNumber]) {
            if (on) {
                materials[materialNumber]->EnableKeyword("_EMISSION");
            } else {
                materials[materialNumber]->DisableKeyword("_EMISSION");
            }
        }
    }
    if (auto* source = _audioSource.Get()) {
        if (on) {
            source->Play();
        } else {
            source->Stop();
        }
    }
}

void FlickerLight::DescribeFields(platform::engine::ComponentTypeBuilder<FlickerLight>& f) {
    // LightFlickering is registered by name too; calling it directly leaves the counter running.
    f.Field("_light", &FlickerLight::_light)
        .Field("_meshRenderer", &FlickerLight::_meshRenderer)
        .Field("maxTime", &FlickerLight::maxTime)
        .Field("_audioSource", &FlickerLight::_audioSource)
        .Field("materialNumber", &FlickerLight::materialNumber)
        .Method("LightFlickering", &FlickerLight::LightFlickering);
}

}  // namespace ZQ::Scripts::Root::Player
