/*
 * Drives missions as a loop of commands and answers: activating a step dispatches a signal or
 * text, progress signals come back through OnSignal, and a fulfilled step is completed, which
 * activates the next one. The same code serves both modes by taking an Entry: SingleLine reads
 * _missions and the _current fields, while other serials read the active-entry lists. Configure
 * supplies the services and subscribes, Start waits for the game and starts the first mission, and
 * OnDestroy resets and unsubscribes. Completion and activation call each other, so a chain of
 * self-completing steps runs inside one call.
 */
#include "Root/Missions/MissionHandler.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Domain/Services/MissionSystem/ActionDeniedCloseDoor.h"
#include "Domain/Services/MissionSystem/ActionDeniedOpenDoor.h"
#include "Domain/Services/MissionSystem/ActionExecution.h"
#include "Domain/Services/MissionSystem/ActivateMission.h"
#include "Domain/Services/MissionSystem/ActivateObjectByID.h"
#include "Domain/Services/MissionSystem/ActivateObjectDirectly.h"
#include "Domain/Services/MissionSystem/ChangeWeather.h"
#include "Domain/Services/MissionSystem/CollectObject.h"
#include "Domain/Services/MissionSystem/DeActivateObjectDirectly.h"
#include "Domain/Services/MissionSystem/GiveKeyToPlayer.h"
#include "Domain/Services/MissionSystem/KillEnemy.h"
#include "Domain/Services/MissionSystem/MissionData.h"
#include "Domain/Services/MissionSystem/MissionStep.h"
#include "Domain/Services/MissionSystem/QuestLineComplete.h"
#include "Domain/Services/MissionSystem/SpawnByEnemyType.h"
#include "Domain/Services/MissionSystem/SpawnObjectByID.h"
#include "Domain/Services/MissionSystem/TryCloseDoor.h"
#include "Domain/Services/MissionSystem/TryOpenDoor.h"
#include "Shared/CurrencyName.h"
#include "Shared/EnumTraits.h"
#include "Shared/GameDefault.h"
#include "Shared/MissionProgressData/MissionProgressData.h"
#include "platform/async/Waits.h"
#include "platform/core/Assert.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationSystem.h"

namespace ZQ::Scripts::Root::Missions {

namespace ms = Corvel::Domain::Services::MissionSystem;
using Corvel::Domain::Services::EventDispatcher::ISignal;
using Corvel::Domain::Services::EventDispatcher::SignalDelegate;
using Corvel::Shared::ActionOnMissions;
using Corvel::Shared::Mission;
using Corvel::Shared::MissionIDs;

namespace {

// An empty string counts as blank, because all_of holds on an empty range. The lambda takes
// unsigned char since std::isspace is undefined for negative char values, which UTF-8 text can
// contain.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Replaces the first occurrence of the mark and leaves the text as it is when the mark is absent.
std::string Replace(std::string text, const std::string& mark, const std::string& value) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

// Stores the addresses of the services, so they must outlive this component.
void MissionHandler::Configure(
    Corvel::Domain::DataAccess::ILevelDataAccess& levelDataAccess,
    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Corvel::Domain::Services::Reward::IRewardService& rewardService,
    Corvel::Domain::DataAccess::IUserDataAccess& userDataAccess,
    Corvel::Domain::Services::Debug::IDebugService& debugService) {
    _levelDataAccess = &levelDataAccess;
    _eventDispatcherService = &eventDispatcherService;
    _rewardService = &rewardService;
    _userDataAccess = &userDataAccess;
    _debugService = &debugService;
    // Comes last: Subscribe does nothing without the dispatcher, and a signal that arrives from
    // here on finds all the services set.
    Subscribe(true);
}

void MissionHandler::Subscribe(bool subscribe) {
    // Repeated calls change nothing, so handlers are not registered twice, and OnDestroy can
    // unsubscribe even if Configure did not run.
    if (_eventDispatcherService == nullptr || _subscribed == subscribe) return;
    auto& bus = *_eventDispatcherService;
    // Both branches use a delegate to the same object and method. A signal type added to one
    // branch needs its counterpart in the other, or the dispatcher keeps a delegate to a destroyed
    // component.
    const SignalDelegate handler(this, &MissionHandler::OnSignal);
    if (subscribe) {
        bus.Subscribe<ms::GiveKeyToPlayer>(handler);
        bus.Subscribe<ms::TryOpenDoor>(handler);
        bus.Subscribe<ms::TryCloseDoor>(handler);
        bus.Subscribe<ms::CollectObject>(handler);
        bus.Subscribe<ms::KillEnemy>(handler);
        bus.Subscribe<ms::ActivateMission>(handler);
    } else {
        bus.Unsubscribe<ms::GiveKeyToPlayer>(handler);
        bus.Unsubscribe<ms::TryOpenDoor>(handler);
        bus.Unsubscribe<ms::TryCloseDoor>(handler);
        bus.Unsubscribe<ms::CollectObject>(handler);
        bus.Unsubscribe<ms::KillEnemy>(handler);
        bus.Unsubscribe<ms::ActivateMission>(handler);
    }
    _subscribed = subscribe;
}

// Picks the handler by the signal's runtime type; a type without a branch here is ignored, so a
// new subscription also needs a branch.
void MissionHandler::OnSignal(const ISignal& signal) {
    if (const auto* s = dynamic_cast<const ms::KillEnemy*>(&signal)) {
        KillEnemy(s->ID);
    } else if (const auto* s = dynamic_cast<const ms::CollectObject*>(&signal)) {
        AddObject(s->ID);
    } else if (const auto* s = dynamic_cast<const ms::GiveKeyToPlayer*>(&signal)) {
        GiveKey(s->ID);
    } else if (const auto* s = dynamic_cast<const ms::TryOpenDoor*>(&signal)) {
        TryToOpenDoor(s->ID);
    } else if (const auto* s = dynamic_cast<const ms::TryCloseDoor*>(&signal)) {
        TryToCloseDoor(s->ID);
    } else if (const auto* s = dynamic_cast<const ms::ActivateMission*>(&signal)) {
        // Passing false lets a saved line take precedence over the requested id, unlike an
        // ActivateMission step, which passes true and starts fresh.
        ActivateMission(s->ID, false);
    }
}

void MissionHandler::Log(const std::string& line) const {
    if (_debugService != nullptr) _debugService->Log(line);
}

void MissionHandler::Start() {
    StartRoutine([this]() -> platform::async::Task<> {
        // Polls until the game status leaves 0, the same value that makes SaveProgress refuse to
        // write.
        while (Corvel::Shared::GameDefault::GameStatus == 0)
            co_await platform::async::Delay(100);
        if (!IsBlank(_tableLocalizeName)) {
            try {
                auto table =
                    co_await GetWorld().Module<platform::localization::LocalizationSystem>().LoadTableAsync(
                        _tableLocalizeName);
                // A null result keeps _localeTable unset, so GetLocalizedString goes on returning
                // its fallback.
                if (table) _localeTable = std::move(table);
            } catch (const std::exception& error) {
                // A broken table leaves the texts at their fallback; the quest line still runs.
                if (_debugService != nullptr) _debugService->LogError(std::string(error.what()));
            }
        }
        Log("Missions Handler started");
        if (_useInLevelData) {
            // The parallel line begins with mission object 0 unless ActivateMission finds a saved
            // line naming another one.
            ActivateMission(0, false);
        } else {
            auto missions =
                _levelDataAccess != nullptr ? _levelDataAccess->GetCurrentLevelMission() : std::nullopt;
            if (!missions) {
                Log("No Missions for this level");
            } else {
                // The list must be in place before the two calls below, since both look up their
                // mission and step in _missions through SingleLine.
                _missions = std::move(*missions);
                Log("Missions for this level have been Found");
                std::string names = "Missions: ";
                for (const Mission& m : _missions)
                    names += m.Name + " ";
                Log(names);
                // The mission's name and description go out before the step is activated, so its
                // step text follows them.
                SendMissionData(SingleLine);
                ActivateActionStep(SingleLine);
            }
        }
        // Both modes reach this point, and so does a level without missions: the weather does not
        // depend on a quest line.
        co_await platform::async::Delay(500);
        Log("try Weather change");
        if (_eventDispatcherService != nullptr && _levelDataAccess != nullptr)
            _eventDispatcherService->Dispatch(ms::ChangeWeather(_levelDataAccess->GetWeatherType()));
    });
}

void MissionHandler::OnDestroy() {
    // Also sets _reset, so a SaveProgress call after this writes nothing back over the removed
    // line.
    ResetMission();
    Subscribe(false);
}

void MissionHandler::OnApplicationQuit() {
    // A further reset from OnDestroy is tolerated: it clears lists that are already empty and asks
    // for the same removal again.
    ResetMission();
}

std::string MissionHandler::GetLocalizedString(const std::string& key) const {
    // Without a table every key gives this fixed text, including mission names and descriptions.
    if (!_localeTable) return "Text Not Found";
    return _localeTable->GetLocalizedString(key);
}

std::string MissionHandler::GetStepName(const ActionOnMissions& step) const {
    using Corvel::Shared::EnumToText;
    // CustomText is a localization key and wins over the built-in line for every kind of step.
    // With no table loaded, such a step therefore shows the fallback text and not the sentence
    // built below.
    if (!IsBlank(step.CustomText)) return GetLocalizedString(step.CustomText);
    switch (step.MissionID) {
        case MissionIDs::Kill:
            // The inner call fills the amount and the outer one the enemy name: an Amount of 3
            // gives "Kill 3 of", then the enum's text, then "enemies".
            return Replace(Replace("Kill {0} of {1} enemies", "{0}", std::to_string(step.Amount)), "{1}",
                           EnumToText(step.EnemyID));
        case MissionIDs::Collect:
            return Replace(Replace("Collect {0} of {1} objects", "{0}", std::to_string(step.Amount)), "{1}",
                           EnumToText(step.ObjectID));
        case MissionIDs::Give:
            return "";
        case MissionIDs::Open:
            return "Open The Door";
        case MissionIDs::Close:
            return "Close the Door";
        default:
            return "Unknown";
    }
}

// ---- entries ----

MissionHandler::Entry MissionHandler::AppendEntry(std::shared_ptr<MissionObject> missionObject) {
    // Serials count up from 0 and are not reused, so a stale one finds nothing and none equals
    // SingleLine, which is -1.
    const Entry entry = _nextEntry++;
    _activeMissionObjects.push_back(std::move(missionObject));
    // A new entry stands at mission 0, step 0, with no kills. All five lists grow together here,
    // so another per-entry list would have to be added here, in RemoveEntry and in ListsInStep.
    _activeMissionsIndex.push_back(0);
    _activeMissionsStep.push_back(0);
    _enemiesKilledList.push_back(0);
    _entries.push_back(entry);
    CORVEL_ASSERT(ListsInStep(), "the active-entry lists hold different numbers of entries");
    return entry;
}

// Takes a position, not a serial. Later entries move down by one: with serials 4, 5 and 6,
// removing position 0 puts serial 5 there, so positions found before this call must be looked up
// again.
void MissionHandler::RemoveEntry(std::size_t position) {
    CORVEL_ASSERT(ListsInStep() && position < _entries.size(), "an active entry removed that does not stand");
    const auto at = static_cast<std::ptrdiff_t>(position);
    _activeMissionObjects.erase(_activeMissionObjects.begin() + at);
    _activeMissionsIndex.erase(_activeMissionsIndex.begin() + at);
    _activeMissionsStep.erase(_activeMissionsStep.begin() + at);
    _enemiesKilledList.erase(_enemiesKilledList.begin() + at);
    _entries.erase(_entries.begin() + at);
}

// Turns a serial into its present position, or nothing once the entry has been removed. Callers
// repeat the lookup after anything that can dispatch a signal.
std::optional<std::size_t> MissionHandler::Find(Entry entry) const {
    const auto it = std::find(_entries.begin(), _entries.end(), entry);
    if (it == _entries.end()) return std::nullopt;
    return static_cast<std::size_t>(it - _entries.begin());
}

// Returns a pointer into the live lists, so it must not be kept across a call that can change
// them. A null result means the entry is gone or its index is outside its missions.
const Mission* MissionHandler::CurrentMission(Entry entry) const {
    const std::vector<Mission>* missions = &_missions;
    int index = _currentMissionIndex;
    if (IsParallel(entry)) {
        const auto at = Find(entry);
        if (!at || !_activeMissionObjects[*at]) return nullptr;
        // A parallel entry reads its own object's missions, because the handler's _missions is
        // refilled and cleared as entries complete.
        missions = &_activeMissionObjects[*at]->_missions;
        index = _activeMissionsIndex[*at];
    }
    // An index equal to the size is a normal state: a finished single line is left there, and this
    // check turns it into null.
    if (index < 0 || static_cast<std::size_t>(index) >= missions->size()) return nullptr;
    return &(*missions)[static_cast<std::size_t>(index)];
}

const ActionOnMissions* MissionHandler::CurrentStep(Entry entry) const {
    const Mission* mission = CurrentMission(entry);
    if (mission == nullptr) return nullptr;
    int step = _currentMissionStep;
    // Find needs no check here, because a non-null mission has already shown that the entry
    // stands.
    if (IsParallel(entry)) step = _activeMissionsStep[*Find(entry)];
    if (step < 0 || static_cast<std::size_t>(step) >= mission->Actions.size()) return nullptr;
    return &mission->Actions[static_cast<std::size_t>(step)];
}

// Compares pointers, not contents, and gives -1 for an object outside the authored list.
int MissionHandler::PositionOf(const std::shared_ptr<MissionObject>& missionObject) const {
    const auto it = std::find(_missionObjects.begin(), _missionObjects.end(), missionObject);
    return it == _missionObjects.end() ? -1 : static_cast<int>(it - _missionObjects.begin());
}

// ---- quest line ----

void MissionHandler::InitializeMission(int index) {
    Log("Missions Intializing Missions");
    // A bad index is logged and leaves the active entries unchanged, so a wrongly authored id
    // starts nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= _missionObjects.size()) {
        if (_debugService != nullptr)
            _debugService->LogError("No mission object at " + std::to_string(index));
        return;
    }
    const Entry entry = AppendEntry(_missionObjects[static_cast<std::size_t>(index)]);
    // In parallel mode the new serial is started; otherwise the start works on SingleLine, whose
    // position is held in the _current fields and not in the appended entry.
    const Entry started = _useInLevelData ? entry : SingleLine;
    SendMissionData(started);
    ActivateActionStep(started);
}

void MissionHandler::ActivateMission(int index, bool reboot) {
    // Stays empty on a reboot, without a user data service, before quests are initialized, or when
    // this _missionID has no line. All four cases lead to InitializeMission with the requested
    // index.
    std::optional<Corvel::Shared::MissionProgressData> saved;
    if (!reboot && _userDataAccess != nullptr) {
        if (!_userDataAccess->QuestInitialized()) {
            Log("Origin Mission");
        } else {
            saved = _userDataAccess->GetQuestLine(_missionID);
            if (!saved) Log("Missions new Missions");
        }
    }
    if (!saved) {
        InitializeMission(index);
        return;
    }

    const int lastMission = saved->LastMission;
    Log("lastMission: " + std::to_string(lastMission));
    checkSaveID = true;
    saveID = lastMission;
    // A restored line starts its saved mission object again from the beginning: the saved keys,
    // counts and indices are not used.
    _keys.clear();
    _collectibles.clear();
    Log("Missions save Missions");
    // With three mission objects, a saved 1 or 2 is restored, while 0, 3 or -1 starts the
    // requested index. A negative value becomes a huge one in the cast, so it is caught there as
    // well.
    if (lastMission == 0 || static_cast<std::size_t>(lastMission) >= _missionObjects.size() ||
        lastMission < 0) {
        // The saved line names the first mission object (every new player has such a line): a
        // fresh start of the requested object, which then stands once in the active list.
        Log("Mission is Zero");
        InitializeMission(index);
        return;
    }
    // The reference stays good through AppendEntry, which copies the shared pointer and leaves
    // _missionObjects unchanged.
    const auto& missionObject = _missionObjects[static_cast<std::size_t>(lastMission)];
    // Restoring an object that already runs would give it a second entry.
    if (std::find(_activeMissionObjects.begin(), _activeMissionObjects.end(), missionObject) !=
        _activeMissionObjects.end())
        return;
    const Entry entry = AppendEntry(missionObject);
    Log("Last Mission is not Zero");
    const Entry started = _useInLevelData ? entry : SingleLine;
    SendMissionData(started);
    ActivateActionStep(started);
}

void MissionHandler::SendMissionData(Entry entry) {
    const Mission* mission = CurrentMission(entry);
    // Nothing is sent once the line has run out of missions.
    if (mission == nullptr || _eventDispatcherService == nullptr) return;
    _eventDispatcherService->Dispatch(
        ms::MissionData(GetLocalizedString(mission->Name), GetLocalizedString(mission->Description)));
}

void MissionHandler::SendStep(const ActionOnMissions& step) {
    if (_eventDispatcherService != nullptr)
        _eventDispatcherService->Dispatch(ms::MissionStep(GetStepName(step)));
}

// Sends what the entry's current step needs and then either waits for a progress signal or
// completes the step itself. The entry's mission and step indices must already point at the step
// to start.
void MissionHandler::ActivateActionStep(Entry entry) {
    const ActionOnMissions* current = CurrentStep(entry);
    if (current == nullptr) return;
    // The step is copied: what it sends may change the lists it lives in.
    const ActionOnMissions step = *current;
    if (IsParallel(entry)) {
        const auto at = *Find(entry);
        // Mirrors the entry's step into the shared field; lookups for parallel entries go on using
        // _activeMissionsStep.
        _currentMissionStep = _activeMissionsStep[at];
        Log("Missions : " + std::to_string(_activeMissionsIndex[at]) + " Active step " +
            std::to_string(_activeMissionsStep[at]) + " " + Corvel::Shared::EnumToText(step.MissionID));
    }
    // Affects the spawn and show commands alone: a parallel step without permission still sends
    // its text and still counts progress.
    const bool sendsSpawn = !_useInLevelData || _allowKillSpawnOnMultiMission;
    auto* bus = _eventDispatcherService;
    bool completesAtOnce = false;
    switch (step.MissionID) {
        case MissionIDs::Kill:
            _currentMissionID = MissionIDs::Kill;
            // The count and the enemy kind are set before the dispatch below, because a kill
            // signalled while the spawn is being handled already counts toward this step.
            _enemiesKilled = 0;
            _currentEnemyID = step.EnemyID;
            SendStep(step);
            if (sendsSpawn && bus != nullptr) {
                // The same amount is sent either way; the flag decides whether the spawn is
                // addressed by the step's id or by enemy type.
                if (step.SendAsID) {
                    bus->Dispatch(ms::SpawnObjectByID(step.ID, step.Amount));
                } else {
                    bus->Dispatch(ms::SpawnByEnemyType(step.EnemyID, step.Amount));
                }
            }
            break;
        case MissionIDs::Collect:
            _currentMissionID = MissionIDs::Collect;
            SendStep(step);
            if (sendsSpawn && bus != nullptr)
                bus->Dispatch(ms::ActivateObjectByID(step.ObjectID, step.ID, step.Amount));
            break;
        case MissionIDs::Give:
            // Set before the reward is given: in single-line mode a Banana reward calls AddObject,
            // which sees Give here and returns without counting.
            _currentMissionID = MissionIDs::Give;
            GiveReward(step);
            completesAtOnce = true;
            break;
        case MissionIDs::Open:
            _currentMissionID = MissionIDs::Open;
            SendStep(step);
            // The door is closed first, so there is something to open. The step then waits for
            // TryToOpenDoor with the same id.
            if (bus != nullptr) bus->Dispatch(ms::ActionExecution::CloseDoor(step.ID));
            break;
        case MissionIDs::Close:
            _currentMissionID = MissionIDs::Close;
            SendStep(step);
            // The mirror case: the door is opened first, so that closing it can fulfil the step.
            if (bus != nullptr) bus->Dispatch(ms::ActionExecution::OpenDoor(step.ID));
            break;
        case MissionIDs::ActivateMission:
            // Passing true skips the saved line. In parallel mode the started object gets its own
            // entry and runs beside this one, which then moves on to its next step.
            ActivateMission(step.ID, true);
            completesAtOnce = true;
            break;
        case MissionIDs::ActivateObject:
            if (bus != nullptr) bus->Dispatch(ms::ActivateObjectDirectly(step.ID));
            completesAtOnce = true;
            break;
        case MissionIDs::DeactivateObject:
            if (bus != nullptr) bus->Dispatch(ms::DeActivateObjectDirectly(step.ID));
            completesAtOnce = true;
            break;
        case MissionIDs::ChangeWeather:
            if (bus != nullptr) bus->Dispatch(ms::ChangeWeather(step.Weather));
            completesAtOnce = true;
            break;
        default:
            break;  // ResetMission and unknown kinds hold their entry on this step
    }
    // Such steps have no signal to wait for. With the steps ActivateObject, ChangeWeather and
    // Kill, starting the first runs through both instant ones and leaves the entry waiting on Kill
    // before this call returns.
    if (completesAtOnce) CompleteActionStep(entry);
}

// Moves an entry to its next step, its next mission or its end. It does not check progress itself;
// callers decide that the step is fulfilled.
void MissionHandler::CompleteActionStep(Entry entry) {
    if (std::find(_completing.begin(), _completing.end(), entry) != _completing.end()) return;
    const Mission* currentMission = CurrentMission(entry);
    const ActionOnMissions* currentStep = CurrentStep(entry);
    if (currentMission == nullptr || currentStep == nullptr) return;
    const bool parallel = IsParallel(entry);
    // Holds the mission object by shared ownership, so it can still be read after RemoveEntry has
    // dropped the entry.
    std::shared_ptr<MissionObject> missionObject;
    int stepIndex = _currentMissionStep;
    if (parallel) {
        const auto at = *Find(entry);
        missionObject = _activeMissionObjects[at];
        _missions = missionObject->_missions;
        stepIndex = _activeMissionsStep[at];
    }
    // A copy, because its completion actions are walked while they dispatch signals and change
    // state.
    const Mission mission = *currentMission;
    Log("Step Completed: " + currentStep->CustomText);

    // With three steps, completing step 1 gives 2 < 3 and goes on to step 2; completing step 2
    // gives 3 and falls through to the end of the mission.
    if (static_cast<std::size_t>(stepIndex) + 1 < mission.Actions.size()) {
        _currentMissionStep = stepIndex + 1;
        // The index moves before the activation below, which looks up the step by it and would
        // otherwise start the finished step again.
        if (parallel) _activeMissionsStep[*Find(entry)] = stepIndex + 1;
        Log("Next Step");
        ActivateActionStep(entry);
        if (parallel) _missions.clear();
        return;
    }

    Log("Mission Completed");
    // A completion action can count toward the step that just completed (a reward of the very id
    // it collects): that entry is finishing already and must not complete a second time.
    _completing.push_back(entry);
    try {
        ActivateCompletions(mission.OnCompleteActions);
    } catch (...) {
        // GiveReward throws on an unknown reward kind. Without this removal the entry would stay
        // marked, and each later completion of it would return at the first check.
        _completing.pop_back();
        throw;
    }
    // Nested completions add and remove their own marks before returning, so the last element is
    // this entry's again.
    _completing.pop_back();
    // The parallel count comes from the object itself, since a nested completion of another entry
    // may have cleared _missions by now.
    const std::size_t missionCount = parallel ? missionObject->_missions.size() : _missions.size();
    // The index grows from where it stands now: a reset among the completion actions has set it
    // back to the first mission.
    int nextMission = _currentMissionIndex + 1;
    _currentMissionStep = 0;
    if (parallel) {
        // Looked up again, because the completion actions may have finished another entry and
        // shifted this one.
        const auto at = Find(entry);
        if (!at) {
            _missions.clear();
            return;
        }
        // An entry on mission 2 normally goes on to 3; after a reset among the actions its index
        // reads 0, so it goes on to 1.
        nextMission = _activeMissionsIndex[*at] + 1;
        _activeMissionsStep[*at] = 0;
        _activeMissionsIndex[*at] = nextMission;
    }
    _currentMissionIndex = nextMission;
    if (static_cast<std::size_t>(nextMission) < missionCount) {
        Log("Next Mission");
        // A new mission sends its name and description before its first step, as at the start; a
        // mere step change skips this.
        SendMissionData(entry);
        ActivateActionStep(entry);
        if (parallel) _missions.clear();
        return;
    }

    // The index now equals the number of missions, so CurrentStep returns null and later kills,
    // pickups and doors complete nothing more.
    if (!parallel) {
        if (_eventDispatcherService != nullptr) _eventDispatcherService->Dispatch(ms::QuestLineComplete());
        Log("All Missions Completed");
        return;
    }
    // The text names the reward of the object's first mission, whichever mission has just ended;
    // an object without missions gives an empty name.
    const std::string reward =
        missionObject->_missions.empty() ? std::string() : missionObject->_missions[0].Reward;
    if (_eventDispatcherService != nullptr)
        _eventDispatcherService->Dispatch(ms::MissionStep("Mission Completed: you get " + reward));
    // The serial is looked up once more, as the dispatch above may have changed the lists. The
    // entry leaves before QuestLineComplete goes out, so a listener no longer finds it active.
    if (const auto at = Find(entry)) RemoveEntry(*at);
    const int position = PositionOf(missionObject);
    Log("Mission ID: " + std::to_string(position) +
        ", missionObject count: " + std::to_string(static_cast<int>(_missionObjects.size()) - 1));
    // The end is tied to the last authored object, not to an empty active list: with three
    // objects, finishing position 2 announces it even while position 0 still runs.
    if (position == static_cast<int>(_missionObjects.size()) - 1 && _eventDispatcherService != nullptr)
        _eventDispatcherService->Dispatch(ms::QuestLineComplete());
    Log("All Missions Completed");
    _missions.clear();
}

void MissionHandler::ActivateCompletions(const std::vector<ActionOnMissions>& actions) {
    // Runs in authored order, each action ending before the next. An exception stops the rest and
    // reaches CompleteActionStep.
    for (const ActionOnMissions& action : actions)
        CompleteActionExecution(action);
}

// Handles the kinds that make sense without waiting for the player; the others are ignored. No
// step is started or completed directly from here.
void MissionHandler::CompleteActionExecution(const ActionOnMissions& action) {
    switch (action.MissionID) {
        case MissionIDs::Give:
            GiveReward(action);
            break;
        // Opens the door at once, in contrast to an Open step, which closes it and waits for the
        // player.
        case MissionIDs::Open:
            if (_eventDispatcherService != nullptr)
                _eventDispatcherService->Dispatch(ms::ActionExecution::OpenDoor(action.ID));
            break;
        case MissionIDs::Close:
            if (_eventDispatcherService != nullptr)
                _eventDispatcherService->Dispatch(ms::ActionExecution::CloseDoor(action.ID));
            break;
        case MissionIDs::ResetMission:
            // Resets every active entry, not just the one completing, and the actions listed after
            // it still run.
            ResetMission();
            break;
        default:
            break;
    }
}

// Serves both Give steps and completion actions, so a reward behaves the same in either place.
void MissionHandler::GiveReward(const ActionOnMissions& step) {
    switch (step.GiveRewardID) {
        case Corvel::Shared::GiveRewardIDs::Cube:
            // A cube reward is always 100, whatever the step's amount.
            if (_rewardService != nullptr)
                _rewardService->RewardCurrency({{Corvel::Shared::CurrencyName::Cube, 100}}).Forget();
            break;
        case Corvel::Shared::GiveRewardIDs::Key:
            // Adds a separate record even if the id is already held; GiveKey and UseKey then work
            // on the first record found.
            _keys.push_back(Corvel::Shared::Key{step.ID, step.Amount});
            break;
        case Corvel::Shared::GiveRewardIDs::Banana:
            // Counts as a single pickup of that id, whatever the step's Amount, and so can
            // complete a matching Collect step of a parallel entry.
            AddObject(step.ID);
            break;
        default:
            // Thrown before the step advances, so an entry on a Give step with an unknown kind
            // stays on that step.
            throw std::out_of_range("GiveRewardID");
    }
}

// ---- progress signals ----

void MissionHandler::KillEnemy(Corvel::Shared::EnemyIDs kind) {
    // One kill counts for every parallel entry whose current step wants that enemy, each with its
    // own counter. The single line uses the kind and count that ActivateActionStep prepared.
    Log("Trying to kill enemy");
    using Corvel::Shared::EnemyIDs;
    if (_useInLevelData) {
        // Serials are copied because a completion can remove or append entries, which would
        // invalidate an iterator over _entries. Entries started by this kill are not in the copy
        // and do not count it.
        const auto entries = _entries;
        for (const Entry entry : entries) {
            const auto at = Find(entry);
            if (!at) continue;
            const ActionOnMissions* step = CurrentStep(entry);
            if (step == nullptr || step->MissionID != MissionIDs::Kill) continue;
            // Any in the step matches every enemy kind.
            if (step->EnemyID != kind && step->EnemyID != EnemyIDs::Any) continue;
            ++_enemiesKilledList[*at];
            Log("Mission Enemy killed");
            if (_enemiesKilledList[*at] >= step->Amount) {
                // Cleared before completing: the next step may be a Kill as well and must start at
                // 0, and the position may be stale afterwards. With an Amount of 3, the third kill
                // gets here.
                _enemiesKilledList[*at] = 0;
                CompleteActionStep(entry);
            }
        }
        return;
    }
    // Kills outside a Kill step are dropped, not saved up for a later one.
    if (_currentMissionID != MissionIDs::Kill) return;
    if (_currentEnemyID != kind && _currentEnemyID != EnemyIDs::Any) return;
    const ActionOnMissions* step = CurrentStep(SingleLine);
    if (step == nullptr) return;  // the quest line is over
    ++_enemiesKilled;
    Log("Enemy killed");
    if (_enemiesKilled >= step->Amount) {
        Log("Step completed");
        // Cleared first, since completing can start the next Kill step and receive kills for it
        // before returning.
        _enemiesKilled = 0;
        CompleteActionStep(SingleLine);
    }
}

void MissionHandler::AddObject(int id) {
    // Registers the id with 0 even when no step wants it; the count grows just where a current
    // Collect step names this id.
    _collectibles.try_emplace(id, 0);
    if (_useInLevelData) {
        const auto entries = _entries;
        for (const Entry entry : entries) {
            if (!Find(entry)) continue;
            const ActionOnMissions* step = CurrentStep(entry);
            if (step == nullptr || step->MissionID != MissionIDs::Collect || step->ID != id) continue;
            // The increment comes before the comparison: with an Amount of 2, the first pickup
            // gives 1 and the second gives 2 and completes the step.
            if (++_collectibles[id] >= step->Amount) CompleteActionStep(entry);
        }
        return;
    }
    if (_currentMissionID != MissionIDs::Collect) return;
    const ActionOnMissions* step = CurrentStep(SingleLine);
    if (step == nullptr || step->ID != id) return;
    if (++_collectibles[id] >= step->Amount) CompleteActionStep(SingleLine);
}

void MissionHandler::GiveKey(int id) {
    const auto key =
        std::find_if(_keys.begin(), _keys.end(), [id](const Corvel::Shared::Key& k) { return k.ID == id; });
    if (key != _keys.end()) {
        ++key->Amount;
        Log("Key found id " + std::to_string(id));
    } else {
        _keys.push_back(Corvel::Shared::Key{id, 1});
        Log("Key not found");
    }
    // A key is also a collectible, so a Collect step can ask for it by id. This comes after the
    // key is stored, so a door signal raised by the completion can already spend it.
    AddObject(id);
}

// Spends one key of this id and tells whether there was one. Amount 2 becomes 1 and the record
// stays; Amount 1 becomes 0 and the record goes.
bool MissionHandler::UseKey(int id) {
    const auto key =
        std::find_if(_keys.begin(), _keys.end(), [id](const Corvel::Shared::Key& k) { return k.ID == id; });
    if (key == _keys.end()) {
        Log("Key not found");
        return false;
    }
    if (key->Amount > 0) {
        if (--key->Amount == 0) _keys.erase(key);
        return true;
    }
    // A record with an amount of 0 or less, as a Key reward with such an Amount creates, opens
    // nothing and is dropped.
    _keys.erase(key);
    return false;
}

// The door's id is also the id of its key. The key is spent and the door opens whether or not a
// step asks for it; a matching Open step is completed in addition.
void MissionHandler::TryToOpenDoor(int id) {
    auto* bus = _eventDispatcherService;
    if (!UseKey(id)) {
        if (bus != nullptr) bus->Dispatch(ms::ActionDeniedOpenDoor(id));
        return;
    }
    // Sent before the step completes, so the commands of the next step follow it. If that step
    // closes this same door, its command comes last and holds.
    if (bus != nullptr) bus->Dispatch(ms::ActionExecution::OpenDoor(id));
    if (!_useInLevelData) {
        const ActionOnMissions* step = CurrentStep(SingleLine);
        if (step != nullptr && step->MissionID == MissionIDs::Open && step->ID == id)
            CompleteActionStep(SingleLine);
        return;
    }
    // Each serial is visited once, so if an entry's next step is to open the same door, this
    // signal does not complete that one too.
    const auto entries = _entries;
    for (const Entry entry : entries) {
        if (!Find(entry)) continue;
        const ActionOnMissions* step = CurrentStep(entry);
        if (step != nullptr && step->MissionID == MissionIDs::Open && step->ID == id)
            CompleteActionStep(entry);
    }
}

// Closing needs and spends a key just as opening does, and is refused with its own signal.
void MissionHandler::TryToCloseDoor(int id) {
    auto* bus = _eventDispatcherService;
    if (!UseKey(id)) {
        if (bus != nullptr) bus->Dispatch(ms::ActionDeniedCloseDoor(id));
        return;
    }
    // The door command again precedes the completion, so a following step has the last word on the
    // door.
    if (bus != nullptr) bus->Dispatch(ms::ActionExecution::CloseDoor(id));
    if (!_useInLevelData) {
        const ActionOnMissions* step = CurrentStep(SingleLine);
        if (step != nullptr && step->MissionID == MissionIDs::Close && step->ID == id)
            CompleteActionStep(SingleLine);
        return;
    }
    const auto entries = _entries;
    for (const Entry entry : entries) {
        if (!Find(entry)) continue;
        const ActionOnMissions* step = CurrentStep(entry);
        if (step != nullptr && step->MissionID == MissionIDs::Close && step->ID == id)
            CompleteActionStep(entry);
    }
}

// ---- save and reset ----

void MissionHandler::SaveProgress() {
    if (!_useInLevelData || _reset || Corvel::Shared::GameDefault::GameStatus == 0 ||
        _userDataAccess == nullptr)
        return;
    // Holds the positions 0 to n - 1 of the active entries, in the same order as the index, step
    // and kill lists saved beside it.
    auto index = std::make_shared<std::vector<int>>();
    for (std::size_t i = 0; i < _entries.size(); ++i)
        index->push_back(static_cast<int>(i));
    // The longest-standing entry decides which object is restored. With objects A, B and C and the
    // active list C, B, this saves 2. No entry, or an object outside the list, saves 0, which
    // ActivateMission treats as a fresh start.
    const int lastMission =
        _activeMissionObjects.empty() ? 0 : std::max(0, PositionOf(_activeMissionObjects.front()));
    // The lists are copied into new shared objects, so progress made while the save is running
    // does not alter it. Kill counts are saved as zeros, one per active entry.
    Corvel::Shared::MissionProgressData progress(
        _missionID, lastMission, std::make_shared<std::map<int, int>>(_collectibles),
        std::make_shared<std::vector<Corvel::Shared::Key>>(_keys),
        std::make_shared<std::vector<int>>(_activeMissionsIndex),
        std::make_shared<std::vector<int>>(_activeMissionsStep),
        std::make_shared<std::vector<int>>(_enemiesKilledList.size(), 0), std::move(index));
    _userDataAccess->SaveMissionProgress(progress).Forget();
}

void MissionHandler::ResetMission() {
    // Nothing in this class sets the flag back, so SaveProgress stays off for the rest of this
    // component's life. Active entries are kept and no step is activated again here.
    _reset = true;
    // Every active entry goes back to its first mission and step, one value each, so the four
    // lists stay in step however many entries run.
    std::fill(_activeMissionsIndex.begin(), _activeMissionsIndex.end(), 0);
    std::fill(_activeMissionsStep.begin(), _activeMissionsStep.end(), 0);
    std::fill(_enemiesKilledList.begin(), _enemiesKilledList.end(), 0);
    _keys.clear();
    _collectibles.clear();
    // The state in memory is already cleared at this point, so a reset works without a user data
    // service too.
    if (_userDataAccess == nullptr) return;
    // Makes a new one-element list at each call, so the record's four lists do not share storage.
    auto zero = [] { return std::make_shared<std::vector<int>>(1, 0); };
    Corvel::Shared::MissionProgressData removed(_missionID, 0, std::make_shared<std::map<int, int>>(),
                                                std::make_shared<std::vector<Corvel::Shared::Key>>(), zero(),
                                                zero(), zero(), zero());
    _userDataAccess->RemoveQuestLine(removed).Forget();
}

// Registers the authored settings and two callable methods by name. Running state such as _keys
// and the active-entry lists is left out.
void MissionHandler::DescribeFields(platform::engine::ComponentTypeBuilder<MissionHandler>& f) {
    f.Field("_missionID", &MissionHandler::_missionID)
        .Field("_useInLevelData", &MissionHandler::_useInLevelData)
        .Field("_allowKillSpawnOnMultiMission", &MissionHandler::_allowKillSpawnOnMultiMission)
        .Field("_tableLocalizeName", &MissionHandler::_tableLocalizeName)
        .Field("_missionObjects", &MissionHandler::_missionObjects)
        .Method("SaveProgress", &MissionHandler::SaveProgress)
        .Method("ResetMission", &MissionHandler::ResetMission);
}

}  // namespace ZQ::Scripts::Root::Missions
