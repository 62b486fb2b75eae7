#pragma once

// The saved progress of one quest line, kept by the mission runner and stored through
// IUserDataAccess (whose repository writes its own stored form of it).
//
// Made with the parameterless constructor it holds ids 0 and no lists and no map: absent (null),
// not empty, until the runner sets them. The lists are shared, not copied: a list set here is the
// runner's own list, as the runner keeps working on it.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Shared/Key.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

class MissionProgressData {
public:
    using IntList = std::shared_ptr<std::vector<int>>;

    int MissionID = 0;                                // the quest line's id (the runner's id)
    int LastMission = 0;                              // index of the mission asset to resume
    std::shared_ptr<std::map<int, int>> Collectable;  // collectible id -> count
    std::shared_ptr<std::vector<Key>> Keys;           // the keys held
    IntList ActiveMissionIndex;                       // per active mission asset: its current mission
    IntList ActiveMissionStep;                        // per active mission asset: its current step
    IntList EnemiesKilled;                            // per active mission asset: a kill count
    IntList MissionIndex;                             // per active mission asset: its index

    MissionProgressData() = default;
    MissionProgressData(int missionID, int lastMission, std::shared_ptr<std::map<int, int>> collectable,
                        std::shared_ptr<std::vector<Key>> keys, IntList activeMissionsIndex,
                        IntList activeMissionsStep, IntList enemiesKilled, IntList missionIndex)
        : MissionID(missionID),
          LastMission(lastMission),
          Collectable(std::move(collectable)),
          Keys(std::move(keys)),
          ActiveMissionIndex(std::move(activeMissionsIndex)),
          ActiveMissionStep(std::move(activeMissionsStep)),
          EnemiesKilled(std::move(enemiesKilled)),
          MissionIndex(std::move(missionIndex)) {}
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::MissionProgressData>() {
    using P = Corvel::Shared::MissionProgressData;
    return platform::json::Record("MissionProgressData", platform::json::Property("MissionID", &P::MissionID),
                                  platform::json::Property("LastMission", &P::LastMission),
                                  platform::json::Property("Collectable", &P::Collectable),
                                  platform::json::Property("Keys", &P::Keys),
                                  platform::json::Property("ActiveMissionIndex", &P::ActiveMissionIndex),
                                  platform::json::Property("ActiveMissionStep", &P::ActiveMissionStep),
                                  platform::json::Property("EnemiesKilled", &P::EnemiesKilled),
                                  platform::json::Property("MissionIndex", &P::MissionIndex));
}
