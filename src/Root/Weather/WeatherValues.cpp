/*
 * Binds every member of WeatherValues to a text key, giving the component field code one
 * description of the record to read and write.
 */
#include "Root/Weather/WeatherValues.h"

#include "Root/Audio/AudioClipFieldCodec.h"
#include "platform/engine/ComponentFields.h"

namespace platform::engine {

void FieldCodec<ZQ::Scripts::Root::Weather::WeatherValues>::Describe(
    RecordFields<ZQ::Scripts::Root::Weather::WeatherValues>& f) {
    using R = ZQ::Scripts::Root::Weather::WeatherValues;
    // Binds the raw members, not the getters, so colours keep their 0..255 scale here: a stored
    // fog red of 128 stays 128, and only FogColor() turns it into about 0.502. A key must stay the
    // same as in the authored data.
    f.Field("_skydomeOffsetAnimationTime", &R::_skydomeOffsetAnimationTime)
        .Field("_fogAnimationTime", &R::_fogAnimationTime)
        .Field("_snowAnimationTime", &R::_snowAnimationTime)
        .Field("_ambientColor", &R::_ambientColor)
        .Field("_skyboxOffset", &R::_skyboxOffset)
        .Field("_enableMoon", &R::_enableMoon)
        .Field("_snow", &R::_snow)
        .Field("_enableAmbientColor", &R::_enableAmbientColor)
        .Field("_enableFog", &R::_enableFog)
        .Field("_fogColor", &R::_fogColor)
        .Field("_fogDensity", &R::_fogDensity)
        .Field("_vfxObject", &R::_vfxObject)
        .Field("_vfxOffset", &R::_vfxOffset)
        .Field("_spawnInsidePlayer", &R::_spawnInsidePlayer)
        .Field("_ambientSFX", &R::_ambientSFX)
        .Field("_ambientSFXVolume", &R::_ambientSFXVolume);
}

}  // namespace platform::engine
