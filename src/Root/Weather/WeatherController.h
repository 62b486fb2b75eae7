#pragma once

// Sets the look and sound of the level's weather on ChangeWeather: sun or moon and stars, the sky
// dome's offset, the ambient light, snow cover, fog, an effect that travels with the player and a
// looping ambient sound. Changes after the start are tweens on game time; tweens of an earlier
// change are not stopped and run to their end beside the new ones. A weather without an effect or
// a sound of its own leaves the running ones alone. Main thread only.

#include <memory>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Root/Weather/WeatherValues.h"
#include "Shared/WeatherType.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/tween/TweenOwner.h"

namespace ZQ::Scripts::Root::Weather {

class WeatherController final : public platform::engine::Behaviour {
public:
    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService* _eventDispatcherService = nullptr;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
    bool _setWeatherAtStart = false;
    std::shared_ptr<platform::render::Material> _skyDome;
    platform::engine::ObjectRef<platform::engine::GameObject> _moon, _sun, _stars;
    WeatherValues _day, _night, _sunset, _rain, _snow, _sandstorm, _blizzard;
    platform::engine::ObjectRef<platform::engine::Transform> _player;  // the player's transform
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;
    platform::engine::ObjectRef<platform::engine::GameObject> _currentVFX;
    glm::vec2 _skyDomeDefaultOffset{1.0f, 1.0f};

    void Configure(Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                   Corvel::Domain::Services::Debug::IDebugService& debugService) {
        _eventDispatcherService = &eventDispatcherService;
        _debugService = &debugService;
    }
    void Start() override;
    void OnDestroy() override;

    const WeatherValues& ValuesOf(Corvel::Shared::WeatherType type) const;
    void SetUpEnvironment(const WeatherValues& weather, bool instant);
    void Reset();
    void SetSnow(bool value, float animationTime, bool instant);
    void SetUpFog(const WeatherValues& weather, bool instant);
    void TweenSkyDomeOffset(const WeatherValues& weather);
    void TweenAmbienLightColor(const WeatherValues& weather);
    void TweenSfxVolume(const WeatherValues& weather, bool instant);
    void TweenParticlesOut(platform::engine::GameObject& vfx, const WeatherValues& weather);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeatherController>& f);

private:
    void OnSignal(const Corvel::Domain::Services::EventDispatcher::ISignal& signal);
    bool _subscribed = false;
    // The fades that write into the world's render state (snow, ambient light, fog) end with the
    // controller, so none writes on after its level has gone.
    platform::tween::TweenOwner _worldTweens;
};

// Keeps a weather effect at a fixed offset from the player, after every physics step.
class FollowPlayer final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::engine::Transform> _player;
    platform::engine::ObjectRef<platform::engine::Transform> _myTransform;
    glm::vec3 _offset{0.0f};

    void Configure(platform::engine::Transform& player, const glm::vec3& offset);
    void FixedUpdate() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<FollowPlayer>& f);
};

// Publishes its object's forward direction as the shaders' sun direction.
class ProceduralSunUtil final : public platform::engine::Behaviour {
public:
    void Start() override;
};

}  // namespace ZQ::Scripts::Root::Weather

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Weather::WeatherController> {
    using ConfigureArgs =
        platform::di::Args<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                           Corvel::Domain::Services::Debug::IDebugService>;
};
