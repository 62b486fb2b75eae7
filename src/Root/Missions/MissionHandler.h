#pragma once

// The in-level mission runner: it runs the quest line of a mission level, step by step.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Services/MissionSystem/MissionObject.h"
#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Shared/EnemyIDs.h"
#include "Shared/InjectionReferences.h"
#include "Shared/Key.h"
#include "Shared/Mission.h"
#include "Shared/MissionIDs.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/localization/StringTable.h"

namespace ZQ::Scripts::Root::Missions {

// It activates each step by sending its command signal (spawn enemies, show collectibles, close a
// door, switch an object, change the weather), counts the progress signals that enemies, pickups,
// doors and NPCs send, holds the player's mission keys and collected counts, grants step rewards,
// sends the texts of the mission panel and announces the end with QuestLineComplete.
//
// Re-entrancy: signals are handled synchronously inside the sender's dispatch, so a kill can
// complete a step, activate the next and send its spawn command before the sender's dispatch
// returns. A walk over the active entries works on a copy taken before it and finds each entry
// again where it then stands, so entries removed or added meanwhile are skipped or left alone.
// Threading: main thread only.
class MissionHandler final : public platform::engine::Behaviour {
public:
    using MissionObject = Corvel::App::Services::MissionSystem::MissionObject;

    Corvel::Domain::DataAccess::ILevelDataAccess* _levelDataAccess = nullptr;
    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService* _eventDispatcherService = nullptr;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
    Corvel::Domain::Services::Reward::IRewardService* _rewardService = nullptr;
    Corvel::Domain::DataAccess::IUserDataAccess* _userDataAccess = nullptr;

    // Single-line: the level's missions. Parallel: the missions of the entry being completed.
    std::vector<Corvel::Shared::Mission> _missions;
    int _missionID = 0;  // authored: this quest line's id in the saves
    // Two modes, chosen with the scene:
    //  - parallel (true): the quest line is `_missionObjects`; several mission objects run side by
    //    side, each as one active entry with its own mission index, step index and kill count.
    //  - single-line (false): the level's mission list, one mission and one step at a time.
    bool _useInLevelData = false;                // authored: parallel mode
    bool _allowKillSpawnOnMultiMission = false;  // authored: parallel kill/collect steps send their spawn
    std::string _tableLocalizeName = "MissionOne";
    int _currentMissionIndex = 0;
    int _currentMissionStep = 0;
    Corvel::Shared::MissionIDs _currentMissionID{};
    int _enemiesKilled = 0;
    Corvel::Shared::EnemyIDs _currentEnemyID{};
    std::vector<Corvel::Shared::Key> _keys;
    std::map<int, int> _collectibles;                             // collected count per object id
    std::vector<std::shared_ptr<MissionObject>> _missionObjects;  // authored: the parallel quest line
    // These four lists always hold one element per active entry, whatever restores and resets happen;
    // entries are appended at the end and removed where they stand.
    std::vector<std::shared_ptr<MissionObject>> _activeMissionObjects;
    std::vector<int> _activeMissionsIndex;
    std::vector<int> _activeMissionsStep;
    std::vector<int> _enemiesKilledList;
    bool _reset = false;
    std::shared_ptr<const platform::localization::StringTable> _localeTable;
    int saveID = 0;
    bool checkSaveID = false;

    void Configure(Corvel::Domain::DataAccess::ILevelDataAccess& levelDataAccess,
                   Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                   Corvel::Domain::Services::Reward::IRewardService& rewardService,
                   Corvel::Domain::DataAccess::IUserDataAccess& userDataAccess,
                   Corvel::Domain::Services::Debug::IDebugService& debugService);

    // The start-up (waiting for the application's start-up, loading the string table, starting the
    // quest line, then the weather 500 ms later), the save and the reset are tasks resumed on the main
    // loop; their waits run on real time.
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Saves the parallel quest line's progress (not after a reset, nor before the start-up).
    void SaveProgress();
    // Forgets the keys and counts and removes the saved line.
    void ResetMission();

    void KillEnemy(Corvel::Shared::EnemyIDs kind);
    void AddObject(int id);
    void GiveKey(int id);
    bool UseKey(int id);
    void TryToOpenDoor(int id);
    void TryToCloseDoor(int id);
    // Starts mission object `index`: fresh when `reboot`, or when nothing is saved for this line;
    // otherwise the saved line's mission object again from its beginning.
    void ActivateMission(int index, bool reboot);

    std::string GetLocalizedString(const std::string& key) const;
    std::string GetStepName(const Corvel::Shared::ActionOnMissions& step) const;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionHandler>& f);

private:
    // An entry is named by a serial number that stays with it while other entries come and go.
    using Entry = std::int64_t;
    static constexpr Entry SingleLine = -1;

    void OnSignal(const Corvel::Domain::Services::EventDispatcher::ISignal& signal);
    void Subscribe(bool subscribe);
    void Log(const std::string& line) const;

    Entry AppendEntry(std::shared_ptr<MissionObject> missionObject);
    void RemoveEntry(std::size_t position);
    // The four lists and the serials hold one element per active entry.
    bool ListsInStep() const {
        const std::size_t n = _entries.size();
        return _activeMissionObjects.size() == n && _activeMissionsIndex.size() == n &&
               _activeMissionsStep.size() == n && _enemiesKilledList.size() == n;
    }
    std::optional<std::size_t> Find(Entry entry) const;
    const Corvel::Shared::Mission* CurrentMission(Entry entry) const;
    const Corvel::Shared::ActionOnMissions* CurrentStep(Entry entry) const;
    bool IsParallel(Entry entry) const { return entry != SingleLine; }
    int PositionOf(const std::shared_ptr<MissionObject>& missionObject) const;

    void InitializeMission(int index);
    void SendMissionData(Entry entry);
    void ActivateActionStep(Entry entry);
    void CompleteActionStep(Entry entry);
    void GiveReward(const Corvel::Shared::ActionOnMissions& step);
    void ActivateCompletions(const std::vector<Corvel::Shared::ActionOnMissions>& actions);
    void CompleteActionExecution(const Corvel::Shared::ActionOnMissions& action);
    void SendStep(const Corvel::Shared::ActionOnMissions& step);

    std::vector<Entry> _entries;  // the serial of each active entry, in step with the four lists
    Entry _nextEntry = 0;
    std::vector<Entry> _completing;  // entries running their completion actions
    bool _subscribed = false;
};

}  // namespace ZQ::Scripts::Root::Missions

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Missions::MissionHandler> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                                            Corvel::Shared::InjectionReferences::LevelDataService>,
                           Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                           Corvel::Domain::Services::Reward::IRewardService,
                           Corvel::Domain::DataAccess::IUserDataAccess,
                           Corvel::Domain::Services::Debug::IDebugService>;
};
