#pragma once

// One quest line's missions, as authored: a mission asset. Level entries of the level catalogue
// hold theirs inline; the mission runner may load one by address.

#include <memory>
#include <vector>

#include "Shared/Mission.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldsForward.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::MissionSystem {

class MissionObject {
public:
    static constexpr const char* AssetTypeName = "MissionObject";

    std::vector<Shared::Mission> _missions;

    std::vector<Shared::Mission>& GetMissions() { return _missions; }
    const std::vector<Shared::Mission>& GetMissions() const { return _missions; }
};

}  // namespace Corvel::App::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::MissionSystem::MissionObject>() {
    return platform::json::Record(
        "MissionObject",
        platform::json::Field("_missions", &Corvel::App::Services::MissionSystem::MissionObject::_missions));
}

// The authored form of a mission field: the asset address of a mission ("Missions/MissionOne_A"),
// loaded with the scene, or the mission inline ({"_missions": [...]}, its public-fields JSON).
namespace platform::engine {

template <>
struct FieldCodec<std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>> {
    static void Read(const Json& j, std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>& out,
                     FieldReadContext& ctx);
    static void Write(const std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>& v,
                      Json& out, FieldWriteContext& ctx);
};

}  // namespace platform::engine
