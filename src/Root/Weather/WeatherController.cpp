/*
 * Applies a weather's values to the scene, either at once or over time. A ChangeWeather signal
 * reaches OnSignal, ValuesOf picks the matching value set, and SetUpEnvironment spreads it over
 * the sun and moon, sky dome, ambient light, effect, snow, fog and sound. Part of that state lives
 * outside the controller, in shader globals, render settings and the dome's material, so Reset
 * puts some of it back at start and on destruction. FollowPlayer carries effects that are not
 * parented to the player, and ProceduralSunUtil publishes a sun direction for the shaders.
 */
#include "Root/Weather/WeatherController.h"

#include "Domain/Services/MissionSystem/ChangeWeather.h"
#include "Shared/EnumTraits.h"
#include "Shared/Helpers.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/tween/Tween.h"

namespace ZQ::Scripts::Root::Weather {

namespace ms = Corvel::Domain::Services::MissionSystem;
using Corvel::Domain::Services::EventDispatcher::SignalDelegate;

// The player is looked up once. If none carries the tag at this moment, _player stays empty and
// SetUpEnvironment spawns no effects.
void WeatherController::Start() {
    // The player rig's object carries the tag "Player".
    if (auto* player = GetWorld().FindWithTag("Player"))
        _player = platform::engine::ObjectRef<platform::engine::Transform>(&player->GetTransform());
    // An authored audio source wins; the one on this object is the fallback.
    if (!_audioSource)
        _audioSource = platform::engine::ObjectRef<platform::audio::AudioSource>(
            GetGameObject().GetComponent<platform::audio::AudioSource>());
    if (_eventDispatcherService != nullptr && !_subscribed) {
        _eventDispatcherService->Subscribe<ms::ChangeWeather>(
            SignalDelegate(this, &WeatherController::OnSignal));
        _subscribed = true;
    }
    if (_setWeatherAtStart) SetUpEnvironment(_day, true);
    // Reset runs after the day setup, so the dome offset, the snow amount and the fog switch end
    // at their reset values. The day's ambient light, sun and moon, effect and sound remain.
    Reset();
}

// Unsubscribing uses a delegate built from the same object and method as in Start. The flag keeps
// this from running for a controller that never subscribed.
void WeatherController::OnDestroy() {
    if (_subscribed && _eventDispatcherService != nullptr)
        _eventDispatcherService->Unsubscribe<ms::ChangeWeather>(
            SignalDelegate(this, &WeatherController::OnSignal));
    _subscribed = false;
    Reset();
}

void WeatherController::OnSignal(const Corvel::Domain::Services::EventDispatcher::ISignal& signal) {
    const auto* change = dynamic_cast<const ms::ChangeWeather*>(&signal);
    if (change == nullptr) return;
    if (_debugService != nullptr)
        _debugService->Log(Corvel::Shared::Helpers::Yellow("Changing weather to " +
                                                           Corvel::Shared::EnumToText(change->weather)));
    SetUpEnvironment(ValuesOf(change->weather), false);
}

// A type without a case of its own, including one added to the enum later, falls back to the day
// values. The reference points into this controller's members.
const WeatherValues& WeatherController::ValuesOf(Corvel::Shared::WeatherType type) const {
    using W = Corvel::Shared::WeatherType;
    switch (type) {
        case W::Night:
            return _night;
        case W::Sunset:
            return _sunset;
        case W::Rain:
            return _rain;
        case W::Snow:
            return _snow;
        case W::Sandstorm:
            return _sandstorm;
        case W::Blizzard:
            return _blizzard;
        default:
            return _day;
    }
}

// Applies one weather. `instant` governs the dome, ambient light, snow, fog and volume; the sun,
// moon and stars switch at once either way, and a replaced effect fades out over time either way.
void WeatherController::SetUpEnvironment(const WeatherValues& weather, bool instant) {
    auto& world = GetWorld();
    auto& globals = world.Module<platform::render::ShaderGlobals>();
    auto& settings = world.Module<platform::render::RenderSettings>();
    globals.SetGlobalFloat("_Ambient_Color", weather.EnableAmbientColor() ? 1.0f : 0.0f);
    if (auto* sun = _sun.Get()) sun->SetActive(!weather.EnableMoon());
    if (auto* moon = _moon.Get()) moon->SetActive(weather.EnableMoon());
    if (auto* stars = _stars.Get()) stars->SetActive(weather.EnableMoon());

    if (instant) {
        if (_skyDome) _skyDome->SetMainTextureOffset(weather.SkyboxOffset());
        settings.ambientLight = weather.AmbientColor();
    } else {
        TweenSkyDomeOffset(weather);
        TweenAmbienLightColor(weather);
    }

    // An effect needs both a player and a prefab. The running one is handed to TweenParticlesOut
    // before _currentVFX is overwritten below, since that reference is what finds it.
    if (platform::engine::Transform* player = _player.Get(); player != nullptr && weather.VFXObject()) {
        if (auto* running = _currentVFX.Get()) TweenParticlesOut(*running, weather);
        const glm::vec3 at = player->Position() + weather.VFXOffset();
        // The copy takes the prefab's own rotation when the prefab is live, otherwise the identity
        // rotation (w = 1).
        const glm::quat rotation = weather.VFXObject().Live() != nullptr
                                       ? weather.VFXObject().Live()->GetTransform().Rotation()
                                       : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        auto& effect = world.Instantiate(weather.VFXObject(), at, rotation,
                                         weather.SpawnInsidePlayer() ? player : nullptr);
        // A parented effect moves with the player's transform. An unparented one needs
        // FollowPlayer, which copies the position and leaves the rotation alone, so the effect
        // does not turn with the player.
        if (!weather.SpawnInsidePlayer())
            effect.AddComponent<FollowPlayer>().Configure(*player, weather.VFXOffset());
        // Activated explicitly, so the effect shows whatever active state its prefab was saved
        // with.
        effect.SetActive(true);
        _currentVFX = platform::engine::ObjectRef<platform::engine::GameObject>(&effect);
    }

    SetSnow(weather.Snow(), weather.SnowAnimationTime(), instant);
    SetUpFog(weather, instant);

    if (auto* source = _audioSource.Get(); source != nullptr && weather.AmbientSFX()) {
        source->clip = weather.AmbientSFX();
        source->loop = true;
        // The volume is set before Play, so a faded change starts the new clip silent rather than
        // at the previous clip's level.
        TweenSfxVolume(weather, instant);
        source->Play();
    }
}

void WeatherController::TweenSkyDomeOffset(const WeatherValues& weather) {
    auto skyDome = _skyDome;
    if (!skyDome) return;
    // Starts from the dome's present offset, so a change in the middle of an earlier one begins
    // without a jump. The captured shared pointer keeps the material alive until the tween ends.
    platform::tween::To<glm::vec2>(skyDome->MainTextureOffset(), weather.SkyboxOffset(),
                                   weather.SkydomeOffsetAnimationTime(),
                                   [skyDome](const glm::vec2& v) { skyDome->SetMainTextureOffset(v); });
}

// Uses the dome's animation time, so sky and ambient light arrive together.
void WeatherController::TweenAmbienLightColor(const WeatherValues& weather) {
    auto& settings = GetWorld().Module<platform::render::RenderSettings>();
    platform::tween::To<glm::vec4>(settings.ambientLight, weather.AmbientColor(),
                                   weather.SkydomeOffsetAnimationTime(),
                                   [&settings](const glm::vec4& c) { settings.ambientLight = c; })
        .SetOwner(_worldTweens);
}

void WeatherController::TweenSfxVolume(const WeatherValues& weather, bool instant) {
    auto* source = _audioSource.Get();
    if (source == nullptr) return;
    source->volume = 0.0f;
    if (instant) {
        source->volume = weather.AmbientSfxVolume();
        return;
    }
    // The source may be destroyed before the fade ends, so each step looks it up again.
    platform::engine::ObjectRef<platform::audio::AudioSource> ref(source);
    platform::tween::To<float>(0.0f, weather.AmbientSfxVolume(), weather.SkydomeOffsetAnimationTime(),
                               [ref](const float& v) {
                                   if (auto* s = ref.Get()) s->volume = v;
                               });
}

// Retires an effect: its emission rate falls to zero, then the object is destroyed. The durations
// come from the incoming weather, not from the one that spawned the effect. An object without a
// particle system skips the fade but is still destroyed after the same wait.
void WeatherController::TweenParticlesOut(platform::engine::GameObject& vfx, const WeatherValues& weather) {
    platform::engine::ObjectRef<platform::engine::GameObject> old(&vfx);
    if (auto* particles = vfx.GetComponent<platform::particles::ParticleSystem>()) {
        platform::engine::ObjectRef<platform::particles::ParticleSystem> ps(particles);
        platform::tween::To<float>(particles->emission.rateOverTime, 0.0f, weather.FogAnimationTime(),
                                   [ps](const float& rate) {
                                       if (auto* p = ps.Get()) p->emission.rateOverTime = rate;
                                   });
    }
    StartRoutine([this, old, seconds = weather.FogAnimationTime()]() -> platform::async::Task<> {
        // The extra two seconds give particles already in the air time to die out: a 3 second fade
        // destroys the object after 5. `seconds` is captured by value because the routine resumes
        // long after this call has returned.
        co_await platform::async::WaitForSeconds(seconds + 2.0f);
        if (auto* o = old.Get()) GetWorld().Destroy(*o);
    });
}

// Puts back the dome offset, the snow globals and the fog switch. Fog density is left as it is,
// which does no harm because SetUpFog zeroes it when fog is next turned on. Ambient light, lamps,
// effect and sound are not touched.
void WeatherController::Reset() {
    if (_skyDome) _skyDome->SetMainTextureOffset(_skyDomeDefaultOffset);
    auto& globals = GetWorld().Module<platform::render::ShaderGlobals>();
    globals.SetGlobalFloat("_Snow_Amount", 0.0f);
    globals.SetGlobalFloat("_Snow", 1.0f);
    GetWorld().Module<platform::render::RenderSettings>().fog = false;
}

void WeatherController::SetSnow(bool value, float animationTime, bool instant) {
    auto& globals = GetWorld().Module<platform::render::ShaderGlobals>();
    const float target = value ? 1.0f : 0.0f;
    if (instant) {
        globals.SetGlobalFloat("_Snow_Amount", target);
        return;
    }
    platform::tween::To<float>(globals.GetGlobalFloat("_Snow_Amount"), target, animationTime,
                               [&globals](const float& v) { globals.SetGlobalFloat("_Snow_Amount", v); })
        .SetOwner(_worldTweens);
}

void WeatherController::SetUpFog(const WeatherValues& weather, bool instant) {
    auto& settings = GetWorld().Module<platform::render::RenderSettings>();
    if (weather.EnableFog()) {
        settings.fogMode = platform::render::FogMode::Exponential;
        settings.fogColor = weather.FogColor();
        // While fog is off, the density may still hold an old value. Zeroing it makes the fog grow
        // from clear air: with 0.02 left over and a target of 0.05, the tween runs from 0 to 0.05.
        // If fog is already on, it starts from the current density. Mode and colour change at once
        // in both cases.
        if (!settings.fog) settings.fogDensity = 0.0f;
        settings.fog = true;
        if (instant) {
            settings.fogDensity = weather.FogDensity();
        } else {
            platform::tween::To<float>(settings.fogDensity, weather.FogDensity(), weather.FogAnimationTime(),
                                       [&settings](const float& d) { settings.fogDensity = d; })
                .SetOwner(_worldTweens);
        }
        return;
    }
    if (instant) {
        settings.fogDensity = 0.0f;
        settings.fog = false;
        return;
    }
    // Fog stays switched on while it thins and is switched off at the end; clearing the flag first
    // would make it vanish in one frame.
    platform::tween::To<float>(settings.fogDensity, 0.0f, weather.FogAnimationTime(),
                               [&settings](const float& d) { settings.fogDensity = d; })
        .OnComplete([&settings] { settings.fog = false; })
        .SetOwner(_worldTweens);
}

// Until this has run, both references are empty and FixedUpdate does nothing.
void FollowPlayer::Configure(platform::engine::Transform& player, const glm::vec3& offset) {
    _player = platform::engine::ObjectRef<platform::engine::Transform>(&player);
    _myTransform = platform::engine::ObjectRef<platform::engine::Transform>(&GetGameObject().GetTransform());
    _offset = offset;
}

void FollowPlayer::FixedUpdate() {
    auto* player = _player.Get();
    auto* self = _myTransform.Get();
    // The offset is added in world axes, so with an offset of (0, 5, 0) the effect stays 5 units
    // up the world's Y axis however the player is turned.
    if (player != nullptr && self != nullptr) self->SetPosition(player->Position() + _offset);
}

// Published once: turning the object later does not update the shaders. The w of 0 marks the
// vector as a direction, not a point.
void ProceduralSunUtil::Start() {
    const glm::vec3 forward = GetGameObject().GetTransform().Forward();
    GetWorld().Module<platform::render::ShaderGlobals>().SetGlobalVector("_SunDirection",
                                                                         glm::vec4(forward, 0.0f));
}

// The player, the current effect and the two services are left out, since Start, SetUpEnvironment
// and Configure fill them at run time.
void WeatherController::DescribeFields(platform::engine::ComponentTypeBuilder<WeatherController>& f) {
    f.Field("_setWeatherAtStart", &WeatherController::_setWeatherAtStart)
        .Field("_skyDome", &WeatherController::_skyDome)
        .Field("_moon", &WeatherController::_moon)
        .Field("_sun", &WeatherController::_sun)
        .Field("_stars", &WeatherController::_stars)
        .Field("_day", &WeatherController::_day)
        .Field("_night", &WeatherController::_night)
        .Field("_sunset", &WeatherController::_sunset)
        .Field("_rain", &WeatherController::_rain)
        .Field("_snow", &WeatherController::_snow)
        .Field("_sandstorm", &WeatherController::_sandstorm)
        .Field("_blizzard", &WeatherController::_blizzard)
        .Field("_audioSource", &WeatherController::_audioSource)
        .Field("_skyDomeDefaultOffset", &WeatherController::_skyDomeDefaultOffset);
}

void FollowPlayer::DescribeFields(platform::engine::ComponentTypeBuilder<FollowPlayer>& f) {
    // Both transforms come from Configure, so the offset is the one value described here.
    f.Field("_offset", &FollowPlayer::_offset);
}

}  // namespace ZQ::Scripts::Root::Weather
