/*
 * Pairs classes with string names in two engine registries, one for scene components and one for
 * animator state behaviours. The component function passes a single registry through three
 * file-local helpers in turn, while the behaviour function is a separate entry with its own
 * registry, so a caller has to run both to cover the dungeon boss. No state is kept here; the
 * results live in the registry that was passed in. Each string repeats the class's unqualified
 * name letter for letter, a match the compiler does not check.
 */
#include "Installers/Registration/RegisterDungeonComponents.h"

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

namespace Corvel::Root::Installers {

namespace {

// Two classes are brought in by using-declarations; the other short names have to be visible from
// Corvel::Root::Installers or a namespace around it.
void RegisterEnemyGlue(platform::engine::ComponentRegistry& r) {
    using ZQ::Scripts::Root::Player::EnemyDeathCountGen;
    using ZQ::Scripts::Root::Player::EnemyTakeDamage;
    r.Register<EnemyTakeDamage>("EnemyTakeDamage");
    r.Register<EnemyDeathCount>("EnemyDeathCount");
    r.Register<EnemyDeathCountGen>("EnemyDeathCountGen");
    r.Register<HeadShotEnemyHelper>("HeadShotEnemyHelper");
    r.Register<EnemyBehaviorManager>("EnemyBehaviorManager");
    // RegisterLevelComponents registers this same class behind the same test. If it has already
    // run on this registry, Find returns non-null and this line does nothing; if this runs first,
    // the level side skips instead. Without the test, running second would register the name
    // again.
    if (r.Find("EnemyType") == nullptr) r.Register<EnemyType>("EnemyType");
    r.Register<FaceUp>("FaceUp");
    r.Register<DummyTargetController>("DummyTargetController");
}

void RegisterEnemyWeapons(platform::engine::ComponentRegistry& r) {
    using ZQ::Scripts::Root::Player::EnemyGrenadeController;
    r.Register<ShotgunBulletController>("ShotgunBulletController");
    r.Register<ShotgunPelletControler>("ShotgunPelletControler");
    r.Register<EnemyGrenadeController>("EnemyGrenadeController");
    r.Register<EnemyMuzzleFlash>("EnemyMuzzleFlash");
    r.Register<EnemyMeleeEvents>("EnemyMeleeEvents");
}

// D stands for DungeonStuff here but for Message in RegisterLevelComponents, so a line moved
// between the two needs its prefix changed.
void RegisterDungeon(platform::engine::ComponentRegistry& r) {
    namespace D = ZQ::Scripts::Root::DungeonStuff;
    r.Register<D::BossController>("BossController");
    r.Register<D::BossPathController>("BossPathController");
    r.Register<D::BossPathNode>("BossPathNode");
    r.Register<D::SentryGunController>("SentryGunController");
    r.Register<D::PortalTrigger>("PortalTrigger");
    r.Register<D::DungeonButton>("DungeonButton");
    r.Register<D::DebrisController>("DebrisController");
    r.Register<D::MiniSpawner>("MiniSpawner");
    r.Register<D::TriggerAnimation>("TriggerAnimation");
    r.Register<D::ActivateAnimation>("ActivateAnimation");
    // The string follows the class's own spelling. Renaming the class does not alter it, so the
    // two have to be edited together.
    r.Register<D::TriggerSecretCotnroller>("TriggerSecretCotnroller");
    r.Register<D::BGMManager>("BGMManager");
}

}  // namespace

void RegisterDungeonComponents(platform::engine::ComponentRegistry& registry) {
    RegisterEnemyGlue(registry);
    RegisterEnemyWeapons(registry);
    RegisterDungeon(registry);
}

// State behaviours have their own registry type, so BossAwake cannot simply join the component
// list above.
void RegisterDungeonStateBehaviours(platform::animation::StateMachineBehaviourRegistry& registry) {
    registry.Register<ZQ::Scripts::Root::DungeonStuff::BossAwake>("BossAwake");
}

}  // namespace Corvel::Root::Installers
