#include "Installers/Registration/RegisterAiComponents.h"

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/BossMechanics/BombDrop.h"
#include "Root/BossSystem/BossMechanics/CutSceneMechanic.h"
#include "Root/BossSystem/BossMechanics/DiveBomb.h"
#include "Root/BossSystem/BossMechanics/MarkManager.h"
#include "Root/BossSystem/BossMechanics/MoveSphere.h"
#include "Root/BossSystem/BossMechanics/NotifyBossOfAddDeath.h"
#include "Root/BossSystem/BossMechanics/ResetMechanicTimer.h"
#include "Root/BossSystem/BossMechanics/SpawnEnemies.h"
#include "Root/BossSystem/BossMechanics/SpinFire.h"
#include "Root/BossSystem/BossMechanics/TeleportMechanic.h"
#include "Root/BossSystem/Bosses/ConstructOfJustice.h"
#include "Root/BossSystem/Bosses/TheCommander.h"
#include "Root/BossSystem/Hazards/BossAnimationListener.h"
#include "Root/BossSystem/Hazards/CinematicEntry.h"
#include "Root/BossSystem/Hazards/DamagePlayerOnEnter.h"
#include "Root/BossSystem/Hazards/ExplosionScript.h"
#include "Root/BossSystem/Hazards/ListenAnimationEvent.h"
#include "Root/BossSystem/Hazards/ParticleWait.h"
#include "Root/BossSystem/Hazards/PlayLineEnabled.h"
#include "Root/BossSystem/Hazards/PoolDMG.h"
#include "Root/BossSystem/Hazards/TriggerDMG.h"
#include "Root/BossSystem/Tools/RangeChecker.h"
#include "Root/SolvaneAI/Runtime/BehaviorTreeLibrary.h"
#include "Root/SolvaneAI/Runtime/BehaviorTreeRunner.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Root/SolvaneAI/Runtime/Components/AISpatial.h"
#include "Root/SolvaneAI/Runtime/Components/AIVision.h"
#include "Root/SolvaneAI/Runtime/Components/AIWeaponHandler.h"
#include "Root/SolvaneAI/Runtime/Components/BossManager.h"
#include "Root/SolvaneAI/Runtime/Components/BossSpawner.h"
#include "Root/SolvaneAI/Runtime/Components/UIBossHP.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/AllowDetectionTrigger.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ChangeEnviromentAction.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/PlayWakeUpAnimation.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/SaturationChangeAction.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/SetDestination.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ShowHealthAction.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ShowTextAction.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpByEnemyCount.h"
#include "Root/SolvaneAI/Runtime/TreeFileError.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Scrollbar.h"

namespace platform::engine {

// The tree field is read as its file: a scene that names a bad tree fails to load with the object
// and field named, instead of an enemy that stands still.
template <>
struct FieldCodec<SolvaneAI::Runtime::BehaviorTreeFile> {
    static void Read(const Json& j, SolvaneAI::Runtime::BehaviorTreeFile& out, FieldReadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!j.is_string()) ctx.Fail("expected a behaviour-tree file path string");
        SolvaneAI::Runtime::BehaviorTreeFile value;
        value.path = j.get<std::string>();
        try {
            value.tree = ctx.GetWorld().Module<SolvaneAI::Runtime::BehaviorTreeLibrary>().Load(value.path);
        } catch (const SolvaneAI::Runtime::TreeFileError& e) {
            ctx.Fail(e.what());
        }
        out = std::move(value);
    }
    static void Write(const SolvaneAI::Runtime::BehaviorTreeFile& v, Json& out, FieldWriteContext&) {
        out = v.path;
    }
};

template <>
struct FieldCodec<SolvaneAI::Runtime::Components::BossSpawner::SpawnerData> {
    static void Describe(RecordFields<SolvaneAI::Runtime::Components::BossSpawner::SpawnerData>& f) {
        using Data = SolvaneAI::Runtime::Components::BossSpawner::SpawnerData;
        f.Field("SpawnPoints", &Data::SpawnPoints).Field("spawnTemplate", &Data::spawnTemplate);
    }
};

template <>
struct FieldCodec<SolvaneAI::Runtime::Components::WakeUpActions::TextConfig> {
    static void Describe(RecordFields<SolvaneAI::Runtime::Components::WakeUpActions::TextConfig>& f) {
        using Config = SolvaneAI::Runtime::Components::WakeUpActions::TextConfig;
        f.Field("text", &Config::text)
            .Field("message", &Config::message)
            .Field("initialDelay", &Config::initialDelay);
    }
};

template <>
struct FieldCodec<BossSystem::Bosses::States::SpawnData> {
    static void Describe(RecordFields<BossSystem::Bosses::States::SpawnData>& f) {
        using Data = BossSystem::Bosses::States::SpawnData;
        f.Field("ID", &Data::ID)
            .Field("Template", &Data::Template)
            .Field("AmountPerTick", &Data::AmountPerTick)
            .Field("MaxAmount", &Data::MaxAmount)
            .Field("SpawnPosition", &Data::SpawnPosition);
    }
};

// A phase's timeline keys seconds by float, which the generic map form does not take: it is
// authored as [{"key": <second>, "value": {"ref": "<mechanic's object>"}}, ...].
template <>
struct FieldCodec<BossFight::BossSystem::BossTimeline> {
    static void Read(const Json& j, BossFight::BossSystem::BossTimeline& out, FieldReadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected an array of {\"key\": second, \"value\": mechanic} entries");
        BossFight::BossSystem::BossTimeline timeline;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Json& entry = j[i];
            ctx.PushPath("[" + std::to_string(i) + "]");
            if (!entry.is_object() || entry.size() != 2 || !entry.contains("key") || !entry.contains("value"))
                ctx.Fail("expected an entry {\"key\": second, \"value\": mechanic}");
            float second = 0.0f;
            ctx.PushPath(".key");
            detail::ReadValue(entry["key"], second, ctx);
            ctx.PopPath();
            const auto [slot, added] = timeline.mechanics.try_emplace(second);
            if (!added) ctx.Fail("the second " + entry["key"].dump() + " is given twice");
            ctx.PushPath(".value");
            detail::ReadValue(entry["value"], slot->second, ctx);
            ctx.PopPath();
            ctx.PopPath();
        }
        out = std::move(timeline);
    }
    static void Write(const BossFight::BossSystem::BossTimeline& v, Json& out, FieldWriteContext& ctx) {
        out = Json::array();
        for (const auto& [second, mechanic] : v.mechanics) {
            Json value;
            detail::WriteValue(mechanic, value, ctx);
            out.push_back(Json{{"key", second}, {"value", value}});
        }
    }
};

}  // namespace platform::engine

namespace {

template <typename B>
void BossFields(B&& f) {
    using BossFight::BossSystem::Boss;
    f.Field("m_mechanics", &Boss::m_mechanics)
        .Field("m_agent", &Boss::m_agent)
        .Field("m_animator", &Boss::m_animator)
        .Field("m_player", &Boss::m_player)
        .Field("m_visual", &Boss::m_visual)
        .Field("CurrenStatus", &Boss::CurrenStatus)
        .Field("basicAttackDamage", &Boss::basicAttackDamage)
        .Field("basicMeleeAttackDamage", &Boss::basicMeleeAttackDamage)
        .Field("_arenaCenter", &Boss::_arenaCenter)
        .Field("Vision", &Boss::Vision)
        .Field("_PhaseUpMechanic", &Boss::_PhaseUpMechanic)
        .Field("RangeForMelee", &Boss::RangeForMelee)
        .Field("RangeForRange", &Boss::RangeForRange)
        .Field("_autoActivate", &Boss::_autoActivate)
        .Method("ActivateBoss", &Boss::ActivateBoss)
        .Method("ActivatePhaseUpMechanic", &Boss::ActivatePhaseUpMechanic)
        .Method("Teleport", &Boss::Teleport);
}

template <typename B>
void ArcThrowFields(B&& f) {
    using BossSystem::BossMechanics::ArcThrow;
    f.Field("m_mark", &ArcThrow::m_mark)
        .Field("m_time", &ArcThrow::m_time)
        .Field("m_fireTemplate", &ArcThrow::m_fireTemplate)
        .Field("m_explosionTemplate", &ArcThrow::m_explosionTemplate)
        .Field("m_fireSpawn", &ArcThrow::m_fireSpawn)
        .Field("m_arcFactor", &ArcThrow::m_arcFactor)
        .Field("m_throwDurationInSeconds", &ArcThrow::m_throwDurationInSeconds)
        .Field("_markManager", &ArcThrow::_markManager)
        .Field("_boss", &ArcThrow::_boss)
        .Field("_Cinematic", &ArcThrow::_Cinematic)
        .Field("m_amountToThrow", &ArcThrow::m_amountToThrow)
        .Field("m_multiplier", &ArcThrow::m_multiplier)
        .Field("_allowMultiple", &ArcThrow::_allowMultiple)
        .Method("AnimationDone", &ArcThrow::AnimationDone);
}

void RegisterBossComponents(platform::engine::ComponentRegistry& registry) {
    using namespace SolvaneAI::Runtime::Components;
    using namespace SolvaneAI::Runtime::Components::WakeUpActions;

    registry.Register<BossManager>("BossManager")
        .Field("_wakeUpConditions", &BossManager::_wakeUpConditions)
        .Method("EnemyDeath", &BossManager::EnemyDeath);
    registry.Register<WakeUpByEnemyCount>("WakeUpByEnemyCount")
        .Field("_enemyCount", &WakeUpByEnemyCount::_enemyCount)
        .Field("_wakeUpActions", &WakeUpByEnemyCount::_wakeUpActions)
        .Method("TryToWakeUp", &WakeUpByEnemyCount::TryToWakeUp);
    registry.Register<PlayWakeUpAnimation>("PlayWakeUpAnimation")
        .Field("_animator", &PlayWakeUpAnimation::_animator)
        .Field("_aiAwakeStatus", &PlayWakeUpAnimation::_aiAwakeStatus)
        .Method("AnimationPlay", &PlayWakeUpAnimation::AnimationPlay)
        .Method("SetAwake", &PlayWakeUpAnimation::SetAwake);
    registry.Register<ShowTextAction>("ShowTextAction").Field("_textConfigs", &ShowTextAction::_textConfigs);
    registry.Register<SaturationChangeAction>("SaturationChangeAction")
        .Field("_duration", &SaturationChangeAction::_duration)
        .Field("_saturation", &SaturationChangeAction::_saturation)
        .Field("_meshRenderer", &SaturationChangeAction::_meshRenderer)
        .Field("_wakeUpActions", &SaturationChangeAction::_wakeUpActions);
    registry.Register<ChangeEnviromentAction>("ChangeEnviromentAction")
        .Field("_changeEnviromentEvent", &ChangeEnviromentAction::_changeEnviromentEvent);
    registry.Register<SetDestination>("SetDestination")
        .Field("_navMeshAgent", &SetDestination::_navMeshAgent)
        .Field("_destination", &SetDestination::_destination)
        .Field("_waitTime", &SetDestination::_waitTime);
    registry.Register<ShowHealthAction>("ShowHealthAction")
        .Field("_healthObject", &ShowHealthAction::_healthObject);
    registry.Register<AllowDetectionTrigger>("AllowDetectionTrigger")
        .Field("_wakeUpActions", &AllowDetectionTrigger::_wakeUpActions);
    registry.Register<AIWeaponHandler>("AIWeaponHandler")
        .Field("_weaponHolder", &AIWeaponHandler::_weaponHolder)
        .Field("_weapon", &AIWeaponHandler::_weapon)
        .Field("_audioSource", &AIWeaponHandler::_audioSource)
        .Field("_meshRenderer", &AIWeaponHandler::_meshRenderer)
        .Method("EquipWeapon", &AIWeaponHandler::EquipWeapon)
        .Method("Attack", &AIWeaponHandler::Attack)
        .Method("DisableMeshRenderer", &AIWeaponHandler::DisableMeshRenderer);

    BossFields(registry.Register<BossFight::BossSystem::Bosses::ConstructOfJustice>("ConstructOfJustice"));
    BossFields(registry.Register<BossFight::BossSystem::Bosses::TheCommander>("TheCommander"));
    registry.Register<BossSystem::Tools::RangeChecker>("RangeChecker")
        .Field("m_boss", &BossSystem::Tools::RangeChecker::m_boss);

    registry.Register<MarkManager>("MarkManager")
        .Field("m_marks", &MarkManager::m_marks)
        .Field("m_player", &MarkManager::m_player);
    ArcThrowFields(registry.Register<BossSystem::BossMechanics::BombDrop>("BombDrop"));
    ArcThrowFields(registry.Register<BossSystem::BossMechanics::SpinFire>("SpinFire")
                       .Field("_awakeStatus", &BossSystem::BossMechanics::SpinFire::_awakeStatus)
                       .Field("_bossShield", &BossSystem::BossMechanics::SpinFire::_bossShield));
    registry.Register<BossSystem::BossMechanics::MoveSphere>("MoveSphere")
        .Field("m_speed", &BossSystem::BossMechanics::MoveSphere::m_speed)
        .Field("m_groundTemplate", &BossSystem::BossMechanics::MoveSphere::m_groundTemplate)
        .Field("m_follow", &BossSystem::BossMechanics::MoveSphere::m_follow)
        .Field("m_followTime", &BossSystem::BossMechanics::MoveSphere::m_followTime)
        .Method("SpawnComplete", &BossSystem::BossMechanics::MoveSphere::SpawnComplete);
    registry.Register<DiveBomb>("DiveBomb")
        .Field("_diveBombRight", &DiveBomb::_diveBombRight)
        .Field("_diveBombLeft", &DiveBomb::_diveBombLeft)
        .Field("_diveBombFront", &DiveBomb::_diveBombFront)
        .Field("_diveBombBack", &DiveBomb::_diveBombBack)
        .Field("m_mark", &DiveBomb::m_mark)
        .Field("_awakeStatus", &DiveBomb::_awakeStatus)
        .Field("_bossShield", &DiveBomb::_bossShield)
        .Field("_amountofRightLeft", &DiveBomb::_amountofRightLeft)
        .Field("_amountofFrontBack", &DiveBomb::_amountofFrontBack)
        .Field("frontAndBackAtSameTime", &DiveBomb::frontAndBackAtSameTime)
        .Field("m_diveTime", &DiveBomb::m_diveTime)
        .Field("m_multiplierTime", &DiveBomb::m_multiplierTime);
    registry.Register<CutSceneMechanic>("CutSceneMechanic")
        .Field("_boss", &CutSceneMechanic::_boss)
        .Field("_UI", &CutSceneMechanic::_UI)
        .Field("_UIEvent", &CutSceneMechanic::_UIEvent)
        .Field("_player", &CutSceneMechanic::_player)
        .Field("_neededClicks", &CutSceneMechanic::_neededClicks)
        .Field("_timeToClick", &CutSceneMechanic::_timeToClick)
        .Field("_marker", &CutSceneMechanic::_marker)
        .Field("_onTimeLeft", &CutSceneMechanic::_onTimeLeft)
        .Field("_sliderValue", &CutSceneMechanic::_sliderValue)
        .Field("_cutSceneVirtualCamera", &CutSceneMechanic::_cutSceneVirtualCamera)
        .Field("_cutSceneAnimator", &CutSceneMechanic::_cutSceneAnimator)
        .Field("_timerPercentage", &CutSceneMechanic::_timerPercentage)
        .Field("_whiteScreen", &CutSceneMechanic::_whiteScreen)
        .Field("_normalBoss", &CutSceneMechanic::_normalBoss);
    {
        using BossSystem::Bosses::States::SpawnEnemies;
        registry.Register<SpawnEnemies>("SpawnEnemies")
            .Field("_boss", &SpawnEnemies::_boss)
            .Field("_addsToSpawn", &SpawnEnemies::_addsToSpawn)
            .Field("_quickSpawn", &SpawnEnemies::_quickSpawn)
            .Field("_phaseUpMechanic", &SpawnEnemies::_phaseUpMechanic)
            .Field("_OnSpawnAfter", &SpawnEnemies::_OnSpawnAfter);
    }
    registry.Register<NotifyBossOfAddDeath>("NotifyBossOfAddDeath");
    registry.Register<ResetMechanicTimer>("ResetMechanicTimer").Field("m_boss", &ResetMechanicTimer::m_boss);
    registry.Register<TeleportMechanic>("TeleportMechanic");

    registry.Register<DamagePlayerOnEnter>("DamagePlayerOnEnter")
        .Field("m_damage", &DamagePlayerOnEnter::m_damage)
        .Field("m_destroyOnEnter", &DamagePlayerOnEnter::m_destroyOnEnter);
    registry.Register<BossFight::BossSystem::Tools::PoolDMG>("PoolDMG").Field(
        "m_multiplier", &BossFight::BossSystem::Tools::PoolDMG::m_multiplier);
    registry.Register<BossSystem::Tools::TriggerDMG>("TriggerDMG");
    registry.Register<BossFight::BossSystem::Tools::ExplosionScript>("ExplosionScript")
        .Field("m_groundTemplate", &BossFight::BossSystem::Tools::ExplosionScript::m_groundTemplate);
    registry.Register<BossAnimationListener>("BossAnimationListener")
        .Field("m_boss", &BossAnimationListener::m_boss)
        .Field("_audioSource", &BossAnimationListener::_audioSource)
        .Field("_audioSource2", &BossAnimationListener::_audioSource2)
        .Field("_particleSystem", &BossAnimationListener::_particleSystem)
        .Field("GroundHitTransform", &BossAnimationListener::GroundHitTransform)
        .Field("_mechanics", &BossAnimationListener::_mechanics)
        .Method("CreateAbility", &BossAnimationListener::CreateAbility)
        .Method("GroundHit", &BossAnimationListener::GroundHit)
        .Method("FootL", &BossAnimationListener::FootL)
        .Method("FootR", &BossAnimationListener::FootR)
        .Method("SpinFire", &BossAnimationListener::SpinFire);
    registry.Register<BossSystem::Tools::ListenAnimationEvent>("ListenAnimationEvent")
        .Field("m_go", &BossSystem::Tools::ListenAnimationEvent::m_go)
        .Field("m_partcileSpawn", &BossSystem::Tools::ListenAnimationEvent::m_partcileSpawn)
        .Field("m_postionToSpawn", &BossSystem::Tools::ListenAnimationEvent::m_postionToSpawn)
        .Method("DoDMG", &BossSystem::Tools::ListenAnimationEvent::DoDMG)
        .Method("HideDMG", &BossSystem::Tools::ListenAnimationEvent::HideDMG);
    registry.Register<CinematicEntry>("CinematicEntry")
        .Field("cinematicCamera", &CinematicEntry::cinematicCamera)
        .Field("shakeDuration", &CinematicEntry::shakeDuration)
        .Field("shakeIntensity", &CinematicEntry::shakeIntensity)
        .Field("decreaseFactor", &CinematicEntry::decreaseFactor)
        .Method("ShakeCamera", &CinematicEntry::ShakeCamera);
    registry.Register<PlayLineEnabled>("PlayLineEnabled").Field("m_source", &PlayLineEnabled::m_source);
    registry.Register<ParticleWait>("ParticleWait").Field("m_time", &ParticleWait::m_time);
}

}  // namespace

namespace Corvel::Root::Installers {

void RegisterAiComponents(platform::engine::ComponentRegistry& registry) {
    using namespace SolvaneAI::Runtime;
    using namespace SolvaneAI::Runtime::Components;

    registry.Register<BehaviorTreeRunner>("BehaviorTreeRunner").Field("_tree", &BehaviorTreeRunner::_tree);
    registry.Register<AIAwakeStatus>("AIAwakeStatus").Field("_isAwake", &AIAwakeStatus::_isAwake);
    registry.Register<AIHealth>("AIHealth")
        .Field("_health", &AIHealth::_health)
        .Field("_lives", &AIHealth::_lives)
        .Field("OnDeath", &AIHealth::OnDeath)
        .Field("OnLiveLost", &AIHealth::OnLiveLost)
        .Field("OnDamage", &AIHealth::OnDamage)
        .Field("OnHPChange", &AIHealth::OnHPChange)
        .Field("healthValues", &AIHealth::healthValues);
    registry.Register<UIBossHP>("UIBossHP")
        .Field("_slider", &UIBossHP::_slider)
        .Field("_hearts", &UIBossHP::_hearts)
        .Method("SetMaxHealth", &UIBossHP::SetMaxHealth)
        .Method("SetHearts", &UIBossHP::SetHearts);
    registry.Register<AIVision>("AIVision")
        .Field("VisionRange", &AIVision::VisionRange)
        .Field("VisionAngle", &AIVision::VisionAngle)
        .Field("VisionHeight", &AIVision::VisionHeight)
        .Field("VisionLayerMask", &AIVision::VisionLayerMask)
        .Field("VisionOcclusionLayerMask", &AIVision::VisionOcclusionLayerMask)
        .Field("ScanFrequency", &AIVision::ScanFrequency);
    registry.Register<AISpatial>("AISpatial")
        .Field("_collider", &AISpatial::_collider)
        .Field("_fieldOfView", &AISpatial::_fieldOfView)
        .Field("_lineOfSightLayers", &AISpatial::_lineOfSightLayers)
        .Field("_coverLayers", &AISpatial::_coverLayers)
        .Field("Agent", &AISpatial::Agent)
        .Field("_minPlayerDistance", &AISpatial::_minPlayerDistance)
        .Field("_minObstacleHeight", &AISpatial::_minObstacleHeight)
        .Field("_updateFrequency", &AISpatial::_updateFrequency)
        .Field("_coverSensitivity", &AISpatial::_coverSensitivity);
    registry.Register<BossSpawner>("BossSpawner")
        .Field("_spawnerData", &BossSpawner::_spawnerData)
        .Method("Spawn", &BossSpawner::Spawn);
    RegisterBossComponents(registry);
}

}  // namespace Corvel::Root::Installers
