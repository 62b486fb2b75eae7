#pragma once

// One quest line's missions, as authored: a mission asset. Level entries of the level catalogue
// hold theirs inline; the mission runner may load one by address.

#include <vector>

#include "Shared/Mission.h"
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
