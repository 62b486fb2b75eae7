#include "Installers/Registration/RegisterDungeonComponents.h"

#include "Installers/Registration/LevelFieldCodecs.h"
#include "Root/DebugTools/DummyTargetController.h"
#include "Root/DungeonStuff/ActivateAnimation.h"
#include "Root/DungeonStuff/BGMManager.h"
#include "Root/DungeonStuff/BossAwake.h"
#include "Root/DungeonStuff/BossController.h"
#include "Root/DungeonStuff/BossPathController.h"
#include "Root/DungeonStuff/BossPathNode.h"
#include "Root/DungeonStuff/DebrisController.h"
#include "Root/DungeonStuff/DungeonButton.h"
#include "Root/DungeonStuff/MiniSpawner.h"
#include "Root/DungeonStuff/PortalTrigger.h"
#include "Root/DungeonStuff/SentryGunController.h"
#include "Root/DungeonStuff/TriggerAnimation.h"
#include "Root/DungeonStuff/TriggerSecretCotnroller.h"
#include "Root/Player/Core/EnemyType.h"
#include "Root/Player/Enemies/EnemyBehaviorManager.h"
#include "Root/Player/Enemies/EnemyDeathCount.h"
#include "Root/Player/Enemies/EnemyDeathCountGen.h"
#include "Root/Player/Enemies/EnemyGrenadeController.h"
#include "Root/Player/Enemies/EnemyMeleeEvents.h"
#include "Root/Player/Enemies/EnemyMuzzleFlash.h"
#include "Root/Player/Enemies/EnemyTakeDamage.h"
#include "Root/Player/Enemies/HeadShotEnemyHelper.h"
#include "Root/Player/Level/FaceUp.h"
#include "Root/Player/Projectiles/ShotgunBulletController.h"
#include "Root/Player/Projectiles/ShotgunPelletControler.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"
#include "platform/engine/ComponentFields.h"

template <>
struct platform::engine::FieldCodec<ZQ::Scripts::Root::Player::EnemyDefeatedData> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::EnemyDefeatedData>& f) {
        using D = ZQ::Scripts::Root::Player::EnemyDefeatedData;
        f.Field("headshot", &D::headshot).Field("initHealth", &D::initHealth);
    }
};

namespace Corvel::Root::Installers {

namespace {

void RegisterEnemyGlue(platform::engine::ComponentRegistry& r) {
    using ZQ::Scripts::Root::Player::EnemyDeathCountGen;
    using ZQ::Scripts::Root::Player::EnemyTakeDamage;
    r.Register<EnemyTakeDamage>("EnemyTakeDamage")
        .Field("_renderer", &EnemyTakeDamage::_renderer)
        .Field("awarenessRadius", &EnemyTakeDamage::awarenessRadius)
        .Field("playerTransform", &EnemyTakeDamage::playerTransform)
        .Field("headShotCollider", &EnemyTakeDamage::headShotCollider)
        .Field("damageAmount", &EnemyTakeDamage::damageAmount)
        .Field("enemyDefeatedData", &EnemyTakeDamage::enemyDefeatedData)
        .Method("AwareOtherEnemies", &EnemyTakeDamage::AwareOtherEnemies);
    r.Register<EnemyDeathCount>("EnemyDeathCount")
        .Field("_renderer", &EnemyDeathCount::_renderer)
        .Field("neck", &EnemyDeathCount::neck)
        .Field("weapon", &EnemyDeathCount::weapon)
        .Field("DeathTrigger", &EnemyDeathCount::_deathTrigger)
        .Method("CountDeath", &EnemyDeathCount::CountDeath);
    r.Register<EnemyDeathCountGen>("EnemyDeathCountGen")
        .Field("_renderer", &EnemyDeathCountGen::_renderer)
        .Field("_cubesSpawned", &EnemyDeathCountGen::_cubesSpawned)
        .Method("CountDeath", &EnemyDeathCountGen::CountDeath);
    r.Register<HeadShotEnemyHelper>("HeadShotEnemyHelper");
    r.Register<EnemyBehaviorManager>("EnemyBehaviorManager")
        .Field("timeToComeBack", &EnemyBehaviorManager::timeToComeBack)
        .Field("target", &EnemyBehaviorManager::target)
        .Field("behavior", &EnemyBehaviorManager::behavior)
        .Method("TriggerBehavior", &EnemyBehaviorManager::TriggerBehavior);
    if (r.Find("EnemyType") == nullptr) r.Register<EnemyType>("EnemyType");
    r.Register<FaceUp>("FaceUp");
    r.Register<DummyTargetController>("DummyTargetController").Method("OnHit", &DummyTargetController::OnHit);
}

void RegisterEnemyWeapons(platform::engine::ComponentRegistry& r) {
    using ZQ::Scripts::Root::Player::EnemyGrenadeController;
    r.Register<ShotgunBulletController>("ShotgunBulletController")
        .Field("pelletCount", &ShotgunBulletController::pelletCount)
        .Field("spreadAngleMin", &ShotgunBulletController::spreadAngleMin)
        .Field("spreadAngleMax", &ShotgunBulletController::spreadAngleMax)
        .Field("spreadAngle", &ShotgunBulletController::spreadAngle)
        .Field("pelletSpeed", &ShotgunBulletController::pelletSpeed)
        .Field("pellet", &ShotgunBulletController::pellet)
        .Field("pelletDamageMin", &ShotgunBulletController::pelletDamageMin)
        .Field("pelletDamageMax", &ShotgunBulletController::pelletDamageMax)
        .Field("pelletDamage", &ShotgunBulletController::pelletDamage);
    r.Register<ShotgunPelletControler>("ShotgunPelletControler")
        .Field("damage", &ShotgunPelletControler::damage)
        .Field("timeToDestroy", &ShotgunPelletControler::timeToDestroy);
    r.Register<EnemyGrenadeController>("EnemyGrenadeController")
        .Field("_boxCollider", &EnemyGrenadeController::_boxCollider)
        .Field("_rigidbody", &EnemyGrenadeController::_rigidbody)
        .Field("_explosionFx", &EnemyGrenadeController::_explosionFx)
        .Field("force", &EnemyGrenadeController::force);
    r.Register<EnemyMuzzleFlash>("EnemyMuzzleFlash")
        .Field("_MuzzleFlashRenderer", &EnemyMuzzleFlash::_MuzzleFlashRenderer)
        .Method("Flash", &EnemyMuzzleFlash::Flash);
    r.Register<EnemyMeleeEvents>("EnemyMeleeEvents")
        .Field("damage", &EnemyMeleeEvents::damage)
        .Field("trailEffect", &EnemyMeleeEvents::trailEffect)
        .Field("minDistance", &EnemyMeleeEvents::minDistance);
}

void RegisterDungeon(platform::engine::ComponentRegistry& r) {
    namespace D = ZQ::Scripts::Root::DungeonStuff;
    r.Register<D::BossController>("BossController")
        .Field("spawnObjectData", &D::BossController::spawnObjectData)
        .Field("bossHealth", &D::BossController::bossHealth)
        .Field("attackRange", &D::BossController::attackRange)
        .Field("tacticalRange", &D::BossController::tacticalRange)
        .Field("updateStatusTime", &D::BossController::updateStatusTime)
        .Field("punchDamage", &D::BossController::punchDamage)
        .Field("tacticalSpeed", &D::BossController::tacticalSpeed)
        .Field("attackSpeed", &D::BossController::attackSpeed)
        .Field("idleSpeed", &D::BossController::idleSpeed)
        .Field("attackStopDistance", &D::BossController::attackStopDistance)
        .Field("idleStopDistance", &D::BossController::idleStopDistance)
        .Field("damageCooldown", &D::BossController::damageCooldown)
        .Field("playerLayer", &D::BossController::playerLayer)
        .Field("fieldOfViewAngle", &D::BossController::fieldOfViewAngle)
        .Field("isActive", &D::BossController::isActive)
        .Field("handleColors", &D::BossController::handleColors)
        .Field("useFilledArea", &D::BossController::useFilledArea)
        .Field("noImpactParticles", &D::BossController::noImpactParticles)
        .Field("pathController", &D::BossController::pathController)
        .Method("TakeDamage", &D::BossController::TakeDamage);
    r.Register<D::BossPathController>("BossPathController");
    r.Register<D::BossPathNode>("BossPathNode");
    r.Register<D::SentryGunController>("SentryGunController")
        .Field("sightRange", &D::SentryGunController::sightRange)
        .Field("fireRate", &D::SentryGunController::fireRate)
        .Field("castOffset", &D::SentryGunController::castOffset)
        .Field("boxSize", &D::SentryGunController::boxSize)
        .Field("MuzzleFlashes", &D::SentryGunController::MuzzleFlashes);
    r.Register<D::PortalTrigger>("PortalTrigger")
        .Field("portalRoot", &D::PortalTrigger::portalRoot)
        .Field("portalRootActive", &D::PortalTrigger::portalRootActive)
        .Field("portalRootDisabled", &D::PortalTrigger::portalRootDisabled)
        .Field("portals", &D::PortalTrigger::portals)
        .Field("portalsNewPosition", &D::PortalTrigger::portalsNewPosition)
        .Field("timeToMove", &D::PortalTrigger::timeToMove)
        .Method("ActivateFirstPortal", &D::PortalTrigger::ActivateFirstPortal);
    r.Register<D::DungeonButton>("DungeonButton")
        .Field("isPressed", &D::DungeonButton::isPressed)
        .Field("colors", &D::DungeonButton::colors)
        .Field("timeToFlicker", &D::DungeonButton::timeToFlicker)
        .Field("useDoorDispatcher", &D::DungeonButton::useDoorDispatcher);
    r.Register<D::DebrisController>("DebrisController")
        .Field("lifeTime", &D::DebrisController::lifeTime)
        .Field("isFirstTime", &D::DebrisController::isFirstTime)
        .Method("SetLife", &D::DebrisController::SetLife);
    r.Register<D::MiniSpawner>("MiniSpawner")
        .Field("objectToSpawm", &D::MiniSpawner::objectToSpawm)
        .Field("timeToSpawn", &D::MiniSpawner::timeToSpawn);
    r.Register<D::TriggerAnimation>("TriggerAnimation")
        .Field("objectToShow", &D::TriggerAnimation::objectToShow)
        .Field("vCam", &D::TriggerAnimation::vCam)
        .Field("cameraBrain", &D::TriggerAnimation::cameraBrain)
        .Field("triggerCollider", &D::TriggerAnimation::triggerCollider);
    r.Register<D::ActivateAnimation>("ActivateAnimation")
        .Field("objectToAnimate", &D::ActivateAnimation::objectToAnimate)
        .Field("isPressed", &D::ActivateAnimation::isPressed);
    r.Register<D::TriggerSecretCotnroller>("TriggerSecretCotnroller")
        .Field("_secretBoss", &D::TriggerSecretCotnroller::_secretBoss)
        .Field("_secretKey", &D::TriggerSecretCotnroller::_secretKey)
        .Field("_text", &D::TriggerSecretCotnroller::_text)
        .Field("_solidCollider", &D::TriggerSecretCotnroller::_solidCollider);
    r.Register<D::BGMManager>("BGMManager").Method("PlayBGM", &D::BGMManager::PlayBGM);
}

}  // namespace

void RegisterDungeonComponents(platform::engine::ComponentRegistry& registry) {
    RegisterEnemyGlue(registry);
    RegisterEnemyWeapons(registry);
    RegisterDungeon(registry);
}

void RegisterDungeonStateBehaviours(platform::animation::StateMachineBehaviourRegistry& registry) {
    registry.Register<ZQ::Scripts::Root::DungeonStuff::BossAwake>("BossAwake");
}

}  // namespace Corvel::Root::Installers
