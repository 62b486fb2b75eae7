#pragma once

// The look and sound of one weather kind, authored with the level. Colours are 8 bits per channel
// (0..255, red, green, blue, alpha), divided by 255 when applied. Times are seconds.

#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/Asset.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectTemplate.h"

namespace ZQ::Scripts::Root::Weather {

struct WeatherValues {
    float _skydomeOffsetAnimationTime = 2.0f;  // seconds: sky dome, ambient light and ambient sound
    float _fogAnimationTime = 2.0f;            // seconds: fog, and the old effect's fade-out
    float _snowAnimationTime = 2.0f;           // seconds
    glm::vec4 _ambientColor{255.0f, 255.0f, 255.0f, 255.0f};
    glm::vec2 _skyboxOffset{1.0f, 1.0f};
    bool _enableMoon = false;
    bool _snow = false;
    bool _enableAmbientColor = false;
    bool _enableFog = false;
    glm::vec4 _fogColor{128.0f, 128.0f, 128.0f, 255.0f};
    float _fogDensity = 0.0f;
    platform::engine::ObjectTemplate _vfxObject;  // none: no effect of its own
    glm::vec3 _vfxOffset{0.0f};
    bool _spawnInsidePlayer = false;
    std::shared_ptr<platform::engine::AudioClipAsset> _ambientSFX;  // none: no sound of its own
    float _ambientSFXVolume = 1.0f;                                 // 0..1

    float SkydomeOffsetAnimationTime() const { return _skydomeOffsetAnimationTime; }
    float FogAnimationTime() const { return _fogAnimationTime; }
    float SnowAnimationTime() const { return _snowAnimationTime; }
    glm::vec4 AmbientColor() const { return _ambientColor / 255.0f; }
    glm::vec2 SkyboxOffset() const { return _skyboxOffset; }
    bool EnableMoon() const { return _enableMoon; }
    bool Snow() const { return _snow; }
    bool EnableAmbientColor() const { return _enableAmbientColor; }
    bool EnableFog() const { return _enableFog; }
    glm::vec4 FogColor() const { return _fogColor / 255.0f; }
    float FogDensity() const { return _fogDensity; }
    const platform::engine::ObjectTemplate& VFXObject() const { return _vfxObject; }
    glm::vec3 VFXOffset() const { return _vfxOffset; }
    bool SpawnInsidePlayer() const { return _spawnInsidePlayer; }
    const std::shared_ptr<platform::engine::AudioClipAsset>& AmbientSFX() const { return _ambientSFX; }
    float AmbientSfxVolume() const { return _ambientSFXVolume; }
};

}  // namespace ZQ::Scripts::Root::Weather

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<ZQ::Scripts::Root::Weather::WeatherValues> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Weather::WeatherValues>& f);
};

}  // namespace platform::engine
