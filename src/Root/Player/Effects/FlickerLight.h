#pragma once

// A lamp that takes a new on/off state, each equally likely, every `maxTime` seconds of game
// time: the light, the emission of one material of its lamp and an optional buzz follow it.

#include <random>

#include "Shared/RandomSeeds.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

class FlickerLight final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::render::Light> _light;
    platform::engine::ObjectRef<platform::render::MeshRenderer> _meshRenderer;
    float maxTime = 0.5f;  // seconds (frame time) between flickers
    float counter = 0.0f;  // seconds gathered since the last flicker
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;
    int materialNumber = 0;

    void Start() override;
    void Update() override;
    void LightFlickering();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<FlickerLight>& f);

private:
    std::mt19937 _random{Corvel::Shared::RandomSeeds::Next()};
};

}  // namespace ZQ::Scripts::Root::Player
