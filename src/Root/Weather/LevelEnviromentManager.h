#pragma once

// A level's mood: at start it sets the sun and plays the opening loop; ChangeMood (or the L key)
// switches the music, starts the baked-lighting blend, swings the sun and shifts the sky's time of
// day and the sun's colour over `timeToChange` seconds of game time (linear tweens). A second
// switch runs the same steps again from the authored values.

#include <array>

#include "Domain/Services/Audio/IAudioService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Color.h"
#include "platform/render/Light.h"
#include "platform/render/LightmapBlender.h"
#include "platform/render/ProceduralSky.h"

namespace ZQ::Scripts::Root::Weather {

class LevelEnviromentManager final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::render::ProceduralSky> sky;  // authored
    platform::engine::ObjectRef<platform::engine::Transform> sunObject;
    platform::engine::ObjectRef<platform::render::Light> sunLight;
    std::array<float, 2> sunRotations{76.13f, 150.0f};  // pitch in degrees, before and after
    std::array<platform::render::Color, 2> sunColors{platform::render::Color{1, 1, 1, 1},
                                                     platform::render::Color{1, 0, 0, 1}};
    float timeToChange = 1.0f;  // seconds of every tween and of the lighting blend
    bool switchSunColor = false, switchSunRotation = false, switchTimeOfDay = false;
    platform::engine::ObjectRef<platform::render::LightmapBlender> _lightmapBlender;
    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;

    void Configure(Corvel::Domain::Services::Audio::IAudioService& audioService) {
        _audioService = &audioService;
    }
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void ChangeMood();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LevelEnviromentManager>& f);

private:
    void SetSunPitch(float degrees);
};

}  // namespace ZQ::Scripts::Root::Weather

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Weather::LevelEnviromentManager> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>>;
};
