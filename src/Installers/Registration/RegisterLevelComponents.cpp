/*
 * Fills one component registry with the classes that make up a level, pairing each class with its
 * unqualified name as a string. It is a straight run of calls with no early exit, and the one
 * condition guards a class that the dungeon registration also adds. The classes come from several
 * namespaces, reached through one-letter aliases, but the namespace is not part of the registered
 * string. Two classes with the same short name would therefore ask for the same entry, even if
 * their namespaces differ.
 */
#include "Installers/Registration/RegisterLevelComponents.h"

#include "Root/CubePickupScripts/CubePickup.h"
#include "Root/CubePickupScripts/CubePickupManager.h"
#include "Root/Message/MessageManager.h"
#include "Root/Message/NPCLookAtPlayer.h"
#include "Root/Missions/MissionHandler.h"
#include "Root/Player/Core/EnemyType.h"
#include "Root/Player/Effects/EnviromentInteractions.h"
#include "Root/Player/Effects/FlickerLight.h"
#include "Root/Player/Enemies/HeadShotHelper.h"
#include "Root/Player/Hud/CrosshairHelper.h"
#include "Root/Player/Hud/DamageIndicatorHelper.h"
#include "Root/Player/Hud/FeedBackManager.h"
#include "Root/Player/Hud/InGameHUDManager.h"
#include "Root/Player/Hud/LevelLabel.h"
#include "Root/Player/Hud/LookTouchArea.h"
#include "Root/Player/Hud/MiniMapFloors.h"
#include "Root/Player/Hud/ScoreController.h"
#include "Root/Player/Hud/WeaponPopUp.h"
#include "Root/Player/Level/AlarmSpin.h"
#include "Root/Player/Level/BarrierSignController.h"
#include "Root/Player/Level/ChangeTagLayer.h"
#include "Root/Player/Level/DestroyAfterSeconds.h"
#include "Root/Player/Level/EnvironmentManager.h"
#include "Root/Player/Level/FloatUI.h"
#include "Root/Player/Level/InitLocale.h"
#include "Root/Player/Level/InteractableObjectController.h"
#include "Root/Player/Level/KeyButtonController.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Level/ObjectSpawner.h"
#include "Root/Player/Level/RotateLevels.h"
#include "Root/Player/Level/TriggerBGM.h"
#include "Root/Player/Missions/DoorMissionDispatcher.h"
#include "Root/Player/Missions/EnemyMissionDispatcher.h"
#include "Root/Player/Missions/MissionGoalVisualFeedback.h"
#include "Root/Player/Missions/MissionObjectAlarmTrigger.h"
#include "Root/Player/Missions/MissionObjectAnimationTrigger.h"
#include "Root/Player/Missions/MissionObjectButtonTrigger.h"
#include "Root/Player/Missions/MissionObjectDoorAnimationTrigger.h"
#include "Root/Player/Missions/MissionObjectHideUnhideTrigger.h"
#include "Root/Player/Missions/MissionObjectInteractablesSwarmTrigger.h"
#include "Root/Player/Missions/MissionObjectParticleTrigger.h"
#include "Root/Player/Missions/MissionObjectsManager.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "Root/Player/Missions/MissionVisualFeedback.h"
#include "Root/Player/Missions/ObjectMissionDispatcher.h"
#include "Root/Player/Pickups/AmmoPickup.h"
#include "Root/Player/Pickups/CollectiblePickup.h"
#include "Root/Player/Pickups/HealthPickup.h"
#include "Root/Player/Projectiles/MissileController.h"
#include "Root/Player/Spawning/SpawnManager.h"
#include "Root/Weather/ChangeMaterialShader.h"
#include "Root/Weather/LevelEnviromentManager.h"
#include "Root/Weather/WeatherController.h"
#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

// The aliases W, D and C are declared part-way down and hold from there to the end of the
// function. A group moved above its alias no longer compiles, and W and D are used again well
// after the groups they open.
void RegisterLevelComponents(platform::engine::ComponentRegistry& r) {
    namespace P = ZQ::Scripts::Root::Player;
    namespace M = ZQ::Scripts::Root::Missions;

    // The enemies' marker belongs to the enemy side; whichever side registers first keeps it.
    if (r.Find("EnemyType") == nullptr) r.Register<EnemyType>("EnemyType");

    // From here on nothing tests Find first, so a second call on the same registry would register
    // all of these names again, with EnemyType alone being skipped. Call this once for each
    // registry.
    r.Register<P::LevelManager>("LevelManager");
    // This is the one class taken from the Missions namespace. The other mission classes below,
    // such as MissionSceneObject, belong to Player and need the P prefix.
    r.Register<M::MissionHandler>("MissionHandler");
    r.Register<P::DamageIndicatorHelper>("DamageIndicatorHelper");
    r.Register<P::CollectiblePickup>("CollectiblePickup");
    r.Register<P::DoorMissionDispatcher>("DoorMissionDispatcher");
    r.Register<P::EnemyMissionDispatcher>("EnemyMissionDispatcher");
    r.Register<P::ObjectMissionDispatcher>("ObjectMissionDispatcher");
    r.Register<P::EnvironmentManager>("EnvironmentManager");

    r.Register<P::MissionSceneObject>("MissionSceneObject");
    r.Register<P::MissionObjectsManager>("MissionObjectsManager");
    // No include above is named after this class, so its declaration arrives through another
    // header. The same goes for FollowPlayer, ProceduralSunUtil, MessageActivator, MessageSound,
    // MaterialCounter, AnimationTriggerMissiles and SpawnPoint. Before dropping an include whose
    // name seems absent from this list, check which classes it declares.
    r.Register<P::MissionObjectActivator>("MissionObjectActivator");
    r.Register<P::MissionVisualFeedback>("MissionVisualFeedback");

    namespace W = ZQ::Scripts::Root::Weather;
    r.Register<W::WeatherController>("WeatherController");
    r.Register<W::FollowPlayer>("FollowPlayer");
    r.Register<W::ProceduralSunUtil>("ProceduralSunUtil");

    namespace D = ZQ::Scripts::Root::Message;
    r.Register<D::MessageActivator>("MessageActivator");
    r.Register<D::MessageManager>("MessageManager");
    r.Register<D::MessageSound>("MessageSound");

    // This is a different class from P::EnvironmentManager above, and its name is spelled
    // differently too. A text search for one spelling misses the other, and EnviromentInteractions
    // further down shares the spelling used here.
    r.Register<W::LevelEnviromentManager>("LevelEnviromentManager");
    r.Register<W::ChangeMaterialShader>("ChangeMaterialShader");
    // MaterialCounter sits among the weather classes but lives in the Player namespace, hence P
    // instead of W.
    r.Register<P::MaterialCounter>("MaterialCounter");

    namespace C = ZQ::Scripts::Root::CubePickupScripts;
    r.Register<C::CubePickupManager>("CubePickupManager");
    r.Register<C::CubePickup>("CubePickup");

    r.Register<P::FeedBackManager>("FeedBackManager");
    // The weapon store registers a separate WeaponPopUpView. The two strings differ, so both can
    // be present in one registry.
    r.Register<P::WeaponPopUp>("WeaponPopUp");

    r.Register<P::DestroyAfterSeconds>("DestroyAfterSeconds");
    r.Register<P::FloatUI>("FloatUI");
    r.Register<P::ObjectSpawner>("ObjectSpawner");
    r.Register<P::RotateLevels>("RotateLevels");
    r.Register<P::AlarmSpin>("AlarmSpin");
    r.Register<P::BarrierSignController>("BarrierSignController");
    r.Register<P::ChangeTagLayer>("ChangeTagLayer");
    r.Register<P::TriggerBGM>("TriggerBGM");
    r.Register<P::KeyButtonController>("KeyButtonController");

    r.Register<P::FlickerLight>("FlickerLight");
    r.Register<P::MiniMapFloors>("MiniMapFloors");

    r.Register<P::InitLocale>("InitLocale");
    r.Register<P::LevelLabel>("LevelLabel");

    r.Register<P::MissionObjectButtonTrigger>("MissionObjectButtonTrigger");
    r.Register<P::MissionObjectAlarmTrigger>("MissionObjectAlarmTrigger");
    r.Register<P::MissionObjectDoorAnimationTrigger>("MissionObjectDoorAnimationTrigger");
    r.Register<P::MissionObjectHideUnhideTrigger>("MissionObjectHideUnhideTrigger");
    r.Register<P::MissionObjectParticleTrigger>("MissionObjectParticleTrigger");
    r.Register<P::MissionObjectInteractablesSwarmTrigger>("MissionObjectInteractablesSwarmTrigger");
    r.Register<P::InteractableObjectController>("InteractableObjectController");
    // MissionObjectDoorAnimationTrigger above is a class of its own, as are TriggerAnimation and
    // ActivateAnimation on the dungeon side. Each has its own string, so adding one does not cover
    // the others.
    r.Register<P::MissionObjectAnimationTrigger>("MissionObjectAnimationTrigger");
    r.Register<P::MissileController>("MissileController");
    r.Register<P::AnimationTriggerMissiles>("AnimationTriggerMissiles");

    r.Register<P::SpawnPoint>("SpawnPoint");
    r.Register<P::SpawnManager>("SpawnManager");
    r.Register<P::InGameHUDManager>("InGameHUDManager");
    r.Register<P::LookTouchArea>("LookTouchArea");
    r.Register<P::ScoreController>("ScoreController");
    r.Register<P::AmmoPickup>("AmmoPickup");
    r.Register<P::HealthPickup>("HealthPickup");
    r.Register<P::MissionGoalVisualFeedback>("MissionGoalVisualFeedback");

    r.Register<P::CrosshairHelper>("CrosshairHelper");
    // The enemy side registers HeadShotEnemyHelper, which is another class under another string,
    // so no Find test is needed as it is for EnemyType.
    r.Register<P::HeadShotHelper>("HeadShotHelper");
    r.Register<P::EnviromentInteractions>("EnviromentInteractions");
    // This class belongs to the Message namespace, so it depends on the D alias declared much
    // earlier in the function.
    r.Register<D::NPCLookAtPlayer>("NPCLookAtPlayer");
}

}  // namespace Corvel::Root::Installers
