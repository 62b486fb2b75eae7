#pragma once

// Authored forms of the level components' own field types (include beside ComponentFields.h where
// the level components are registered):
//   mission object  an asset address ("Missions/MissionOne_A") loaded with the scene, or the
//                   object inline: {"_missions": [...]} in the public-fields JSON form
//   sound clip      an asset address of an AudioClip, or null
//   spawn record    {"spawnPointGroup": n, "spawnPointType": n, "enemyType": n, "collectibleID": n,
//                    "template": null | {"prefab": ...} | {"ref": ...}}

#include <memory>

#include "App/Services/MissionSystem/MissionObject.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "Root/Player/Spawning/SpawnObjectData.h"
#include "Root/Weather/WeatherValues.h"
#include "platform/engine/Asset.h"
#include "platform/engine/ComponentFields.h"

namespace platform::engine {

template <>
struct FieldCodec<std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>> {
    static void Read(const Json& j, std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>& out,
                     FieldReadContext& ctx);
    static void Write(const std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>& v,
                      Json& out, FieldWriteContext& ctx);
};

template <>
struct FieldCodec<std::shared_ptr<AudioClipAsset>> {
    static void Read(const Json& j, std::shared_ptr<AudioClipAsset>& out, FieldReadContext& ctx);
    static void Write(const std::shared_ptr<AudioClipAsset>& v, Json& out, FieldWriteContext& ctx);
};

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::SpawnObjectData> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::SpawnObjectData>& f) {
        using D = ZQ::Scripts::Root::Player::SpawnObjectData;
        f.Field("spawnPointGroup", &D::spawnPointGroup)
            .Field("spawnPointType", &D::spawnPointType)
            .Field("enemyType", &D::enemyType)
            .Field("collectibleID", &D::collectibleID)
            .Field("template", &D::template_);
    }
};

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::ObjectInfo> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::ObjectInfo>& f) {
        using O = ZQ::Scripts::Root::Player::ObjectInfo;
        f.Field("id", &O::id).Field("type", &O::type).Field("isActive", &O::isActive);
    }
};

template <>
struct FieldCodec<ZQ::Scripts::Root::Weather::WeatherValues> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Weather::WeatherValues>& f) {
        using W = ZQ::Scripts::Root::Weather::WeatherValues;
        f.Field("_skydomeOffsetAnimationTime", &W::_skydomeOffsetAnimationTime)
            .Field("_fogAnimationTime", &W::_fogAnimationTime)
            .Field("_snowAnimationTime", &W::_snowAnimationTime)
            .Field("_ambientColor", &W::_ambientColor)
            .Field("_skyboxOffset", &W::_skyboxOffset)
            .Field("_enableMoon", &W::_enableMoon)
            .Field("_snow", &W::_snow)
            .Field("_enableAmbientColor", &W::_enableAmbientColor)
            .Field("_enableFog", &W::_enableFog)
            .Field("_fogColor", &W::_fogColor)
            .Field("_fogDensity", &W::_fogDensity)
            .Field("_vfxObject", &W::_vfxObject)
            .Field("_vfxOffset", &W::_vfxOffset)
            .Field("_spawnInsidePlayer", &W::_spawnInsidePlayer)
            .Field("_ambientSFX", &W::_ambientSFX)
            .Field("_ambientSFXVolume", &W::_ambientSFXVolume);
    }
};

}  // namespace platform::engine
