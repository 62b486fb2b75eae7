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
#include "Root/Player/MissionSceneObject.h"
#include "Root/Player/SpawnObjectData.h"
#include "platform/engine/Asset.h"
#include "platform/engine/ComponentFields.h"

namespace platform::engine {

template <>
struct FieldCodec<std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>> {
    static void Read(const Json& j, std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>& out,
                     FieldReadContext& ctx);
    static void Write(const std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>& v, Json& out,
                      FieldWriteContext& ctx);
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

}  // namespace platform::engine
