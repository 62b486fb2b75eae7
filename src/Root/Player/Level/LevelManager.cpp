/*
 * Acts as the level's hub: it turns mission signals from the event dispatcher into the level's own
 * events, keeps the counts of enemies and collectibles, and ends the level. Signals enter through
 * OnSignal, which raises the matching event and usually moves the pathfinding target on. A win
 * comes from the last enemy's death on a level without missions, or from the quest line's
 * completion on one with them. Both paths meet in WinLevel, which computes the scores, waits,
 * hands the result to the reward screen and stops game time. Services must be configured before
 * Awake, or no signal is subscribed.
 */
#include "Root/Player/Level/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Domain/Services/MissionSystem/ActivateObjectByID.h"
#include "Domain/Services/MissionSystem/ActivateObjectDirectly.h"
#include "Domain/Services/MissionSystem/DeActivateObjectDirectly.h"
#include "Domain/Services/MissionSystem/MissionData.h"
#include "Domain/Services/MissionSystem/MissionStep.h"
#include "Domain/Services/MissionSystem/QuestLineComplete.h"
#include "Domain/Services/MissionSystem/SpawnByEnemyType.h"
#include "Domain/Services/MissionSystem/SpawnObjectByID.h"
#include "Root/Player/Core/EnemyType.h"
#include "Root/Player/Core/IEnemyDeathCount.h"
#include "Root/Player/Hud/DamageIndicatorHelper.h"
#include "Root/Player/Level/EnvironmentManager.h"
#include "Root/Player/Pickups/CollectiblePickup.h"
#include "Shared/EnumTraits.h"
#include "Shared/LevelManagerXPData.h"
#include "Shared/LevelRewardData.h"
#include "Shared/RecordList.h"
#include "platform/async/Waits.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/loop/MainLoop.h"

namespace ZQ::Scripts::Root::Player {

namespace ms = Corvel::Domain::Services::MissionSystem;
using Corvel::Domain::Services::EventDispatcher::ISignal;
using Corvel::Domain::Services::EventDispatcher::SignalDelegate;

namespace {

// Cuts toward zero, in single precision.
int Trunc(float value) {
    return static_cast<int>(value);
}

}  // namespace

// Works from the average health per defeated enemy. Example: two normal kills and one headshot
// with 250 HP in total give x = 250 * 0.6 / 3 = 50, so the headshot scores 50 and the normal kills
// 2 * 33 = 66.
LevelManager::Scores LevelManager::ComputeScores(const std::vector<EnemyDefeatedData>& defeated,
                                                 float playerDeadMultiplier, int playerDeathCount,
                                                 int totalCollectiblesOnLevel,
                                                 int totalCollectiblesGathered) {
    Scores s;
    for (const EnemyDefeatedData& d : defeated) {
        if (d.headshot) {
            ++s.headshotKills;
        } else {
            ++s.normalKills;
        }
        s.hp += d.initHealth;
    }
    const int defeatedCount = s.normalKills + s.headshotKills;
    // Guards the division: with nobody defeated, both kill scores keep their initial values.
    if (defeatedCount > 0) {
        const float x = static_cast<float>(s.hp) * 0.6f / static_cast<float>(defeatedCount);
        // The points per kill are cut to a whole number before multiplying, so kills of one kind
        // are all worth the same. Cutting the product instead would change totals: 2 * 33.33 would
        // give 66 here, but three kills would give 99 or 100.
        s.headshotScore = s.headshotKills * Trunc(x);
        s.killScore = s.normalKills * Trunc(x / 1.5f);
    }
    const int base = Trunc(static_cast<float>(s.hp) * 0.1f);
    const int penalty = Trunc(playerDeadMultiplier * static_cast<float>(playerDeathCount));
    // The penalty can use up the base but not go below zero, and a negative penalty cannot lift
    // the score above the base. With a base of 25, a penalty of 10 leaves 15 and one of 40 leaves
    // 0. The upper bound is held at zero or more because std::clamp needs its low bound not to
    // exceed its high one.
    s.noDeathScore = std::clamp(base - penalty, 0, std::max(base, 0));
    // Without this test a level with no collectibles would earn the bonus, since 0 gathered equals
    // 0 present. The bonus is all or nothing: with 250 HP it is 50 for 10 of 10 and nothing for 9
    // of 10.
    if (totalCollectiblesOnLevel > 0) {
        const int bonus = Trunc(static_cast<float>(s.hp) * 0.2f);
        if (totalCollectiblesGathered == totalCollectiblesOnLevel) {
            s.collectibleScore = bonus;
            s.collectibleBonusReached = true;
        }
    }
    return s;
}

// Keeps plain pointers and takes no ownership, so the services must outlive this component. The
// methods that use them test for null first, so the level also runs with services left out.
void LevelManager::Configure(
    Corvel::Domain::Services::Audio::IAudioService& audioService,
    Corvel::Domain::DataAccess::ILevelDataAccess& dataContext,
    Corvel::Domain::Services::Debug::IDebugService& debugService,
    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Corvel::Domain::DataAccess::IInventoryDataAccess& inventory,
    Corvel::Domain::UseCases::RewardScreen::IRewardScreenServices& rewardScreenAccess) {
    _audioService = &audioService;
    _dataContext = &dataContext;
    _debugService = &debugService;
    _eventDispatcherService = &eventDispatcherService;
    _inventory = &inventory;
    _rewardScreenAccess = &rewardScreenAccess;
}

// One handler receives all the mission signal types, and OnSignal sorts them out. A type added
// here also needs a branch there and an Unsubscribe in OnDestroy.
void LevelManager::Awake() {
    if (isUsingMissionManager && _eventDispatcherService != nullptr) {
        auto& bus = *_eventDispatcherService;
        const SignalDelegate handler(this, &LevelManager::OnSignal);
        bus.Subscribe<ms::QuestLineComplete>(handler);
        bus.Subscribe<ms::ActivateObjectByID>(handler);
        bus.Subscribe<ms::SpawnByEnemyType>(handler);
        bus.Subscribe<ms::SpawnObjectByID>(handler);
        bus.Subscribe<ms::ActionExecution>(handler);
        bus.Subscribe<ms::ActionDeniedOpenDoor>(handler);
        bus.Subscribe<ms::MissionData>(handler);
        bus.Subscribe<ms::MissionStep>(handler);
        bus.Subscribe<ms::ActivateObjectDirectly>(handler);
        bus.Subscribe<ms::DeActivateObjectDirectly>(handler);
        _subscribed = true;
    }
    // The token is kept because OnDestroy needs it to remove this lambda again.
    _headVisibilityToken = playerHeadVisibilityByIDEvent.Add(
        [this](bool visible, platform::engine::GameObject* source) { OnHeadVisibility(visible, source); },
        this);
}

void LevelManager::Start() {
    // On a mission-driven level no enemies are counted here, and `aliveEnemies` stays as it is
    // until GetEnemiesOnLevel is called.
    if (!isUsingMissionManager) GetEnemiesOnLevel(false, 0);
    GetCollectiblesOnLevel();
    GetWorld().App().SetCursorLockState(platform::engine::CursorLockMode::None);
}

// Reacts to the frame in which K goes down, so holding the key does not start a new routine every
// frame.
void LevelManager::Update() {
    if (GetWorld()
            .Module<platform::input::InputSystem>()
            .GetKeyboard()
            .Key(platform::input::Key::K)
            .WasPressedThisFrame())
        KillAllEnemiesOnLevel();
}

void LevelManager::OnDestroy() {
    // Relies on what Awake did and not on `isUsingMissionManager`, which may have changed since.
    // The delegate is built from the same object and method as in Awake, and removing it keeps the
    // dispatcher from calling a destroyed component.
    if (_subscribed && _eventDispatcherService != nullptr) {
        auto& bus = *_eventDispatcherService;
        const SignalDelegate handler(this, &LevelManager::OnSignal);
        bus.Unsubscribe<ms::QuestLineComplete>(handler);
        bus.Unsubscribe<ms::ActivateObjectByID>(handler);
        bus.Unsubscribe<ms::SpawnByEnemyType>(handler);
        bus.Unsubscribe<ms::SpawnObjectByID>(handler);
        bus.Unsubscribe<ms::ActionExecution>(handler);
        bus.Unsubscribe<ms::ActionDeniedOpenDoor>(handler);
        bus.Unsubscribe<ms::MissionData>(handler);
        bus.Unsubscribe<ms::MissionStep>(handler);
        bus.Unsubscribe<ms::ActivateObjectDirectly>(handler);
        bus.Unsubscribe<ms::DeActivateObjectDirectly>(handler);
        _subscribed = false;
    }
    playerHeadVisibilityByIDEvent.Remove(_headVisibilityToken);
}

void LevelManager::Log(const std::string& line) {
    if (_debugService != nullptr) _debugService->Log(line);
}

void LevelManager::OnHeadVisibility(bool visible, platform::engine::GameObject* source) {
    Log("Head Visibility: " + std::string(visible ? "True" : "False") +
        ", trigger from: " + (source != nullptr ? source->Name() : std::string("null")));
}

// Without a given amount it rescans the children of `enemiesRoot` and uses their number. With one,
// that amount becomes the count and `_enemies` is left as it was. Either way, each enemy in the
// list then gets a damage indicator anchor if there is a template.
void LevelManager::GetEnemiesOnLevel(bool haveAmount, int amount) {
    if (!haveAmount) {
        _enemies.clear();
        if (platform::engine::Transform* root = enemiesRoot.Get())
            for (EnemyType* marker : root->GetGameObject().GetComponentsInChildren<EnemyType>())
                _enemies.emplace_back(marker);
        amount = static_cast<int>(_enemies.size());
    }
    aliveEnemies = amount;
    Log("Enemies on Level: " + std::to_string(amount));
    // Raised after `aliveEnemies` is set, so listeners that read the count see the new value.
    enemyDownEvent.Raise();

    if (!damageIndicatorHelperTemplate) return;
    auto& world = GetWorld();
    auto& indicatorsRoot = world.CreateGameObject("DamageIndicatorsRoot");
    for (const auto& entry : _enemies) {
        EnemyType* enemy = entry.Get();
        if (enemy == nullptr) continue;
        auto& enemyTransform = enemy->GetGameObject().GetTransform();
        auto& anchor = world.Instantiate(damageIndicatorHelperTemplate, &indicatorsRoot.GetTransform());
        anchor.GetTransform().SetPosition(enemyTransform.Position());
        // glm's constructor takes w first, so this is the identity rotation: the anchor takes over
        // the enemy's position but not its facing.
        anchor.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* helper = anchor.GetComponent<DamageIndicatorHelper>();
        // The template need not carry the helper; one is added where it is missing.
        if (helper == nullptr) helper = &anchor.AddComponent<DamageIndicatorHelper>();
        // Target and flag are filled in before the anchor is switched on, so a helper that first
        // wakes at that point finds them set.
        helper->target = platform::engine::ObjectRef<platform::engine::Transform>(&enemyTransform);
        helper->isHelperActive = true;
        anchor.SetActive(true);
        _damageIndicators.emplace_back(helper);
    }
}

// Can be called repeatedly, because a pickup already seen is not counted again. If a first scan
// finds 3 of a type and a later one finds 2 of those plus 4 new ones, the count goes from 3 to 7.
// Pickups that have since been collected therefore stay in the level's total.
void LevelManager::GetCollectiblesOnLevel() {
    for (CollectiblePickup* pickup : FindObjectsOfType<CollectiblePickup>()) {
        if (!seenCollectibles.insert(pickup).second) continue;
        ++collectiblesOnLevel[pickup->collectibleType];
    }
    // The list is a flat copy of the map and is rebuilt in full, since appending would repeat the
    // types of earlier scans.
    collectibleCounts.clear();
    for (const auto& [type, count] : collectiblesOnLevel) {
        collectibleCounts.push_back(CollectibleCount{type, count});
        Log("Collectible Type: " + std::to_string(static_cast<int>(type)) +
            ", Count: " + std::to_string(count));
    }
}

// The drop in the count and `enemyDownEvent` apply in both modes. With missions it ends there,
// because the quest line decides the win. Otherwise reaching exactly 0 wins, and a further death
// is held at 0 without winning again, so `_enemyKilledEvent` does not report a negative number.
void LevelManager::OneEnemyDown() {
    --aliveEnemies;
    enemyDownEvent.Raise();
    if (isUsingMissionManager) return;
    if (aliveEnemies < 0)
        aliveEnemies = 0;
    else if (aliveEnemies == 0)
        WinLevel();
    _enemyKilledEvent.Raise(aliveEnemies);
}

void LevelManager::KillAllEnemiesOnLevel() {
    StartRoutine([this]() -> platform::async::Task<> {
        // Works on a copy, because `_enemies` may be rebuilt during the waits, which would
        // invalidate the iteration.
        const auto enemies = _enemies;
        for (const auto& entry : enemies) {
            if (EnemyType* enemy = entry.Get())
                if (auto* death = enemy->GetGameObject().GetComponent<IEnemyDeathCount>())
                    death->CountDeath();
            // Spreads the deaths out: ten entries take about a second. Entries whose enemy is
            // already gone use up their wait too.
            co_await platform::async::WaitForSeconds(0.1f);
        }
    });
}

// Sums both totals afresh over all types, so it can be called at any time without counting twice.
// The totals are only as recent as the last call.
void LevelManager::RecountTotals() {
    totalCollectiblesOnLevel = 0;
    for (const auto& [type, count] : collectiblesOnLevel)
        totalCollectiblesOnLevel += count;
    totalCollectiblesGathered = std::accumulate(collectiblesGathered.begin(), collectiblesGathered.end(), 0);
}

// Reports TypeB alone, whichever type was picked up last.
void LevelManager::RaiseTypeBCounts() {
    const auto index = static_cast<std::size_t>(CollectibleType::TypeB);
    // The list's length can be set from outside, so a list too short for TypeB counts as 0
    // gathered.
    const int gathered = index < collectiblesGathered.size() ? collectiblesGathered[index] : 0;
    // No TypeB counted on the level yet: report 0 on the level.
    const auto onLevel = collectiblesOnLevel.find(CollectibleType::TypeB);
    OnCollectiblePickedEvent.Raise(gathered, onLevel != collectiblesOnLevel.end() ? onLevel->second : 0);
}

// Acts on collectibles only; other score types are ignored. The type's number is the index into
// two lists checked separately, so a type beyond the end of one is left out of that list alone. A
// free collectible still enters the lists, but the totals are not refreshed and no event is raised
// for it; the next RecountTotals includes it.
void LevelManager::AddScore(int scoreToAdd, ScoreType scoreType, CollectibleType collectibleType,
                            bool isFreeCollectible) {
    if (scoreType != ScoreType::Collectibles) return;
    const auto index = static_cast<std::size_t>(collectibleType);
    if (index < collectiblesGathered.size()) ++collectiblesGathered[index];
    if (index < collectiblesXPerType.size()) collectiblesXPerType[index] += scoreToAdd;
    if (isFreeCollectible) return;
    RecountTotals();
    RaiseTypeBCounts();
}

float LevelManager::GetDamageModifier() const {
    // A factor of 1 is the neutral answer when no level data is configured.
    return _dataContext != nullptr ? _dataContext->GetDamageModifier() : 1.0f;
}

float LevelManager::GetHPModifier() const {
    return _dataContext != nullptr ? _dataContext->GetHPModifier() : 1.0f;
}

platform::engine::Transform* LevelManager::GetIndicatorHelper(platform::engine::Transform* enemy) const {
    // A helper whose target is gone holds an empty reference, which would match a null enemy, so
    // null is turned away first.
    if (enemy == nullptr) return nullptr;
    for (const auto& entry : _damageIndicators)
        if (DamageIndicatorHelper* helper = entry.Get())
            if (helper->target.Get() == enemy) return &helper->GetGameObject().GetTransform();
    return nullptr;
}

// The index goes up before the event, so listeners receive the new target's number. It counts the
// signals handled, not the IDs they carry.
void LevelManager::AdvancePathTarget(const std::string& info) {
    ++currentPathfinderTarget;
    Log("Pathfinding visual index: " + std::to_string(currentPathfinderTarget) + ", info: " + info);
    missionPathfindEvent.Raise(currentPathfinderTarget, info);
}

// The signal's concrete type picks the branch, and a type without one is ignored. Branches that
// spawn, activate or operate something raise their own event first, then advance the path target,
// then say whether a collectible mission is on, which is true for ActivateObjectByID alone.
void LevelManager::OnSignal(const ISignal& signal) {
    using Corvel::Shared::EnumToText;
    if (const auto* s = dynamic_cast<const ms::ActivateObjectByID*>(&signal)) {
        spawnObjectByIDEvent.Raise(s->ObjectType, s->ID, s->Amount);
        AdvancePathTarget("ActivateObjectByID " + std::to_string(s->ID) +
                          ", Type: " + EnumToText(s->ObjectType));
        OnCollectibleMissionEvent.Raise(true);
        // The recount is delayed so that pickups switched on by the listeners of
        // `spawnObjectByIDEvent` can be found by the scan. Until then the TypeB counts are the old
        // ones.
        StartRoutine([this]() -> platform::async::Task<> {
            co_await platform::async::DelayGame(1000);
            GetCollectiblesOnLevel();
            RaiseTypeBCounts();
        });
    } else if (const auto* s = dynamic_cast<const ms::SpawnObjectByID*>(&signal)) {
        spawnEnemyByIDEvent.Raise(s->ID, s->Amount);
        AdvancePathTarget("SpawnObjectByID: " + std::to_string(s->ID));
        OnCollectibleMissionEvent.Raise(false);
    } else if (const auto* s = dynamic_cast<const ms::SpawnByEnemyType*>(&signal)) {
        spawnEnemyByTypeEvent.Raise(s->ID, s->Amount);
        AdvancePathTarget("SpawnByEnemyType: " + EnumToText(s->ID));
        OnCollectibleMissionEvent.Raise(false);
    } else if (const auto* s = dynamic_cast<const ms::ActivateObjectDirectly*>(&signal)) {
        activateObjectByIDEvent.Raise(s->ID);
        AdvancePathTarget("ActivateObjectDirectly " + std::to_string(s->ID));
        OnCollectibleMissionEvent.Raise(false);
    } else if (const auto* s = dynamic_cast<const ms::DeActivateObjectDirectly*>(&signal)) {
        deactivateObjectByIDEvent.Raise(s->ID);
        AdvancePathTarget("DeActivateObjectDirectly " + std::to_string(s->ID));
        OnCollectibleMissionEvent.Raise(false);
    } else if (const auto* s = dynamic_cast<const ms::ActionExecution*>(&signal)) {
        // An action on something other than a door is dropped whole: it raises no event and leaves
        // the path target where it is.
        if (s->ObjectType != Corvel::Shared::ObjectIDs::Door) return;
        environmentActionEvent.Raise(*s);
        AdvancePathTarget("OnActionExecution " + EnumToText(s->ObjectType));
        OnCollectibleMissionEvent.Raise(false);
    } else if (const auto* s = dynamic_cast<const ms::ActionDeniedOpenDoor*>(&signal)) {
        // A refused door is no progress, so the path target does not advance.
        actionDeniedOpenDoorEvent.Raise(*s);
        Log("Action Denied Open Door...");
    } else if (const auto* s = dynamic_cast<const ms::MissionData*>(&signal)) {
        // The signal is copied to the heap with its concrete type, because the text may be shown
        // long after this reference has expired.
        ShowMissionText(std::make_shared<ms::MissionData>(*s), 0, "Mission Feedback...");
    } else if (const auto* s = dynamic_cast<const ms::MissionStep*>(&signal)) {
        ShowMissionText(std::make_shared<ms::MissionStep>(*s), 1,
                        "Mission Step Feedback... " + s->Description);
    } else if (dynamic_cast<const ms::QuestLineComplete*>(&signal) != nullptr) {
        missionTextLogEvent.Raise("Mission Complete!!");
        if (_audioService != nullptr) _audioService->PlaySFX("fanfare");
        // WinLevel only starts its routine and returns, so the level music stops at once and not
        // after the routine's wait.
        WinLevel();
        if (auto* environment = FindObjectOfType<EnvironmentManager>())
            if (auto* source = environment->_audioSource.Get()) source->Stop();
    }
}

// Holds a mission text back until both the mission UI and the player are ready, so signals sent
// during level setup are shown late and not lost. `kind` is 0 for a whole mission and 1 for a
// step, and is passed on to the listeners.
void LevelManager::ShowMissionText(std::shared_ptr<const ISignal> signal, int kind, std::string logLine) {
    StartRoutine(
        [this, signal = std::move(signal), kind, logLine = std::move(logLine)]() -> platform::async::Task<> {
            co_await platform::async::WaitUntil([this] { return isMissionUIReady; });
            co_await platform::async::WaitUntil([this] { return playerIsReady; });
            Log(logLine);
            missionVisualFeedbackEvent.Raise(*signal, kind);
        });
}

void LevelManager::WinLevel() {
    // The reward screen pays and saves the level: a second win would pay and save it twice.
    if (_levelWon) return;
    // Set before the routine starts, so a second call during its wait is already turned away.
    _levelWon = true;
    StartRoutine([this]() -> platform::async::Task<> {
        RecountTotals();
        // The scores are fixed at the moment of the win. What is collected during the wait below
        // can still change the totals that are reported, but not these scores.
        const Scores s = ComputeScores(enemiesDefeatedData, playerDeadMultiplier, playerDeathCount,
                                       totalCollectiblesOnLevel, totalCollectiblesGathered);
        Log("Normal Kill Count: " + std::to_string(s.normalKills) + " | Headshot Kill Count: " +
            std::to_string(s.headshotKills) + " | Total Enemies HP: " + std::to_string(s.hp) +
            " | Kill Count Score: " + std::to_string(s.killScore) +
            " | Headshot Count Score: " + std::to_string(s.headshotScore) + " ");
        playerNoDeathXP = s.noDeathScore;
        collectiblesXP = s.collectibleScore;
        // Only ever switched on here; a win without the bonus leaves the flag as it was.
        if (s.collectibleBonusReached) collectibleBonusReached = true;

        co_await platform::async::WaitForSeconds(5.0f);

        if (_audioService != nullptr) _audioService->StopSFXLoop("Circle_of_Death_LOOP");
        GetWorld().App().SetCursorLockState(platform::engine::CursorLockMode::None);
        if (_inventory != nullptr) _inventory->SaveAmmo();
        // Brings the reported totals up to date with pickups made during the wait.
        RecountTotals();
        if (_rewardScreenAccess != nullptr) {
            _rewardScreenAccess->ShowRewardScreen();
            // The level's identity is fixed here, and `cubes` is the single currency reward. The
            // XP counts are plain numbers passed by position, so a swapped pair would still
            // compile and show up only as wrong figures on the screen.
            _rewardScreenAccess->SetFinishedLevelData(
                "01", "World 1",
                Corvel::Shared::MakeRecordList<Corvel::Shared::LevelRewardData>(
                    {Corvel::Shared::LevelRewardData(Corvel::Shared::CurrencyName::Cube, cubes)}),
                std::nullopt,
                Corvel::Shared::LevelManagerXPData(s.normalKills, s.killScore, s.headshotKills,
                                                   s.headshotScore, playerDeathCount, s.noDeathScore,
                                                   collectiblesXP, totalCollectiblesOnLevel,
                                                   totalCollectiblesGathered, s.hp));
        }
        // Comes after the wait, because game time stands still at a scale of 0.
        // `enemyDefeatedEvent` is raised last, so its listeners run with time stopped and the
        // reward data handed over.
        GetWorld().Loop().SetTimeScale(0.0f);
        enemyDefeatedEvent.Raise();
    });
}

// The strings are the names by which fields, events and methods are reached from outside the
// class. A member can be renamed freely as long as its string stays, while a changed string breaks
// whatever refers to the old name.
void LevelManager::DescribeFields(platform::engine::ComponentTypeBuilder<LevelManager>& f) {
    f.Field("isUsingMissionManager", &LevelManager::isUsingMissionManager)
        .Field("enemiesRoot", &LevelManager::enemiesRoot)
        .Field("weaponPickupsRoot", &LevelManager::weaponPickupsRoot)
        .Field("ammoPickupsRoot", &LevelManager::ammoPickupsRoot)
        .Field("healthPickupsRoot", &LevelManager::healthPickupsRoot)
        .Field("powerUpsRoot", &LevelManager::powerUpsRoot)
        .Field("collectiblesRoot", &LevelManager::collectiblesRoot)
        .Field("throwablesRoot", &LevelManager::throwablesRoot)
        .Field("obstaclesRoot", &LevelManager::obstaclesRoot)
        .Field("keysRoot", &LevelManager::keysRoot)
        .Field("damageIndicatorHelperTemplate", &LevelManager::damageIndicatorHelperTemplate)
        .Field("_enemyKilledEvent", &LevelManager::_enemyKilledEvent)
        .Field("playerDeadMultiplier", &LevelManager::playerDeadMultiplier)
        .Field("collectiblesXPerType", &LevelManager::collectiblesXPerType)
        .Field("collectiblesGathered", &LevelManager::collectiblesGathered)
        .Field("enemyDownEvent", &LevelManager::enemyDownEvent)
        .Field("enemyDefeatedEvent", &LevelManager::enemyDefeatedEvent)
        .Field("activateObjectByIDEvent", &LevelManager::activateObjectByIDEvent)
        .Field("deactivateObjectByIDEvent", &LevelManager::deactivateObjectByIDEvent)
        .Method("OneEnemyDown", &LevelManager::OneEnemyDown)
        .Method("GetCollectiblesOnLevel", &LevelManager::GetCollectiblesOnLevel)
        .Method("KillAllEnemiesOnLevel", &LevelManager::KillAllEnemiesOnLevel);
}

}  // namespace ZQ::Scripts::Root::Player
