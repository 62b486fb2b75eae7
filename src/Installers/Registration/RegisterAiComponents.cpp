/*
 * Registers the components of the AI characters and boss fights under the names that scenes and
 * prefabs use. RegisterAiComponents adds the general AI types first and then calls a local helper
 * for the boss types, passing on the same registry. The split only groups the list: a type
 * registered in either function ends up in the same place. RegisterGameTypes makes the single call
 * that covers both.
 */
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
#include "platform/engine/ComponentFields.h"

namespace {

// Stands in an unnamed namespace at global scope, so the names below are looked up from there and
// through the two using directives, not through Corvel::Root first. Register is a template over
// the component class, so each new line also needs the header that defines the class.
void RegisterBossComponents(platform::engine::ComponentRegistry& registry) {
    using namespace SolvaneAI::Runtime::Components;
    using namespace SolvaneAI::Runtime::Components::WakeUpActions;

    registry.Register<BossManager>("BossManager");
    registry.Register<WakeUpByEnemyCount>("WakeUpByEnemyCount");
    registry.Register<PlayWakeUpAnimation>("PlayWakeUpAnimation");
    registry.Register<ShowTextAction>("ShowTextAction");
    registry.Register<SaturationChangeAction>("SaturationChangeAction");
    // The string repeats the class's spelling letter for letter, "Enviroment" included. Content
    // has to carry exactly this form, so changing the spelling here alone would part the class
    // from the scenes that name it.
    registry.Register<ChangeEnviromentAction>("ChangeEnviromentAction");
    registry.Register<SetDestination>("SetDestination");
    registry.Register<ShowHealthAction>("ShowHealthAction");
    registry.Register<AllowDetectionTrigger>("AllowDetectionTrigger");
    // Registered with the boss types although its header sits beside AIHealth and AIVision, which
    // the function below registers. Look in both lists before adding a type that seems to be
    // absent.
    registry.Register<AIWeaponHandler>("AIWeaponHandler");

    // BossFight::BossSystem and BossSystem are two different namespaces, and both occur in this
    // function. The prefix cannot be worked out from the include path: PoolDMG and TriggerDMG both
    // come from the Hazards folder, yet the first is in BossFight::BossSystem::Tools and the
    // second in BossSystem::Tools.
    registry.Register<BossFight::BossSystem::Bosses::ConstructOfJustice>("ConstructOfJustice");
    registry.Register<BossFight::BossSystem::Bosses::TheCommander>("TheCommander");
    registry.Register<BossSystem::Tools::RangeChecker>("RangeChecker");

    registry.Register<MarkManager>("MarkManager");
    registry.Register<BossSystem::BossMechanics::BombDrop>("BombDrop");
    registry.Register<BossSystem::BossMechanics::SpinFire>("SpinFire");
    registry.Register<BossSystem::BossMechanics::MoveSphere>("MoveSphere");
    registry.Register<DiveBomb>("DiveBomb");
    registry.Register<CutSceneMechanic>("CutSceneMechanic");
    // The namespace is Bosses::States although the header lies in the BossMechanics folder, next
    // to those of BombDrop and SpinFire. The registered name shows neither, so content is not
    // affected by where the class lives.
    registry.Register<BossSystem::Bosses::States::SpawnEnemies>("SpawnEnemies");
    registry.Register<NotifyBossOfAddDeath>("NotifyBossOfAddDeath");
    registry.Register<ResetMechanicTimer>("ResetMechanicTimer");
    registry.Register<TeleportMechanic>("TeleportMechanic");

    registry.Register<DamagePlayerOnEnter>("DamagePlayerOnEnter");
    registry.Register<BossFight::BossSystem::Tools::PoolDMG>("PoolDMG");
    registry.Register<BossSystem::Tools::TriggerDMG>("TriggerDMG");
    registry.Register<BossFight::BossSystem::Tools::ExplosionScript>("ExplosionScript");
    registry.Register<BossAnimationListener>("BossAnimationListener");
    registry.Register<BossSystem::Tools::ListenAnimationEvent>("ListenAnimationEvent");
    registry.Register<CinematicEntry>("CinematicEntry");
    registry.Register<PlayLineEnabled>("PlayLineEnabled");
    registry.Register<ParticleWait>("ParticleWait");
}

}  // namespace

namespace Corvel::Root::Installers {

// Called once for a world through RegisterGameTypes, after the platform, player and level
// components and before the dungeon ones. It only adds entries to the registry it is given and
// creates no component.
void RegisterAiComponents(platform::engine::ComponentRegistry& registry) {
    using namespace SolvaneAI::Runtime;
    using namespace SolvaneAI::Runtime::Components;

    registry.Register<BehaviorTreeRunner>("BehaviorTreeRunner");
    registry.Register<AIAwakeStatus>("AIAwakeStatus");
    registry.Register<AIHealth>("AIHealth");
    registry.Register<UIBossHP>("UIBossHP");
    registry.Register<AIVision>("AIVision");
    registry.Register<AISpatial>("AISpatial");
    registry.Register<BossSpawner>("BossSpawner");
    // The helper is local to this source file and this is its only call, so without this line none
    // of the boss types above would be registered, while the code would still compile.
    RegisterBossComponents(registry);
}

}  // namespace Corvel::Root::Installers
