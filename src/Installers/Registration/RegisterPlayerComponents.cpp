#include "Installers/Registration/RegisterPlayerComponents.h"

#include "Installers/GamePlayInstaller.h"
#include "Root/Player/Camera/FirstPersonCamera.h"
#include "Root/Player/Camera/ThirdPersonCamera.h"
#include "Root/Player/Character/AnimationRig.h"
#include "Root/Player/Character/Markers.h"
#include "Root/Player/Character/PlayerAnimationEvents.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Character/PlayerDamageHelper.h"
#include "Root/Player/Character/PlayerDeathZone.h"
#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Character/PlayerRigUtility.h"
#include "Root/Player/Effects/HitEffectPools.h"
#include "Root/Player/Effects/ParticlesCollisionController.h"
#include "Root/Player/Hud/JoystickRight.h"
#include "Root/Player/Level/CinematicEventsManager.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Level/SimpleRotation.h"
#include "Root/Player/Movement/FirstPersonActions.h"
#include "Root/Player/Movement/FirstPersonMovement.h"
#include "Root/Player/Movement/ThirdPersonActions.h"
#include "Root/Player/Movement/ThirdPersonMovement.h"
#include "Root/Player/Pickups/PickableItem.h"
#include "Root/Player/Pickups/PowerUpPickup.h"
#include "Root/Player/Pickups/ThrowablePickup.h"
#include "Root/Player/Pickups/WeaponPickup.h"
#include "Root/Player/Projectiles/PlasmaBeamImpactController.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "Root/Player/Projectiles/ThrowableController.h"
#include "Root/Player/Weapons/FirstPersonWeaponController.h"
#include "Root/Player/Weapons/MeleeWeaponHit.h"
#include "Root/Player/Weapons/MuzzleFlashHelper.h"
#include "Root/Player/Weapons/ReloadAnimBehavior.h"
#include "Root/Player/Weapons/ScopeController.h"
#include "Root/Player/Weapons/ScopeHelper.h"
#include "Root/Player/Weapons/ThirdPersonWeaponController.h"
#include "Root/Player/Weapons/VolumeFxs.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Root/Player/Weapons/WeaponMeleeTrailController.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"
#include "platform/engine/ComponentFields.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace P = ZQ::Scripts::Root::Player;

template <>
struct platform::engine::FieldCodec<P::WeaponData> {
    static void Describe(engine::RecordFields<P::WeaponData>& f) {
        f.Field("id", &P::WeaponData::id)
            .Field("weaponID", &P::WeaponData::weaponID)
            .Field("weaponTemplate", &P::WeaponData::weaponTemplate)
            .Field("projectileTemplate", &P::WeaponData::projectileTemplate)
            .Field("damage", &P::WeaponData::damage)
            .Field("accuracy", &P::WeaponData::accuracy)
            .Field("range", &P::WeaponData::range)
            .Field("rateOfFire", &P::WeaponData::rateOfFire)
            .Field("reload", &P::WeaponData::reload)
            .Field("clipSize", &P::WeaponData::clipSize)
            .Field("ammo", &P::WeaponData::ammo)
            .Field("weaponPosOffset", &P::WeaponData::weaponPosOffset)
            .Field("weaponRotOffset", &P::WeaponData::weaponRotOffset)
            .Field("weaponZoomPosOffset", &P::WeaponData::weaponZoomPosOffset)
            .Field("weaponZoomRotOffset", &P::WeaponData::weaponZoomRotOffset)
            .Field("ammoType", &P::WeaponData::ammoType)
            .Field("isAuto", &P::WeaponData::isAuto)
            .Field("canZoom", &P::WeaponData::canZoom)
            .Field("haveScope", &P::WeaponData::haveScope)
            .Field("projectileType", &P::WeaponData::projectileType)
            .Field("weaponSize", &P::WeaponData::weaponSize)
            .Field("meleeType", &P::WeaponData::meleeType);
    }
};

template <>
struct platform::engine::FieldCodec<P::Weapon> {
    static void Describe(engine::RecordFields<P::Weapon>& f) { f.Field("weapons", &P::Weapon::weapons); }
};

template <>
struct platform::engine::FieldCodec<P::Character> {
    static void Describe(engine::RecordFields<P::Character>& f) {
        f.Field("character", &P::Character::character).Field("positionOffset", &P::Character::positionOffset);
    }
};

template <>
struct platform::engine::FieldCodec<P::CharactersList> {
    static void Describe(engine::RecordFields<P::CharactersList>& f) {
        f.Field("Characters", &P::CharactersList::Characters);
    }
};

template <>
struct platform::engine::FieldCodec<P::CameraActiveModes> {
    static void Describe(engine::RecordFields<P::CameraActiveModes>& f) {
        f.Field("FirstPerson", &P::CameraActiveModes::FirstPerson)
            .Field("ThirdPerson", &P::CameraActiveModes::ThirdPerson)
            .Field("TopDown", &P::CameraActiveModes::TopDown);
    }
};

namespace Corvel::Root::Installers {

void RegisterPlayerComponents(platform::engine::ComponentRegistry& r) {
    r.Register<GamePlayInstaller>("GamePlayInstaller");
    r.Register<P::PlayerController>("PlayerController")
        .Field("characterType", &P::PlayerController::characterType)
        .Field("_charactersList", &P::PlayerController::_charactersList)
        .Field("cameraActiveModes", &P::PlayerController::cameraActiveModes)
        .Field("cameraMode", &P::PlayerController::cameraMode)
        .Field("customInitialRotation", &P::PlayerController::customInitialRotation);
    r.Register<P::WeaponManager>("WeaponManager")
        .Field("staticWeapons", &P::WeaponManager::staticWeapons)
        .Field("staticWeaponsActive", &P::WeaponManager::staticWeaponsActive)
        .Field("weaponStats", &P::WeaponManager::weaponStats)
        .Field("hitEnemiesWithRaycast", &P::WeaponManager::hitEnemiesWithRaycast)
        .Field("useBulletHoles", &P::WeaponManager::useBulletHoles)
        .Field("bulletHoleProbability", &P::WeaponManager::bulletHoleProbability)
        .Field("_RaycastLayerMask", &P::WeaponManager::_RaycastLayerMask)
        .Field("updateTimer", &P::WeaponManager::updateTimer);
    r.Register<P::PlayerHealth>("PlayerHealth")
        .Field("maxHealth", &P::PlayerHealth::maxHealth)
        .Field("health", &P::PlayerHealth::health)
        .Field("invencibilityTime", &P::PlayerHealth::invencibilityTime)
        .Method("RestorePlayer", &P::PlayerHealth::RestorePlayer);
    r.Register<P::PlayerDeathZone>("PlayerDeathZone")
        .Field("debugMode", &P::PlayerDeathZone::debugMode)
        .Field("justRespawn", &P::PlayerDeathZone::justRespawn);
    r.Register<P::ParticlesCollisionController>("ParticlesCollisionController")
        .Field("damage", &P::ParticlesCollisionController::damage);
    r.Register<P::JoystickRight>("JoystickRight")
        .Field("stick", &P::JoystickRight::stick)
        .Field("backgroundImage", &P::JoystickRight::backgroundImage)
        .Field("sensitivity", &P::JoystickRight::sensitivity)
        .Field("scopeAimSensitivity", &P::JoystickRight::scopeAimSensitivity)
        .Field("noScopeAimSensitivity", &P::JoystickRight::noScopeAimSensitivity)
        .Field("rotationYMaxAngle", &P::JoystickRight::rotationYMaxAngle);
    r.Register<P::CinematicEventsManager>("CinematicEventsManager")
        .Field("initialCinematicActive", &P::CinematicEventsManager::initialCinematicActive)
        .Field("startCinematicMode", &P::CinematicEventsManager::startCinematicMode)
        .Field("initialCinemaDuration", &P::CinematicEventsManager::initialCinemaDuration)
        .Field("cinematicBlendCameraDuration", &P::CinematicEventsManager::cinematicBlendCameraDuration)
        .Field("normalBlendCameraDuration", &P::CinematicEventsManager::normalBlendCameraDuration)
        .Field("timeToWait", &P::CinematicEventsManager::timeToWait);

    r.Register<P::ProjectilePoolManager>("ProjectilePoolManager")
        .Field("currentDamage", &P::ProjectilePoolManager::currentDamage)
        .Field("poolType", &P::ProjectilePoolManager::poolType)
        .Field("projectileTemplate", &P::ProjectilePoolManager::projectileTemplate)
        .Field("collectionChecks", &P::ProjectilePoolManager::collectionChecks)
        .Field("maxPoolSize", &P::ProjectilePoolManager::maxPoolSize);
    r.Register<P::ProjectileController>("ProjectileController")
        .Field("speed", &P::ProjectileController::speed)
        .Field("life", &P::ProjectileController::life)
        .Field("damage", &P::ProjectileController::damage)
        .Field("granadeThrowForce", &P::ProjectileController::granadeThrowForce)
        .Field("granadeAreaRadius", &P::ProjectileController::granadeAreaRadius)
        .Field("granadePower", &P::ProjectileController::granadePower)
        .Field("isGranadeDamagingPlayer", &P::ProjectileController::isGranadeDamagingPlayer);
    r.Register<P::ProjectileAbility>("ProjectileAbility")
        .Field("projectileFX", &P::ProjectileAbility::projectileFX)
        .Field("beamFX", &P::ProjectileAbility::beamFX)
        .Field("explosionObj", &P::ProjectileAbility::explosionObj)
        .Field("plasmaObj", &P::ProjectileAbility::plasmaObj)
        .Field("fireFX", &P::ProjectileAbility::fireFX)
        .Field("MeshObj", &P::ProjectileAbility::MeshObj);
    r.Register<P::PoolNode>("PoolNode").Field("controller", &P::PoolNode::controller);
    r.Register<P::BulletHolePoolManager>("BulletHolePoolManager")
        .Field("holeTemplate", &P::BulletHolePoolManager::holeTemplate)
        .Field("collectionChecks", &P::BulletHolePoolManager::collectionChecks)
        .Field("maxPoolSize", &P::BulletHolePoolManager::maxPoolSize);
    r.Register<P::ExplosionHolePoolManager>("ExplosionHolePoolManager")
        .Field("holeTemplate", &P::ExplosionHolePoolManager::holeTemplate)
        .Field("collectionChecks", &P::ExplosionHolePoolManager::collectionChecks)
        .Field("maxPoolSize", &P::ExplosionHolePoolManager::maxPoolSize);
    r.Register<P::FireFXPoolManager>("FireFXPoolManager")
        .Field("poolType", &P::FireFXPoolManager::poolType)
        .Field("fireFXTemplate", &P::FireFXPoolManager::fireFXTemplate)
        .Field("collectionChecks", &P::FireFXPoolManager::collectionChecks)
        .Field("maxPoolSize", &P::FireFXPoolManager::maxPoolSize);
    r.Register<P::BulletHolePoolNode>("BulletHolePoolNode");
    r.Register<P::ExplosionHolePoolNode>("ExplosionHolePoolNode");
    r.Register<P::FireFXPoolNode>("FireFXPoolNode");

    r.Register<P::WeaponPickup>("WeaponPickup")
        .Field("weaponID", &P::WeaponPickup::weaponID)
        .Field("visualFX", &P::WeaponPickup::visualFX)
        .Field("_giveAmmo", &P::WeaponPickup::_giveAmmo)
        .Field("_ammoType", &P::WeaponPickup::_ammoType)
        .Field("ammo", &P::WeaponPickup::ammo);
    r.Register<P::ThrowablePickup>("ThrowablePickup")
        .Field("weaponID", &P::ThrowablePickup::weaponID)
        .Field("throwableID", &P::ThrowablePickup::throwableID)
        .Field("visualFX", &P::ThrowablePickup::visualFX)
        .Field("_throwableController", &P::ThrowablePickup::_throwableController);
    r.Register<P::ThrowableController>("ThrowableController")
        .Field("damage", &P::ThrowableController::damage)
        .Field("_grenadeCollider", &P::ThrowableController::_grenadeCollider)
        .Field("_grenadeMeshRenderer", &P::ThrowableController::_grenadeMeshRenderer)
        .Field("granadeThrowForce", &P::ThrowableController::granadeThrowForce)
        .Field("granadeAreaRadius", &P::ThrowableController::granadeAreaRadius)
        .Field("granadePower", &P::ThrowableController::granadePower)
        .Field("grenadeThrowHeightOffset", &P::ThrowableController::grenadeThrowHeightOffset)
        .Field("grenadeThrowAngleOffset", &P::ThrowableController::grenadeThrowAngleOffset)
        .Field("isGranadeDamagingPlayer", &P::ThrowableController::isGranadeDamagingPlayer)
        .Field("explosionObj", &P::ThrowableController::explosionObj)
        .Field("desiredProbability", &P::ThrowableController::desiredProbability)
        .Field("isExplosiveMolotov", &P::ThrowableController::isExplosiveMolotov);
    r.Register<P::PickableItem>("PickableItem")
        .Field("_pickupType", &P::PickableItem::_pickupType)
        .Field("allowDestroy", &P::PickableItem::allowDestroy)
        .Field("tapToPickup", &P::PickableItem::tapToPickup)
        .Field("_3dText", &P::PickableItem::_3dText)
        .Field("tapToPickupDistance", &P::PickableItem::tapToPickupDistance)
        .Field("timeToUpdate", &P::PickableItem::timeToUpdate)
        .Field("dotProductLimit", &P::PickableItem::dotProductLimit);
    r.Register<P::PowerUpPickup>("PowerUpPickup")
        .Field("_renderName", &P::PowerUpPickup::_renderName)
        .Field("_powerUpId", &P::PowerUpPickup::_powerUpId)
        .Field("_needAdWatch", &P::PowerUpPickup::_needAdWatch);
    r.Register<P::SimpleRotation>("SimpleRotation").Field("speed", &P::SimpleRotation::speed);

    r.Register<P::MuzzleFlashHelper>("MuzzleFlashHelper")
        .Field("_meshRenderer", &P::MuzzleFlashHelper::_meshRenderer);
    r.Register<P::WeaponMeleeTrailController>("WeaponMeleeTrailController")
        .Field("_trail", &P::WeaponMeleeTrailController::_trail);
    r.Register<P::MeleeWeaponHit>("MeleeWeaponHit");
    r.Register<P::PlasmaBeamImpactController>("PlasmaBeamImpactController")
        .Field("damage", &P::PlasmaBeamImpactController::damage);
    r.Register<P::PlayerAnimationEvents>("PlayerAnimationEvents");
    r.Register<P::PlayerRigUtility>("PlayerRigUtility");
    r.Register<P::Rig>("Rig").Field("weight", &P::Rig::weight);
    r.Register<P::MultiAimConstraint>("MultiAimConstraint")
        .Field("weight", &P::MultiAimConstraint::weight)
        .Field("offset", &P::MultiAimConstraint::offset);
    r.Register<P::ScopeController>("ScopeController");
    r.Register<P::ScopeHelper>("ScopeHelper").Field("isHelperActive", &P::ScopeHelper::isHelperActive);
    r.Register<P::PlayerDamageHelper>("PlayerDamageHelper")
        .Field("damageIndicator", &P::PlayerDamageHelper::damageIndicator)
        .Field("colors", &P::PlayerDamageHelper::colors);
    r.Register<P::VolumeFxs>("VolumeFxs");

    r.Register<P::FPCameraOrigin>("FPCameraOrigin");
    r.Register<P::FPGroundCheck>("FPGroundCheck");
    r.Register<P::FPCrouchCheck>("FPCrouchCheck");
    r.Register<P::AimTarget>("AimTarget");
    r.Register<P::FPWeaponOrigin>("FPWeaponOrigin");
    r.Register<P::UtilityWeaponFireOrigin>("UtilityWeaponFireOrigin");
    r.Register<P::PlayerHeadHelper>("PlayerHeadHelper");
    r.Register<P::TPFixedCameraOrigin>("TPFixedCameraOrigin");

    r.Register<P::FirstPersonActions>("FirstPersonActions");
    r.Register<P::FirstPersonCamera>("FirstPersonCamera");
    r.Register<P::FirstPersonMovement>("FirstPersonMovement");
    r.Register<P::FirstPersonWeaponController>("FirstPersonWeaponController");
    r.Register<P::ThirdPersonActions>("ThirdPersonActions");
    r.Register<P::ThirdPersonCamera>("ThirdPersonCamera").Field("damping", &P::ThirdPersonCamera::damping);
    r.Register<P::ThirdPersonMovement>("ThirdPersonMovement");
    r.Register<P::ThirdPersonWeaponController>("ThirdPersonWeaponController");
}

void RegisterPlayerStateBehaviours(platform::animation::StateMachineBehaviourRegistry& registry) {
    registry.Register<P::ReloadAnimBehavior>("ReloadAnimBehavior");
}

}  // namespace Corvel::Root::Installers
