/*
 * Pairs the player's classes with string names, using one function for scene components and
 * another for animator state behaviours. The two share no state and fill different registries, so
 * running one does not stand in for the other, and neither calls the other. Each function is a
 * plain list without conditions or duplicate tests, so it is meant to run once on a given
 * registry. Both first-person and third-person classes are added on every call; the choice between
 * them is not made here.
 */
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

namespace P = ZQ::Scripts::Root::Player;

namespace Corvel::Root::Installers {

// The alias P stands at file scope, outside the Corvel namespace, because both functions below use
// it.
void RegisterPlayerComponents(platform::engine::ComponentRegistry& r) {
    // The installer is registered like the other components. It has no P prefix, so it is looked
    // up from this namespace outwards.
    r.Register<GamePlayInstaller>("GamePlayInstaller");
    r.Register<P::PlayerController>("PlayerController");
    r.Register<P::WeaponManager>("WeaponManager");
    r.Register<P::PlayerHealth>("PlayerHealth");
    r.Register<P::PlayerDeathZone>("PlayerDeathZone");
    r.Register<P::ParticlesCollisionController>("ParticlesCollisionController");
    r.Register<P::JoystickRight>("JoystickRight");
    r.Register<P::CinematicEventsManager>("CinematicEventsManager");

    // The pools come as managers and nodes. Bullet holes, explosion holes and fire effects each
    // have a manager and a node with a matching prefix, while the projectile manager sits beside a
    // node named just PoolNode. A new pool built on the same pattern needs two lines here, one for
    // its manager and one for its node.
    r.Register<P::ProjectilePoolManager>("ProjectilePoolManager");
    r.Register<P::ProjectileController>("ProjectileController");
    r.Register<P::ProjectileAbility>("ProjectileAbility");
    r.Register<P::PoolNode>("PoolNode");
    r.Register<P::BulletHolePoolManager>("BulletHolePoolManager");
    r.Register<P::ExplosionHolePoolManager>("ExplosionHolePoolManager");
    r.Register<P::FireFXPoolManager>("FireFXPoolManager");
    r.Register<P::BulletHolePoolNode>("BulletHolePoolNode");
    r.Register<P::ExplosionHolePoolNode>("ExplosionHolePoolNode");
    r.Register<P::FireFXPoolNode>("FireFXPoolNode");

    r.Register<P::WeaponPickup>("WeaponPickup");
    r.Register<P::ThrowablePickup>("ThrowablePickup");
    r.Register<P::ThrowableController>("ThrowableController");
    r.Register<P::PickableItem>("PickableItem");
    r.Register<P::PowerUpPickup>("PowerUpPickup");
    r.Register<P::SimpleRotation>("SimpleRotation");

    r.Register<P::MuzzleFlashHelper>("MuzzleFlashHelper");
    r.Register<P::WeaponMeleeTrailController>("WeaponMeleeTrailController");
    r.Register<P::MeleeWeaponHit>("MeleeWeaponHit");
    r.Register<P::PlasmaBeamImpactController>("PlasmaBeamImpactController");
    r.Register<P::PlayerAnimationEvents>("PlayerAnimationEvents");
    r.Register<P::PlayerRigUtility>("PlayerRigUtility");
    // The string drops the namespace, so P::Rig becomes plain "Rig". With names this general,
    // another class called Rig or MultiAimConstraint in any namespace would claim the same string
    // if it followed the naming pattern used here.
    r.Register<P::Rig>("Rig");
    r.Register<P::MultiAimConstraint>("MultiAimConstraint");
    r.Register<P::ScopeController>("ScopeController");
    r.Register<P::ScopeHelper>("ScopeHelper");
    r.Register<P::PlayerDamageHelper>("PlayerDamageHelper");
    r.Register<P::VolumeFxs>("VolumeFxs");

    // None of the eight classes in this group has an include of its own name above; they are
    // declared in headers with other names. Each still needs its own line, since including a
    // header registers nothing.
    r.Register<P::FPCameraOrigin>("FPCameraOrigin");
    r.Register<P::FPGroundCheck>("FPGroundCheck");
    r.Register<P::FPCrouchCheck>("FPCrouchCheck");
    r.Register<P::AimTarget>("AimTarget");
    r.Register<P::FPWeaponOrigin>("FPWeaponOrigin");
    r.Register<P::UtilityWeaponFireOrigin>("UtilityWeaponFireOrigin");
    r.Register<P::PlayerHeadHelper>("PlayerHeadHelper");
    r.Register<P::TPFixedCameraOrigin>("TPFixedCameraOrigin");

    // The two view modes mirror each other, each with an Actions, a Camera, a Movement and a
    // WeaponController class. A new class that exists for both modes needs a line in each half.
    r.Register<P::FirstPersonActions>("FirstPersonActions");
    r.Register<P::FirstPersonCamera>("FirstPersonCamera");
    r.Register<P::FirstPersonMovement>("FirstPersonMovement");
    r.Register<P::FirstPersonWeaponController>("FirstPersonWeaponController");
    r.Register<P::ThirdPersonActions>("ThirdPersonActions");
    r.Register<P::ThirdPersonCamera>("ThirdPersonCamera");
    r.Register<P::ThirdPersonMovement>("ThirdPersonMovement");
    r.Register<P::ThirdPersonWeaponController>("ThirdPersonWeaponController");
}

// This takes the animator's registry, not the component one, so a behaviour added to the list
// above would end up in the wrong registry.
void RegisterPlayerStateBehaviours(platform::animation::StateMachineBehaviourRegistry& registry) {
    registry.Register<P::ReloadAnimBehavior>("ReloadAnimBehavior");
}

}  // namespace Corvel::Root::Installers
