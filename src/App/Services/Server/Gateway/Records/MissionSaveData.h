#pragma once

// One saved quest line inside QuestListStatus. Written as
// {"MissionID":0,"LastMissionID":0,"MissionIndex":[0],"Collectable":{"0":0},"Keys":[{"ID":0,"Amount":0}],
//  "ActiveMissionIndex":[0],"ActiveMissionStep":[0],"EnemiesKilled":[0]}
// (the integer-keyed Collectable as an object named by the keys in decimal). All members are
// writable; the constructor takes them in the order (mission id, last mission id, collectable, keys,
// active mission index, active mission step, enemies killed, mission index). The collections are
// shared, not copied, with the mission runner's MissionProgressData: an absent one is written null.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Shared/Key.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class MissionSaveData {
public:
    using IntList = std::shared_ptr<std::vector<int>>;

    int MissionID = 0;
    int LastMissionID = 0;
    IntList MissionIndex;
    std::shared_ptr<std::map<int, int>> Collectable;
    std::shared_ptr<std::vector<Shared::Key>> Keys;
    IntList ActiveMissionIndex;
    IntList ActiveMissionStep;
    IntList EnemiesKilled;

    MissionSaveData() = default;
    MissionSaveData(int missionID, int lastMissionID, std::shared_ptr<std::map<int, int>> collectable,
                    std::shared_ptr<std::vector<Shared::Key>> keys, IntList activeMissionIndex,
                    IntList activeMissionStep, IntList enemiesKilled, IntList missionIndex)
        : MissionID(missionID),
          LastMissionID(lastMissionID),
          MissionIndex(std::move(missionIndex)),
          Collectable(std::move(collectable)),
          Keys(std::move(keys)),
          ActiveMissionIndex(std::move(activeMissionIndex)),
          ActiveMissionStep(std::move(activeMissionStep)),
          EnemiesKilled(std::move(enemiesKilled)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::MissionSaveData>() {
    using R = Corvel::App::Services::Server::Gateway::MissionSaveData;
    return platform::json::Record("MissionSaveData", platform::json::Property("MissionID", &R::MissionID),
                                  platform::json::Property("LastMissionID", &R::LastMissionID),
                                  platform::json::Property("MissionIndex", &R::MissionIndex),
                                  platform::json::Property("Collectable", &R::Collectable),
                                  platform::json::Property("Keys", &R::Keys),
                                  platform::json::Property("ActiveMissionIndex", &R::ActiveMissionIndex),
                                  platform::json::Property("ActiveMissionStep", &R::ActiveMissionStep),
                                  platform::json::Property("EnemiesKilled", &R::EnemiesKilled))
        .BuiltByConstructor();
}
