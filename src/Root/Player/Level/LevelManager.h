#pragma once

// The hub of a gameplay scene: how the level is won, the enemy and collectible counts, the score.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/MissionSystem/ActionDeniedOpenDoor.h"
#include "Domain/Services/MissionSystem/ActionExecution.h"
#include "Domain/UseCases/RewardScreen/IRewardScreenServices.h"
#include "Root/Player/Core/EnemyDefeatedData.h"
#include "Root/Player/Core/ILevelManager.h"
#include "Shared/EnemyIDs.h"
#include "Shared/InjectionReferences.h"
#include "Shared/ObjectIDs.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"

class EnemyType;

namespace ZQ::Scripts::Root::Player {

class CollectiblePickup;
class DamageIndicatorHelper;

// It knows how the level is won (every enemy killed, or the scene's quest line finished when
// `isUsingMissionManager` is set), counts the living enemies and the collectibles, keeps one record
// per defeated enemy, turns the mission runner's command signals into the public events below, and,
// once the level is won, computes the score breakdown, saves the ammunition and hands the level to the
// reward screen. Every handler runs synchronously inside the sender's dispatch. The end-of-level and
// kill-all routines run on game time; the mission-text waits check once per frame.
// Threading: main thread only.
class LevelManager final : public platform::engine::Behaviour, public ILevelManager {
public:
    enum class CollectibleType { TypeA = 0, TypeB = 1, TypeC = 2, None = 3 };
    enum class ScoreType { Enemies = 0, Collectibles = 1 };

    struct CollectibleCount {
        CollectibleType type = CollectibleType::None;
        int count = 0;
    };

    // The enemy scores of the end of the level, in single precision in the written order:
    // x = HP * 0.6 / (n + h); head-shot score h * trunc(x); kill score n * trunc(x / 1.5);
    // no-death score trunc(HP * 0.1) - trunc(multiplier * deaths), kept within 0..base;
    // collectible score trunc(HP * 0.2) only when every counted collectible was picked up.
    struct Scores {
        int normalKills = 0;
        int headshotKills = 0;
        int hp = 0;  // the summed starting health of the defeated enemies
        int killScore = 0;
        int headshotScore = 0;
        int noDeathScore = 0;
        int collectibleScore = 0;
        bool collectibleBonusReached = false;
    };
    static Scores ComputeScores(const std::vector<EnemyDefeatedData>& defeated, float playerDeadMultiplier,
                                int playerDeathCount, int totalCollectiblesOnLevel,
                                int totalCollectiblesGathered);

    // Authored with the scene.
    bool isUsingMissionManager = false;
    platform::engine::ObjectRef<platform::engine::Transform> enemiesRoot;
    platform::engine::ObjectRef<platform::engine::Transform> weaponPickupsRoot, ammoPickupsRoot,
        healthPickupsRoot, powerUpsRoot, collectiblesRoot, throwablesRoot, obstaclesRoot, keysRoot;

    std::vector<platform::engine::ObjectRef<EnemyType>> _enemies;  // found by the last full count
    int aliveEnemies = 100;                                        // 100 until the first count
    int timeLeft = 0;  // whole seconds; written by the HUD's timers, never read here
    int cubes = 0;     // Cube currency collected in this level
    platform::engine::ObjectTemplate damageIndicatorHelperTemplate;  // absent: no anchors
    platform::engine::Event<int> _enemyKilledEvent;                  // kill-all levels: enemies left
    std::vector<platform::engine::ObjectRef<DamageIndicatorHelper>> _damageIndicators;
    float playerDeadMultiplier = 20.0f;  // no-death points lost per death
    std::vector<EnemyDefeatedData> enemiesDefeatedData;
    int playerDeathCount = 0;  // deaths the player came back from
    int playerNoDeathXP = 0;
    int collectiblesXP = 0;
    int totalCollectiblesOnLevel = 0;
    int totalCollectiblesGathered = 0;
    std::vector<int> collectiblesXPerType{0, 0, 0, 0};  // by CollectibleType
    std::vector<int> collectiblesGathered{0, 0, 0, 0};  // by CollectibleType
    int currentPathfinderTarget = -1;                   // only grows
    bool collectibleBonusReached = false;
    bool playerIsReady = false;
    bool isMissionUIReady = false;
    std::vector<CollectibleCount> collectibleCounts;  // for inspection only

    // Other gameplay components find the hub by type when they start and use its signal bus and audio
    // service (`_eventDispatcherService`, `_audioService`) instead of their own.
    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;
    Corvel::Domain::DataAccess::ILevelDataAccess* _dataContext = nullptr;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService* _eventDispatcherService = nullptr;
    Corvel::Domain::DataAccess::IInventoryDataAccess* _inventory = nullptr;
    Corvel::Domain::UseCases::RewardScreen::IRewardScreenServices* _rewardScreenAccess = nullptr;

    platform::engine::Event<> enemyDownEvent;
    platform::engine::Event<> enemyDefeatedEvent;
    platform::engine::Event<int, int> OnCollectiblePickedEvent;  // TypeB gathered, TypeB on level
    platform::engine::Event<bool> OnCollectibleMissionEvent;
    platform::engine::Event<bool, platform::engine::GameObject*> playerHeadVisibilityByIDEvent;
    platform::engine::Event<Corvel::Shared::ObjectIDs, int, int> spawnObjectByIDEvent;  // kind, id, amount
    platform::engine::Event<int, int> spawnEnemyByIDEvent;                              // id, amount
    platform::engine::Event<Corvel::Shared::EnemyIDs, int> spawnEnemyByTypeEvent;       // kind, amount
    platform::engine::Event<Corvel::Domain::Services::MissionSystem::ActionExecution> environmentActionEvent;
    platform::engine::Event<Corvel::Domain::Services::MissionSystem::ActionDeniedOpenDoor>
        actionDeniedOpenDoorEvent;
    platform::engine::Event<> actionAllowedOpenDoorEvent;
    // The signal (MissionData or MissionStep) and its kind: 0 for MissionData, 1 for MissionStep.
    platform::engine::Event<const Corvel::Domain::Services::EventDispatcher::ISignal&, int>
        missionVisualFeedbackEvent;
    platform::engine::Event<bool> missionKeyEvent;
    platform::engine::Event<std::string> missionTextLogEvent;
    platform::engine::Event<int> activateObjectByIDEvent;
    platform::engine::Event<int> deactivateObjectByIDEvent;
    platform::engine::Event<int, std::string> missionPathfindEvent;  // goal index, info text

    std::map<CollectibleType, int> collectiblesOnLevel;  // a type has an entry once one was counted
    std::set<const CollectiblePickup*> seenCollectibles;

    void Configure(Corvel::Domain::Services::Audio::IAudioService& audioService,
                   Corvel::Domain::DataAccess::ILevelDataAccess& dataContext,
                   Corvel::Domain::Services::Debug::IDebugService& debugService,
                   Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                   Corvel::Domain::DataAccess::IInventoryDataAccess& inventory,
                   Corvel::Domain::UseCases::RewardScreen::IRewardScreenServices& rewardScreenAccess);

    // Subscribes the signals (before any component's Start).
    void Awake() override;
    // Runs the counting.
    void Start() override;
    // The K key (a debug shortcut) defeats every counted enemy.
    void Update() override;
    void OnDestroy() override;

    // Replaces the living-enemy count: with haveAmount false by the active markers under
    // `enemiesRoot`, else by `amount`. Places the damage-indicator anchors of the counted enemies.
    void GetEnemiesOnLevel(bool haveAmount, int amount);
    // Counts the active collectibles not counted before.
    void GetCollectiblesOnLevel();
    void OneEnemyDown() override;
    std::vector<EnemyDefeatedData>& EnemiesDefeatedData() override { return enemiesDefeatedData; }
    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService* EventDispatcherService() override {
        return _eventDispatcherService;
    }
    void KillAllEnemiesOnLevel();
    void AddScore(int scoreToAdd, ScoreType scoreType, CollectibleType collectibleType,
                  bool isFreeCollectible);
    float GetDamageModifier() const;
    float GetHPModifier() const;
    // The first anchor that follows `enemy`; none without one.
    platform::engine::Transform* GetIndicatorHelper(platform::engine::Transform* enemy) const;

    // Whether the end-of-level routine has started (it starts once).
    bool LevelWon() const { return _levelWon; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LevelManager>& f);

private:
    void OnSignal(const Corvel::Domain::Services::EventDispatcher::ISignal& signal);
    void OnHeadVisibility(bool visible, platform::engine::GameObject* source);
    void AdvancePathTarget(const std::string& info);
    void RaiseTypeBCounts();
    void ShowMissionText(std::shared_ptr<const Corvel::Domain::Services::EventDispatcher::ISignal> signal,
                         int kind, std::string logLine);
    void RecountTotals();
    void WinLevel();
    void Log(const std::string& line);

    bool _subscribed = false;
    bool _levelWon = false;
    platform::engine::EventToken _headVisibilityToken;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::LevelManager> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>,
                           platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                                            Corvel::Shared::InjectionReferences::LevelDataService>,
                           Corvel::Domain::Services::Debug::IDebugService,
                           Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                           Corvel::Domain::DataAccess::IInventoryDataAccess,
                           Corvel::Domain::UseCases::RewardScreen::IRewardScreenServices>;
};
