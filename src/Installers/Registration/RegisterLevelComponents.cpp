#include "Installers/Registration/RegisterLevelComponents.h"

#include <exception>

#include "App/SystemUtilities/DataAsset.h"
#include "Installers/Registration/LevelFieldCodecs.h"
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
#include "platform/engine/AssetSystem.h"
#include "platform/engine/World.h"
#include "platform/json/EngineJson.h"
#include "platform/render/RenderFieldCodecs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform::engine {

using MissionObjectPtr = std::shared_ptr<Corvel::App::Services::MissionSystem::MissionObject>;

void FieldCodec<MissionObjectPtr>::Read(const Json& j, MissionObjectPtr& out, FieldReadContext& ctx) {
    using Corvel::App::Services::MissionSystem::MissionObject;
    if (j.is_null()) {
        out = nullptr;
    } else if (j.is_string()) {
        auto asset = ctx.GetWorld().Assets().LoadAssetNow<Corvel::SystemUtilities::DataAsset<MissionObject>>(
            j.get<std::string>());
        if (!asset) ctx.Fail("no mission object at \"" + j.get<std::string>() + "\"");
        out = Corvel::SystemUtilities::DataOf(asset);
    } else if (j.is_object()) {
        try {
            out = std::make_shared<MissionObject>(platform::json::EngineJson::Read<MissionObject>(j.dump()));
        } catch (const std::exception& error) {
            ctx.Fail(std::string("not a mission object: ") + error.what());
        }
    } else {
        ctx.Fail("a mission object is an address or an object");
    }
}

void FieldCodec<MissionObjectPtr>::Write(const MissionObjectPtr& v, Json& out, FieldWriteContext&) {
    out = v ? Json::parse(platform::json::EngineJson::Write(*v)) : Json();
}

void FieldCodec<std::shared_ptr<AudioClipAsset>>::Read(const Json& j, std::shared_ptr<AudioClipAsset>& out,
                                                       FieldReadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.Fail("a sound clip is an asset address");
    out = ctx.GetWorld().Assets().LoadAssetNow<AudioClipAsset>(j.get<std::string>());
    if (!out) ctx.Fail("no sound clip at \"" + j.get<std::string>() + "\"");
}

void FieldCodec<std::shared_ptr<AudioClipAsset>>::Write(const std::shared_ptr<AudioClipAsset>& v, Json& out,
                                                        FieldWriteContext&) {
    out = v ? Json(v->Address()) : Json();
}

}  // namespace platform::engine

namespace Corvel::Root::Installers {

namespace {

// The fields every member of the mission trigger family has.
template <typename T>
platform::engine::ComponentTypeBuilder<T> RegisterTrigger(platform::engine::ComponentRegistry& r,
                                                          std::string name) {
    using B = ZQ::Scripts::Root::Player::MissionTriggerBase;
    auto builder = r.Register<T>(std::move(name));
    builder.Field("isUsingCameraEvent", &B::isUsingCameraEvent)
        .Field("deactivateFlag", &B::deactivateFlag)
        .Field("virtualCamera", &B::virtualCamera)
        .Field("virtualCameras", &B::virtualCameras)
        .Field("cameraInBlendTime", &B::cameraInBlendTime)
        .Field("cameraOutBlendTime", &B::cameraOutBlendTime)
        .Field("timeToWaitForAction", &B::timeToWaitForAction)
        .Field("timeForCameraEvent", &B::timeForCameraEvent)
        .Field("normalBlendTime", &B::normalBlendTime)
        .Field("eventAudioFX", &B::eventAudioFX)
        .Field("useExtraTrigger", &B::useExtraTrigger)
        .Field("deactivateTrigger", &B::deactivateTrigger)
        .Field("missionSceneObject", &B::missionSceneObject)
        .Method("StartEvent", &B::StartEvent)
        .Method("StartDeactivateEvent", &B::StartDeactivateEvent);
    return builder;
}

}  // namespace

void RegisterLevelComponents(platform::engine::ComponentRegistry& r) {
    namespace P = ZQ::Scripts::Root::Player;
    namespace M = ZQ::Scripts::Root::Missions;

    // The enemies' marker belongs to the enemy side; whichever side registers first keeps it.
    if (r.Find("EnemyType") == nullptr) r.Register<EnemyType>("EnemyType");

    r.Register<P::LevelManager>("LevelManager")
        .Field("isUsingMissionManager", &P::LevelManager::isUsingMissionManager)
        .Field("enemiesRoot", &P::LevelManager::enemiesRoot)
        .Field("weaponPickupsRoot", &P::LevelManager::weaponPickupsRoot)
        .Field("ammoPickupsRoot", &P::LevelManager::ammoPickupsRoot)
        .Field("healthPickupsRoot", &P::LevelManager::healthPickupsRoot)
        .Field("powerUpsRoot", &P::LevelManager::powerUpsRoot)
        .Field("collectiblesRoot", &P::LevelManager::collectiblesRoot)
        .Field("throwablesRoot", &P::LevelManager::throwablesRoot)
        .Field("obstaclesRoot", &P::LevelManager::obstaclesRoot)
        .Field("keysRoot", &P::LevelManager::keysRoot)
        .Field("damageIndicatorHelperTemplate", &P::LevelManager::damageIndicatorHelperTemplate)
        .Field("_enemyKilledEvent", &P::LevelManager::_enemyKilledEvent)
        .Field("playerDeadMultiplier", &P::LevelManager::playerDeadMultiplier)
        .Field("collectiblesXPerType", &P::LevelManager::collectiblesXPerType)
        .Field("collectiblesGathered", &P::LevelManager::collectiblesGathered)
        .Field("enemyDownEvent", &P::LevelManager::enemyDownEvent)
        .Field("enemyDefeatedEvent", &P::LevelManager::enemyDefeatedEvent)
        .Field("activateObjectByIDEvent", &P::LevelManager::activateObjectByIDEvent)
        .Field("deactivateObjectByIDEvent", &P::LevelManager::deactivateObjectByIDEvent)
        .Method("OneEnemyDown", &P::LevelManager::OneEnemyDown)
        .Method("GetCollectiblesOnLevel", &P::LevelManager::GetCollectiblesOnLevel)
        .Method("KillAllEnemiesOnLevel", &P::LevelManager::KillAllEnemiesOnLevel);

    r.Register<M::MissionHandler>("MissionHandler")
        .Field("_missionID", &M::MissionHandler::_missionID)
        .Field("_useInLevelData", &M::MissionHandler::_useInLevelData)
        .Field("_allowKillSpawnOnMultiMission", &M::MissionHandler::_allowKillSpawnOnMultiMission)
        .Field("_tableLocalizeName", &M::MissionHandler::_tableLocalizeName)
        .Field("_missionObjects", &M::MissionHandler::_missionObjects)
        .Method("SaveProgress", &M::MissionHandler::SaveProgress)
        .Method("ResetMission", &M::MissionHandler::ResetMission);

    r.Register<P::DamageIndicatorHelper>("DamageIndicatorHelper")
        .Field("target", &P::DamageIndicatorHelper::target)
        .Field("isHelperActive", &P::DamageIndicatorHelper::isHelperActive)
        .Field("offset", &P::DamageIndicatorHelper::offset)
        .Field("timeToUpdate", &P::DamageIndicatorHelper::timeToUpdate);

    r.Register<P::CollectiblePickup>("CollectiblePickup")
        .Field("collectibleXP", &P::CollectiblePickup::collectibleXP)
        .Field("collectibleType", &P::CollectiblePickup::collectibleType)
        .Field("isFreeCollectible", &P::CollectiblePickup::isFreeCollectible)
        .Method("SetType", &P::CollectiblePickup::SetType);

    r.Register<P::DoorMissionDispatcher>("DoorMissionDispatcher")
        .Field("doorID", &P::DoorMissionDispatcher::doorID)
        .Field("_animator", &P::DoorMissionDispatcher::_animator)
        .Field("_boxCollider", &P::DoorMissionDispatcher::_boxCollider)
        .Method("SetAction", &P::DoorMissionDispatcher::SetAction)
        .Method("SetManualAction", &P::DoorMissionDispatcher::SetManualAction);
    r.Register<P::EnemyMissionDispatcher>("EnemyMissionDispatcher")
        .Field("spawnObjectData", &P::EnemyMissionDispatcher::spawnObjectData)
        .Method("SendEnemyKilledSignal", &P::EnemyMissionDispatcher::SendEnemyKilledSignal)
        .Method("InitializeEnemy", &P::EnemyMissionDispatcher::InitializeEnemy);
    r.Register<P::ObjectMissionDispatcher>("ObjectMissionDispatcher")
        .Field("spawnObjectData", &P::ObjectMissionDispatcher::spawnObjectData)
        .Method("SendObjectCollectedSignal", &P::ObjectMissionDispatcher::SendObjectCollectedSignal);
    r.Register<P::EnvironmentManager>("EnvironmentManager")
        .Field("_audioSource", &P::EnvironmentManager::_audioSource)
        .Field("audioFXs", &P::EnvironmentManager::audioFXs)
        .Field("audioBGMs", &P::EnvironmentManager::audioBGMs)
        .Method("PlayBGM", &P::EnvironmentManager::PlayBGM)
        .Method("StopBGM", &P::EnvironmentManager::StopBGM);

    r.Register<P::MissionSceneObject>("MissionSceneObject")
        .Field("objectInfo", &P::MissionSceneObject::objectInfo)
        .Field("missionObjectHandler", &P::MissionSceneObject::missionObjectHandler)
        .Field("setChildrens", &P::MissionSceneObject::setChildrens)
        .Field("activateIfMissionPreviuslyCompleted",
               &P::MissionSceneObject::activateIfMissionPreviuslyCompleted)
        .Field("mission", &P::MissionSceneObject::mission)
        .Method("ActivateObject", &P::MissionSceneObject::ActivateObject)
        .Method("DeactivateObject", &P::MissionSceneObject::DeactivateObject);
    r.Register<P::MissionObjectsManager>("MissionObjectsManager")
        .Method("ActivateObject", &P::MissionObjectsManager::ActivateObject)
        .Method("DeactivateObject", &P::MissionObjectsManager::DeactivateObject)
        .Method("GetMissionObjectsOnScene", &P::MissionObjectsManager::GetMissionObjectsOnScene);
    r.Register<P::MissionObjectActivator>("MissionObjectActivator")
        .Field("ObjectToActivateID", &P::MissionObjectActivator::ObjectToActivateID);

    r.Register<P::MissionVisualFeedback>("MissionVisualFeedback")
        .Field("missionStateText", &P::MissionVisualFeedback::missionStateText)
        .Field("missionStepText", &P::MissionVisualFeedback::missionStepText)
        .Field("missionStepAloneText", &P::MissionVisualFeedback::missionStepAloneText)
        .Field("missionCompletedText", &P::MissionVisualFeedback::missionCompletedText)
        .Field("weaponPopUp", &P::MissionVisualFeedback::weaponPopUp)
        .Field("missionKeyImage", &P::MissionVisualFeedback::missionKeyImage)
        .Field("timeToDisplay", &P::MissionVisualFeedback::timeToDisplay)
        .Method("ShowCurrentMission", &P::MissionVisualFeedback::ShowCurrentMission);

    namespace W = ZQ::Scripts::Root::Weather;
    r.Register<W::WeatherController>("WeatherController")
        .Field("_setWeatherAtStart", &W::WeatherController::_setWeatherAtStart)
        .Field("_skyDome", &W::WeatherController::_skyDome)
        .Field("_moon", &W::WeatherController::_moon)
        .Field("_sun", &W::WeatherController::_sun)
        .Field("_stars", &W::WeatherController::_stars)
        .Field("_day", &W::WeatherController::_day)
        .Field("_night", &W::WeatherController::_night)
        .Field("_sunset", &W::WeatherController::_sunset)
        .Field("_rain", &W::WeatherController::_rain)
        .Field("_snow", &W::WeatherController::_snow)
        .Field("_sandstorm", &W::WeatherController::_sandstorm)
        .Field("_blizzard", &W::WeatherController::_blizzard)
        .Field("_audioSource", &W::WeatherController::_audioSource)
        .Field("_skyDomeDefaultOffset", &W::WeatherController::_skyDomeDefaultOffset);
    r.Register<W::FollowPlayer>("FollowPlayer").Field("_offset", &W::FollowPlayer::_offset);
    r.Register<W::ProceduralSunUtil>("ProceduralSunUtil");

    namespace D = ZQ::Scripts::Root::Message;
    r.Register<D::MessageActivator>("MessageActivator")
        .Field("_messageID", &D::MessageActivator::_messageID)
        .Field("_message", &D::MessageActivator::_message)
        .Field("_npcName", &D::MessageActivator::_npcName)
        .Field("AnimatorChar", &D::MessageActivator::AnimatorChar)
        .Field("actvateMission", &D::MessageActivator::actvateMission);
    r.Register<D::MessageManager>("MessageManager")
        .Field("_messageUI", &D::MessageManager::_messageUI)
        .Field("_messageText", &D::MessageManager::_messageText)
        .Field("_messageTitle", &D::MessageManager::_messageTitle);
    r.Register<D::MessageSound>("MessageSound")
        .Field("_punctuations", &D::MessageSound::_punctuations)
        .Field("_voices", &D::MessageSound::_voices)
        .Field("_tmpAnimated", &D::MessageSound::_tmpAnimated);

    r.Register<W::LevelEnviromentManager>("LevelEnviromentManager")
        .Field("sky", &W::LevelEnviromentManager::sky)
        .Field("timeToChange", &W::LevelEnviromentManager::timeToChange)
        .Field("switchSunColor", &W::LevelEnviromentManager::switchSunColor)
        .Field("switchSunRotation", &W::LevelEnviromentManager::switchSunRotation)
        .Field("switchTimeOfDay", &W::LevelEnviromentManager::switchTimeOfDay)
        .Method("ChangeMood", &W::LevelEnviromentManager::ChangeMood);
    r.Register<W::ChangeMaterialShader>("ChangeMaterialShader")
        .Field("shaderName1", &W::ChangeMaterialShader::shaderName1)
        .Field("shaderName2", &W::ChangeMaterialShader::shaderName2)
        .Method("ChangeMaterials", &W::ChangeMaterialShader::ChangeMaterials);
    r.Register<P::MaterialCounter>("MaterialCounter");

    namespace C = ZQ::Scripts::Root::CubePickupScripts;
    r.Register<C::CubePickupManager>("CubePickupManager")
        .Field("CubesCollectEvent", &C::CubePickupManager::CubesCollectEvent)
        .Field("poolTransform", &C::CubePickupManager::poolTransform)
        .Field("CubeTemplate", &C::CubePickupManager::CubeTemplate)
        .Method("PlaySound", &C::CubePickupManager::PlaySound);
    r.Register<C::CubePickup>("CubePickup")
        .Field("grabDistance", &C::CubePickup::grabDistance)
        .Field("pickUpDistance", &C::CubePickup::pickUpDistance)
        .Field("flySpeed", &C::CubePickup::flySpeed)
        .Field("forwardSpeed", &C::CubePickup::forwardSpeed)
        .Field("m_UpForce", &C::CubePickup::m_UpForce)
        .Field("m_OutwardForce", &C::CubePickup::m_OutwardForce);

    r.Register<P::FeedBackManager>("FeedBackManager")
        .Field("email", &P::FeedBackManager::email)
        .Field("subject", &P::FeedBackManager::subject)
        .Field("body", &P::FeedBackManager::body)
        .Method("SendFeedback", &P::FeedBackManager::SendFeedback);
    r.Register<P::WeaponPopUp>("WeaponPopUp")
        .Method("LoadHomeWithWeapon", &P::WeaponPopUp::LoadHomeWithWeapon);

    r.Register<P::DestroyAfterSeconds>("DestroyAfterSeconds")
        .Field("_secondsToDestroy", &P::DestroyAfterSeconds::_secondsToDestroy);
    r.Register<P::FloatUI>("FloatUI")
        .Field("_amplitude", &P::FloatUI::_amplitude)
        .Field("_amplitudeX", &P::FloatUI::_amplitudeX)
        .Field("_speed", &P::FloatUI::_speed);
    r.Register<P::ObjectSpawner>("ObjectSpawner")
        .Field("ObjectToSpawn", &P::ObjectSpawner::ObjectToSpawn)
        .Field("secondsForNextSpawn", &P::ObjectSpawner::secondsForNextSpawn)
        .Field("isThrowable", &P::ObjectSpawner::isThrowable)
        .Field("isExplosiveMolotov", &P::ObjectSpawner::isExplosiveMolotov)
        .Method("SpawnObject", &P::ObjectSpawner::SpawnObject);
    r.Register<P::RotateLevels>("RotateLevels")
        .Field("rotationSpeed", &P::RotateLevels::rotationSpeed)
        .Field("space", &P::RotateLevels::space);
    r.Register<P::AlarmSpin>("AlarmSpin").Field("speed", &P::AlarmSpin::speed);
    r.Register<P::BarrierSignController>("BarrierSignController")
        .Field("offsetY", &P::BarrierSignController::offsetY);
    r.Register<P::ChangeTagLayer>("ChangeTagLayer")
        .Field("_layerMask", &P::ChangeTagLayer::_layerMask)
        .Field("newTag", &P::ChangeTagLayer::newTag);
    r.Register<P::TriggerBGM>("TriggerBGM");
    r.Register<P::KeyButtonController>("KeyButtonController")
        .Field("cinematicBlendCameraDuration", &P::KeyButtonController::cinematicBlendCameraDuration)
        .Field("cinematicBlendCameraNormalDuration",
               &P::KeyButtonController::cinematicBlendCameraNormalDuration)
        .Field("cinematicCamera", &P::KeyButtonController::cinematicCamera)
        .Field("useCinematicCamera", &P::KeyButtonController::useCinematicCamera)
        .Method("TriggerCinematic", &P::KeyButtonController::TriggerCinematic);

    r.Register<P::FlickerLight>("FlickerLight")
        .Field("_light", &P::FlickerLight::_light)
        .Field("_meshRenderer", &P::FlickerLight::_meshRenderer)
        .Field("maxTime", &P::FlickerLight::maxTime)
        .Field("_audioSource", &P::FlickerLight::_audioSource)
        .Field("materialNumber", &P::FlickerLight::materialNumber)
        .Method("LightFlickering", &P::FlickerLight::LightFlickering);
    r.Register<P::MiniMapFloors>("MiniMapFloors")
        .Field("textures", &P::MiniMapFloors::textures)
        .Field("floors", &P::MiniMapFloors::floors)
        .Field("timeToCheck", &P::MiniMapFloors::timeToCheck)
        .Field("enemyIcons", &P::MiniMapFloors::enemyIcons)
        .Field("enemyColors", &P::MiniMapFloors::enemyColors)
        .Method("SetEnemyIcon", &P::MiniMapFloors::SetEnemyIcon);

    r.Register<P::InitLocale>("InitLocale");
    r.Register<P::LevelLabel>("LevelLabel").Field("_label", &P::LevelLabel::_label);

    RegisterTrigger<P::MissionObjectButtonTrigger>(r, "MissionObjectButtonTrigger")
        .Field("buttonDisabledColor", &P::MissionObjectButtonTrigger::buttonDisabledColor)
        .Field("buttonReadyColor", &P::MissionObjectButtonTrigger::buttonReadyColor)
        .Field("buttonActivatedColor", &P::MissionObjectButtonTrigger::buttonActivatedColor)
        .Field("console", &P::MissionObjectButtonTrigger::console)
        .Field("_animator", &P::MissionObjectButtonTrigger::_animator)
        .Field("animEventAudioFX", &P::MissionObjectButtonTrigger::animEventAudioFX)
        .Field("timeToUpdate", &P::MissionObjectButtonTrigger::timeToUpdate)
        .Field("dotProductLimit", &P::MissionObjectButtonTrigger::dotProductLimit)
        .Field("tapToPickup", &P::MissionObjectButtonTrigger::tapToPickup)
        .Field("tapToPickupDistance", &P::MissionObjectButtonTrigger::tapToPickupDistance)
        .Method("ActivateExtraTrigger", &P::MissionObjectButtonTrigger::ActivateExtraTrigger);
    RegisterTrigger<P::MissionObjectAlarmTrigger>(r, "MissionObjectAlarmTrigger")
        .Field("triggerExtraEventAfterFinished",
               &P::MissionObjectAlarmTrigger::triggerExtraEventAfterFinished)
        .Field("changeExtraTriggerAfterUse", &P::MissionObjectAlarmTrigger::changeExtraTriggerAfterUse)
        .Field("changeExtraTriggetTo", &P::MissionObjectAlarmTrigger::changeExtraTriggetTo)
        .Field("activateExtraEvent", &P::MissionObjectAlarmTrigger::activateExtraEvent)
        .Field("buttonDisabledColor", &P::MissionObjectAlarmTrigger::buttonDisabledColor)
        .Field("buttonEnabledColor", &P::MissionObjectAlarmTrigger::buttonEnabledColor)
        .Field("alarmLight", &P::MissionObjectAlarmTrigger::alarmLight)
        .Method("ExecuteExtraEvent", &P::MissionObjectAlarmTrigger::ExecuteExtraEvent)
        .Method("AutoTriggerNewEvent", &P::MissionObjectAlarmTrigger::AutoTriggerNewEvent);
    RegisterTrigger<P::MissionObjectDoorAnimationTrigger>(r, "MissionObjectDoorAnimationTrigger")
        .Field("animator", &P::MissionObjectDoorAnimationTrigger::animator)
        .Method("ExecuteExtraTrigger", &P::MissionObjectDoorAnimationTrigger::ExecuteExtraTrigger);
    RegisterTrigger<P::MissionObjectHideUnhideTrigger>(r, "MissionObjectHideUnhideTrigger")
        .Field("startObject", &P::MissionObjectHideUnhideTrigger::startObject)
        .Field("hiddenObject", &P::MissionObjectHideUnhideTrigger::hiddenObject)
        .Field("animEventAudioFX", &P::MissionObjectHideUnhideTrigger::animEventAudioFX)
        .Method("ActivateExtraTrigger", &P::MissionObjectHideUnhideTrigger::ActivateExtraTrigger);
    RegisterTrigger<P::MissionObjectParticleTrigger>(r, "MissionObjectParticleTrigger")
        .Field("particleFX", &P::MissionObjectParticleTrigger::particleFX);

    RegisterTrigger<P::MissionObjectInteractablesSwarmTrigger>(r, "MissionObjectInteractablesSwarmTrigger")
        .Field("_triggedByBullets", &P::MissionObjectInteractablesSwarmTrigger::_triggedByBullets)
        .Field("_triggedByThrwoables", &P::MissionObjectInteractablesSwarmTrigger::_triggedByThrwoables)
        .Field("_triggedByTrigger", &P::MissionObjectInteractablesSwarmTrigger::_triggedByTrigger)
        .Field("_triggedByMeele", &P::MissionObjectInteractablesSwarmTrigger::_triggedByMeele)
        .Field("_willExplode", &P::MissionObjectInteractablesSwarmTrigger::_willExplode)
        .Field("explosionRadius", &P::MissionObjectInteractablesSwarmTrigger::explosionRadius)
        .Field("explosionForce", &P::MissionObjectInteractablesSwarmTrigger::explosionForce)
        .Field("isActive", &P::MissionObjectInteractablesSwarmTrigger::isActive)
        .Field("animEventAudioFX", &P::MissionObjectInteractablesSwarmTrigger::animEventAudioFX)
        .Method("TriggerInteractables", &P::MissionObjectInteractablesSwarmTrigger::TriggerInteractables);
    r.Register<P::InteractableObjectController>("InteractableObjectController")
        .Field("isHurtingPlayer", &P::InteractableObjectController::isHurtingPlayer)
        .Field("damage", &P::InteractableObjectController::damage);
    RegisterTrigger<P::MissionObjectAnimationTrigger>(r, "MissionObjectAnimationTrigger")
        .Field("objectWithAnimation", &P::MissionObjectAnimationTrigger::objectWithAnimation);
    r.Register<P::MissileController>("MissileController")
        .Field("target", &P::MissileController::target)
        .Field("speed", &P::MissileController::speed)
        .Field("propulsorFX", &P::MissileController::propulsorFX)
        .Field("explosionFX", &P::MissileController::explosionFX)
        .Field("_audioClips", &P::MissileController::_audioClips)
        .Method("CameraReturnHandler", &P::MissileController::CameraReturnHandler);
    r.Register<P::AnimationTriggerMissiles>("AnimationTriggerMissiles")
        .Field("missiles", &P::AnimationTriggerMissiles::missiles)
        .Method("TriggerMissiles", &P::AnimationTriggerMissiles::TriggerMissiles);

    r.Register<P::SpawnPoint>("SpawnPoint")
        .Field("spawnPointType", &P::SpawnPoint::spawnPointType)
        .Field("spawnPointGroup", &P::SpawnPoint::spawnPointGroup);
    r.Register<P::SpawnManager>("SpawnManager")
        .Field("spawnObjectsData", &P::SpawnManager::spawnObjectsData)
        .Field("timeToResetSpawn", &P::SpawnManager::timeToResetSpawn)
        .Field("spawnFromSceneObjects", &P::SpawnManager::spawnFromSceneObjects)
        .Method("SpawningObjects", &P::SpawnManager::SpawningObjects);
    using Hud = P::InGameHUDManager;
    r.Register<Hud>("InGameHUDManager")
        .Field("healthBar", &Hud::healthBar)
        .Field("healthBarImage", &Hud::healthBarImage)
        .Field("healthBarColors", &Hud::healthBarColors)
        .Field("healthText", &Hud::healthText)
        .Field("weaponSlotIcon", &Hud::weaponSlotIcon)
        .Field("weaponSlotAmmo", &Hud::weaponSlotAmmo)
        .Field("weaponSlotOutline", &Hud::weaponSlotOutline)
        .Field("weaponSlotEmptyIcon", &Hud::weaponSlotEmptyIcon)
        .Field("weaponSlotOutlineColors", &Hud::weaponSlotOutlineColors)
        .Field("enemiesCounter", &Hud::enemiesCounter)
        .Field("scoreCounter", &Hud::scoreCounter)
        .Field("scoreFlyer", &Hud::scoreFlyer)
        .Field("cubesCounter", &Hud::cubesCounter)
        .Field("ammoPopup", &Hud::ammoPopup)
        .Field("ammoCounterText", &Hud::ammoCounterText)
        .Field("levelTimer", &Hud::levelTimer)
        .Field("pauseTimer", &Hud::pauseTimer)
        .Field("enemiesCounterPause", &Hud::enemiesCounterPause)
        .Field("pauseMenu", &Hud::pauseMenu)
        .Field("collectiblesCounter", &Hud::collectiblesCounter)
        .Field("uiZoomButton", &Hud::uiZoomButton)
        .Field("uiPauseButton", &Hud::uiPauseButton)
        .Field("crouchButton", &Hud::crouchButton)
        .Field("scoreFlyerSpeed", &Hud::scoreFlyerSpeed)
        .Field("scoreFlyerInitialScale", &Hud::scoreFlyerInitialScale)
        .Field("scoreFlyerColors", &Hud::scoreFlyerColors)
        .Field("OnPausePopupCloseEvent", &Hud::OnPausePopupCloseEvent)
        .Field("OnShowPathToTargetEvent", &Hud::OnShowPathToTargetEvent)
        .Field("playerCrouchChangeEvent", &Hud::playerCrouchChangeEvent)
        .Method("PauseGame", &Hud::PauseGame)
        .Method("ResumeGame", &Hud::ResumeGame)
        .Method("RestartLevel", &Hud::RestartLevel)
        .Method("ReturnHome", &Hud::ReturnHome)
        .Method("OpenSettings", &Hud::OpenSettings)
        .Method("ShowAmmoAds", &Hud::ShowAmmoAds)
        .Method("CloseAmmoPopup", &Hud::CloseAmmoPopup)
        .Method("ChangeActiveWeapon", &Hud::ChangeActiveWeapon)
        .Method("ShowPathTarget", &Hud::ShowPathTarget)
        .Method("UpdateAmmoUIAndReload", &Hud::UpdateAmmoUIAndReload)
        .Method("StartCountUp", &Hud::StartCountUp)
        .Method("StartCountdown", &Hud::StartCountdown)
        .Method("levelTimerInit", &Hud::levelTimerInit);
    r.Register<P::LookTouchArea>("LookTouchArea")
        .Field("stick", &P::LookTouchArea::stick)
        .Field("backgroundImage", &P::LookTouchArea::backgroundImage);
    r.Register<P::ScoreController>("ScoreController");
    r.Register<P::AmmoPickup>("AmmoPickup")
        .Field("_ammoType", &P::AmmoPickup::_ammoType)
        .Field("ammo", &P::AmmoPickup::ammo)
        .Method("SetType", &P::AmmoPickup::SetType);
    r.Register<P::HealthPickup>("HealthPickup")
        .Field("healthToAdd", &P::HealthPickup::healthToAdd)
        .Method("SetType", &P::HealthPickup::SetType);
    r.Register<P::MissionGoalVisualFeedback>("MissionGoalVisualFeedback")
        .Field("target", &P::MissionGoalVisualFeedback::target)
        .Field("timeShowingPath", &P::MissionGoalVisualFeedback::timeShowingPath)
        .Method("EnablePath", &P::MissionGoalVisualFeedback::EnablePath);

    r.Register<P::CrosshairHelper>("CrosshairHelper")
        .Field("crosshair", &P::CrosshairHelper::crosshair)
        .Field("colors", &P::CrosshairHelper::colors);
    r.Register<P::HeadShotHelper>("HeadShotHelper")
        .Field("text", &P::HeadShotHelper::text)
        .Method("ShowText", &P::HeadShotHelper::ShowText);
    r.Register<P::EnviromentInteractions>("EnviromentInteractions")
        .Field("particleSystem", &P::EnviromentInteractions::particleSystem)
        .Field("useFullCollisions", &P::EnviromentInteractions::useFullCollisions)
        .Field("desiredProbability", &P::EnviromentInteractions::desiredProbability);
    r.Register<ZQ::Scripts::Root::Message::NPCLookAtPlayer>("NPCLookAtPlayer")
        .Field("aimController", &ZQ::Scripts::Root::Message::NPCLookAtPlayer::aimController)
        .Field("multiAim", &ZQ::Scripts::Root::Message::NPCLookAtPlayer::multiAim);
}

}  // namespace Corvel::Root::Installers
