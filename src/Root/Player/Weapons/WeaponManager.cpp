/*
 * Runs the player's weapon slots from loading them at start-up through firing, reloading and hit
 * tests to switching, dropping and picking up. staticWeapons and staticWeaponsActive run in
 * parallel by slot number, while currentWeapon is a working copy of one entry, so changes to it
 * must be written back to the slot to outlast a switch. Controller events enter at FireChange and
 * ReloadChange, and results leave as ammo, slot and head-shot events. Work that takes time runs in
 * routines that share flags such as isFiring, isReloading and swapWeaponNow. A switch settles
 * currentWeapon and activeSlot first, and then ChangeWeaponRoutine shows the matching model.
 */
#include "Root/Player/Weapons/WeaponManager.h"

#include <algorithm>
#include <random>
#include <string>

#include "Root/Player/Character/AnimationRig.h"
#include "Root/Player/Character/Markers.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Core/CharacterInterfaces.h"
#include "Root/Player/Core/DamageRules.h"
#include "Root/Player/Core/EnemyHitReceivers.h"
#include "Root/Player/Core/HitTargets.h"
#include "Root/Player/Core/IMissionObjectHandler.h"
#include "Root/Player/Effects/HitEffectPools.h"
#include "Root/Player/Level/CinematicEventsManager.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Pickups/PickableItem.h"
#include "Root/Player/Pickups/ThrowablePickup.h"
#include "Root/Player/Pickups/WeaponPickup.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "Root/Player/Weapons/MuzzleFlashHelper.h"
#include "Root/Player/Weapons/UserWeaponStats.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Shared/EnumTraits.h"
#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"
#include "Shared/RandomSeeds.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StringToHash.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/npcai/NpcDetection.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/npcai/NpcSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace ZQ::Scripts::Root::Player {

namespace {

using Corvel::Shared::AmmoType;
using platform::engine::GameObject;
using platform::engine::Transform;
using WeaponId = Corvel::Shared::WeaponID::ID;

// Short-name hash of the firing state on the "Weapon Layer".
constexpr int FiringTreeHash = 2067508392;

std::string IdName(WeaponId id) {
    return Corvel::Shared::EnumToText(id);
}

// std::to_string writes six decimals, and the loop cuts zeros back only as far as the point. So
// 0.333 prints as "0.333", while 10 goes from "10.000000" to "10." to "10" and keeps its own zero.
std::string Fmt(float v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Passing false leaves inactive children out. Held models are hidden except for the one in use, so
// the muzzle found is that weapon's; a newly shown model must therefore be active before this is
// called.
UtilityWeaponFireOrigin* FirstActiveMuzzle(Transform& holder) {
    return holder.GetComponentInChildren<UtilityWeaponFireOrigin>(false);
}

}  // namespace

// Animator parameter names are hashed once here, so later calls pass an int. The strings must
// match the animator's own parameters: Attack and Reload are set as bools, Swap as a trigger, and
// Size and MeleeType1 as floats.
const int WeaponManager::Attack = platform::animation::StringToHash("Attack");
const int WeaponManager::Reload = platform::animation::StringToHash("Reload");
const int WeaponManager::Swap = platform::animation::StringToHash("Swap");
const int WeaponManager::Size = platform::animation::StringToHash("WeaponSize");
const int WeaponManager::MeleeType1 = platform::animation::StringToHash("MeleeType");
const int WeaponManager::Idle = platform::animation::StringToHash("Idle");

// Keeps addresses and takes no ownership, so the services must outlive this component. Code that
// uses them tests for null and falls back, for example to an ammo count of 0 or a damage modifier
// of 1.
void WeaponManager::Configure(
    Corvel::Domain::Services::Audio::IAudioService& audioService,
    Corvel::Domain::Services::Debug::IDebugService& debugService,
    Corvel::Domain::DataAccess::IInventoryDataAccess& inventory,
    Corvel::Domain::DataAccess::IWeaponDataAccess& weaponData,
    Corvel::Domain::UseCases::PowerUp::IPowerUp& powerUp,
    Corvel::Domain::UseCases::PushNotifications::INotificationService& notificationService) {
    _notificationService = &notificationService;
    _audioService = &audioService;
    _debugService = &debugService;
    _inventory = &inventory;
    _weaponData = &weaponData;
    _powerUp = &powerUp;
}

void WeaponManager::DebugLog(const std::string& text) const {
    if (_debugService != nullptr) _debugService->Log(text);
}

// ---------------------------------------------------------------- life cycle

void WeaponManager::OnEnable() {
    _poolManager = FindObjectOfType<ProjectilePoolManager>();
    _bulletHolePoolManager = FindObjectOfType<BulletHolePoolManager>();
    _actions = GetComponent<ICharacterActions>();
    // The controller, level manager and camera are looked up 0.2 seconds after enabling. Until
    // then no fire or reload event reaches this class, and code that needs one of them earlier
    // looks it up itself.
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(0.2f);
        if (!_controller) _controller = GetComponent<PlayerController>();
        _levelManager = FindObjectOfType<LevelManager>();
        // _subscribed keeps the two handlers from being added twice, which would make one trigger
        // pull run FireChange twice.
        if (_controller && !_subscribed) {
            _controller->fireChangeEvent.Add(this, &WeaponManager::FireChange);
            _controller->reloadChangeEvent.Add(this, &WeaponManager::ReloadChange);
            _subscribed = true;
        }
        if (GameObject* cam = GetWorld().FindWithTag("FPVCam")) FPVCamera = &cam->GetTransform();
    });
}

void WeaponManager::OnDisable() {
    // Handlers are removed only if they were added. Clearing the flag afterwards lets the next
    // OnEnable subscribe again.
    if (_controller && _subscribed) {
        _controller->fireChangeEvent.Remove(this, &WeaponManager::FireChange);
        _controller->reloadChangeEvent.Remove(this, &WeaponManager::ReloadChange);
    }
    _subscribed = false;
}

void WeaponManager::Start() {
    Init();
}

void WeaponManager::Update() {
    // Frame time is summed so that the check runs once per updateTimer interval and not each
    // frame. It is needed because DrainRoutine can use up a flame weapon's ammo while the trigger
    // is held, with no fire event to switch the flame off.
    updateTimerCounter += GetWorld().Loop().DeltaTime();
    if (updateTimerCounter > updateTimer) {
        updateTimerCounter = 0;
        if (currentWeapon.projectileType == ProjectileType::Fire && InventoryCount() == 0)
            DeactivateFireOriginChildren(false);
    }
}

// Looks the animator up on first use and keeps it. The result can be null, so callers test it
// before use.
platform::animation::Animator* WeaponManager::TakeAnimator() {
    if (!_animator) _animator = GetComponentInChildren<platform::animation::Animator>();
    return _animator.Get();
}

// Reads animator layer 0. Without an animator the answer is false, so the "Run" checks that block
// firing, reloading and switching let the action through.
bool WeaponManager::BaseLayerIs(const char* state) {
    auto* animator = TakeAnimator();
    return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// The argument is the state the children receive, so true switches the flame on and false switches
// it off.
void WeaponManager::DeactivateFireOriginChildren(bool active) {
    if (!weaponFireOrigin) return;
    // The loop walks a copy of the child list, because SetActive can run other code that changes
    // the parent's children.
    for (Transform* child : std::vector<Transform*>(weaponFireOrigin->Children()))
        child->GetGameObject().SetActive(active);
}

// ---------------------------------------------------------------- table and start-up

std::string WeaponManager::GetWeaponAudio(std::string_view id, std::string_view state) {
    using D = Corvel::Shared::GameDefault;
    // One set of sounds shared by a group of weapons. Guns use ready, fire and reload; melee
    // weapons use ready, swing and hit.
    struct Row {
        const char* ready;
        const char* fire;
        const char* reload;
        const char* swing;
        const char* hit;
    };
    static const Row pistol{D::WeaponReadyGunGlock, D::WeaponFireGunGlock, D::WeaponReloadGunGlock, "", ""};
    static const Row ak{D::WeaponReadyAK47, D::WeaponFireAK47, D::WeaponReloadAK47, "", ""};
    static const Row tommy{D::WeaponReadyTommyGun, D::WeaponFireTommyGun, D::WeaponReloadTommyGun, "", ""};
    static const Row m4{D::WeaponReadyM4, D::WeaponFireM4, D::WeaponReloadM4, "", ""};
    static const Row scar{D::WeaponReadyFNScar, D::WeaponFireFNScar, D::WeaponReloadFNScar, "", ""};
    static const Row lever{D::WeaponReadyParker, D::WeaponFireParker, D::WeaponReloadParker, "", ""};
    static const Row shotgun{D::WeaponReadyBFG9000, D::WeaponFireBFG9000, D::WeaponReloadBFG9000, "", ""};
    static const Row plasma{D::WeaponReadyLaserPlasmaCannon, D::WeaponFireLaserPlasmaCannon,
                            D::WeaponReloadLaserPlasmaCannon, "", ""};
    static const Row flame{D::WeaponReadyFlamethrowerTovik, D::WeaponFireFlamethrowerTovik,
                           D::WeaponReloadFlamethrowerTovik, "", ""};
    static const Row melee{D::WeaponMeleeReady, "", "", D::WeaponMeleeSwingA, D::WeaponMeleeFleshImpactA};
    const Row* row = nullptr;
    // Ids are compared whole, unlike the substring search in GetWeaponIndexByID. Several ids share
    // a row: "BrowningHiPower" with "fire" gives the GunGlock fire sound. A new weapon needs its
    // id added here to have any sound.
    if (id == "GunGlock" || id == "BrowningHiPower" || id == "Magnum44")
        row = &pistol;
    else if (id == "AK47" || id == "FNP90")
        row = &ak;
    else if (id == "TommyGun")
        row = &tommy;
    else if (id == "M4")
        row = &m4;
    else if (id == "FNScar")
        row = &scar;
    else if (id == "Parker" || id == "Winchester94" || id == "Winchester70")
        row = &lever;
    else if (id == "BFG9000" || id == "GrenadeLauncher")
        row = &shotgun;
    else if (id == "LaserPlasmaCannon")
        row = &plasma;
    else if (id == "FlamethrowerTovik")
        row = &flame;
    else if (id == "Unarmed" || id == "Axe" || id == "ChevaliereSword")
        row = &melee;
    // An unknown id or state is not an error; the string simply stays as constructed and goes back
    // to the caller.
    std::string result;
    if (row != nullptr) {
        if (state == "ready")
            result = row->ready;
        else if (state == "fire")
            result = row->fire;
        else if (state == "reload")
            result = row->reload;
        else if (state == "swing")
            result = row->swing;
        else if (state == "hit")
            result = row->hit;
    }
    return result;
}

// The lowest active slot wins, and the index is held inside both arrays because their sizes can
// differ. With no active slot the answer is Unarmed, which InitRoutine then still has to find in a
// slot.
WeaponId WeaponManager::GetFirstWeaponAvailable() const {
    for (std::size_t i = 0; i < staticWeapons.size() && i < staticWeaponsActive.size(); ++i)
        if (staticWeaponsActive[i]) return staticWeapons[i].weaponID;
    return WeaponId::Unarmed;
}

void WeaponManager::Init() {
    StartRoutine([this]() { return InitRoutine(); });
}

// Fills the slots from the equipped ids, then hands the first usable one to
// InitialSetupStaticWeapon. The position in the equipped list is the slot number.
platform::async::Task<> WeaponManager::InitRoutine() {
    DebugLog("Loading base Player Weapons");
    initWeapons = _inventory != nullptr ? _inventory->GetEquippedUserWeapons() : std::vector<std::string>{};
    for (std::size_t i = 0; i < initWeapons.size(); ++i) {
        const std::string& id = initWeapons[i];
        // Skipping an id does not shift the ones after it: if the id at position 1 is all digits,
        // the id at position 2 still goes to slot 2.
        if (Corvel::Shared::Helpers::IsDigitsOnly(id)) continue;
        // Both arrays grow before the reads below, so the slot exists even if its weapon then
        // fails to load. A slot added this way starts inactive.
        if (staticWeapons.size() <= i) staticWeapons.resize(i + 1);
        if (staticWeaponsActive.size() <= i) staticWeaponsActive.resize(i + 1, false);
        // A slot whose weapon is not owned or has no table row keeps its scene entry; the others
        // still load.
        WeaponData row;
        WeaponStats stats;
        // Everything that can throw is read into the locals row and stats before the slot is
        // written, so a failure halfway cannot leave a slot partly filled.
        try {
            if (_weaponData == nullptr) throw std::runtime_error("no weapon data");
            _weapon = _weaponData->GetUserWeapon(id);
            stats = ReadUserWeaponStats(*_weapon);
            row = weaponStats.GetWeapon(id, &Log());
        } catch (const std::exception& e) {
            Log().LogError("equipped slot " + std::to_string(i) + " (" + id +
                           ") is left as authored: " + e.what());
            continue;
        }
        WeaponData entry;
        entry.id = id;
        entry.SetStats(stats);
        staticWeapons[i] = entry;
        staticWeaponsActive[i] = true;
        // The player's own stats go over the ones from the table row, so they must be applied
        // after the row has been read.
        row.SetStats(stats);
        staticWeapons[i] = row;
        // The size of the whole list is tested, not the slot number: with seven equipped ids no
        // slot event is raised, not even for the first six.
        if (initWeapons.size() <= 6) WeaponSlotChangeEvent.Raise(static_cast<int>(i), id, row.ammoType);
    }
    // When no slot is active this searches for Unarmed, so the start succeeds only if some slot's
    // id contains that name.
    const auto [found, found2, index] = GetWeaponIndexByID(GetFirstWeaponAvailable());
    (void)found2;
    if (!found) {
        Log().LogError("no slot holds a weapon to start with, and none is the empty hand");
        co_return;
    }
    InitialSetupStaticWeapon(index, 1000);
}

void WeaponManager::InitialSetupStaticWeapon(int current, int delay) {
    StartRoutine([this, current, delay]() { return InitialSetupRoutine(current, delay); });
}

// Puts the starting weapon in the player's hand and then releases the player to play. The slot
// number must be valid, since at() throws otherwise.
platform::async::Task<> WeaponManager::InitialSetupRoutine(int current, int delay) {
    co_await platform::async::Delay(delay);
    currentWeapon = staticWeapons.at(static_cast<std::size_t>(current));
    if (GameObject* holder = GetWorld().FindWithTag("WeaponHolder")) weaponHolder = &holder->GetTransform();
    const WeaponData row = weaponStats.GetWeapon(currentWeapon.id, &Log());
    currentWeapon.CopyRowFields(row, false);
    // The clip starts as full as the stock allows: with clipSize 30, a stock of 90 gives 30 and a
    // stock of 12 gives 12.
    currentWeapon.ammo = std::min(GetCurrentAmmo(row.ammoType), row.clipSize);
    // The completed copy goes back into its slot before the event is raised, so a listener that
    // reads the slot sees the same weapon as currentWeapon.
    staticWeapons[static_cast<std::size_t>(current)] = currentWeapon;
    WeaponSlotChangeEvent.Raise(current, currentWeapon.id, currentWeapon.ammoType);
    activeSlot = current;
    // This is awaited rather than started on its own, so weaponSetupFinishedEvent comes after the
    // model is shown. Passing true for initialWeapon skips the swap animation, as there is no
    // earlier weapon to put away.
    co_await ChangeWeaponRoutine(false, true, "");
    weaponSetupFinishedEvent.Raise();
    // Player mode and readiness are set here only in a level without a CinematicEventsManager;
    // with one present, this routine leaves both untouched.
    if (FindObjectOfType<CinematicEventsManager>() == nullptr) {
        if (!_controller) _controller = GetComponent<PlayerController>();
        if (_controller) _controller->playerMode = PlayerController::PlayerMode::Active;
        if (!_levelManager) _levelManager = FindObjectOfType<LevelManager>();
        if (_levelManager) _levelManager->playerIsReady = true;
    }
}

// ---------------------------------------------------------------- firing

int WeaponManager::GetAmmo(AmmoType ammoType) const {
    // Limits the stock to what one clip holds. The clip size comes from currentWeapon, so callers
    // must copy the new weapon's row into it first, or they get the previous weapon's limit.
    return std::min(GetCurrentAmmo(ammoType), currentWeapon.clipSize);
}

int WeaponManager::GetCurrentAmmo(AmmoType ammoType) const {
    return _inventory != nullptr ? _inventory->GetAmmo(ammoType) : 0;
}

void WeaponManager::InvokeCurrentAmmoEvent(bool updatePoolInventory) {
    currentAmmoEvent.Raise(currentWeapon.ammo, InventoryCount(), updatePoolInventory, currentWeapon.clipSize);
}

// Sends the same numbers as InvokeCurrentAmmoEvent through a separate event, so listeners can tell
// a pickup from a shot or a reload.
void WeaponManager::InvokeCurrentAmmoPickupEvent() {
    currentAmmoPickupEvent.Raise(currentWeapon.ammo, InventoryCount(), true, currentWeapon.clipSize);
}

// The reload used when the clip is empty or holds a single round. Unlike ReloadChange it makes no
// checks of its own, so FireChange must have done them. Aim is dropped before the reload animation
// begins.
void WeaponManager::ReloadAtOnce() {
    if (auto* actions = GetComponent<ICharacterActions>()) actions->Aim(false);
    if (auto* animator = TakeAnimator()) animator->SetBool(Reload, true);
    ReloadAmmo();
    if (_audioService != nullptr) _audioService->PlaySFX(GetWeaponAudio(currentWeapon.id, "reload"));
}

// Handles both press and release of the trigger. A release tidies up effects, while a press ends
// in a shot, a reload or the no-ammo signal, depending on clip and stock.
void WeaponManager::FireChange(bool firing, bool meleeFinished) {
    const bool melee = currentWeapon.ammoType == AmmoType::Melee;
    // A melee weapon counts as firing until its swing is over: firing false with meleeFinished
    // false still gives isFiring true, which also keeps weapon switching blocked.
    isFiring = firing || (melee && !meleeFinished);
    canChangeWeapon = !isFiring;
    // The flags above are set before this return on purpose of order: a trigger released while
    // running still has to end the loops in Fire and DrainRoutine.
    if (BaseLayerIs("Run")) return;
    if (!isFiring) {
        if (auto* animator = TakeAnimator()) animator->SetBool(Attack, false);
        if (currentWeapon.projectileType == ProjectileType::Fire) {
            if (_audioService != nullptr)
                _audioService->StopSFXLoop(GetWeaponAudio(currentWeapon.id, "fire"));
            DeactivateFireOriginChildren(false);
        }
        // Beam and flame effects are found by tag across the world, not under the holder, so each
        // object with that tag goes away on release.
        if (IsBeamOrFlame(currentWeapon.projectileType))
            for (GameObject* fx : GetWorld().FindGameObjectsWithTag("SpecialWeaponFX"))
                Destroy(*fx);
        return;
    }
    const bool isAuto = currentWeapon.isAuto;
    if (melee) {
        // currentWeaponHasFired stays true while Fire waits out the rate of fire, so quick
        // repeated presses cannot start a second swing.
        if (!currentWeaponHasFired) StartRoutine([this, isAuto]() { return Fire(isAuto); });
        return;
    }
    const int clip = currentWeapon.ammo;
    const int inventory = InventoryCount();
    if (clip < 0) return;
    // A press on an empty clip never shoots. It reloads if there is stock left, and otherwise
    // plays the empty sound and reports the ammo type; the shot itself needs a new press.
    if (clip == 0) {
        if (inventory > 0) {
            DebugLog("Reloading Event");
            ReloadAtOnce();
        } else if (inventory == 0) {
            if (_audioService != nullptr) _audioService->PlaySFX(Corvel::Shared::GameDefault::WeaponNoAmmo);
            noAmmoEvent.Raise(currentWeapon.ammoType);
        }
        return;
    }
    if (isReloading) return;
    // One round in the clip and one in stock are the same round, since the clip is counted inside
    // the stock. This is therefore the last shot, and listeners are told before it is spent.
    if (clip == 1 && inventory == 1) noAmmoEvent.Raise(currentWeapon.ammoType);
    if (!currentWeaponHasFired && inventory > 0) StartRoutine([this, isAuto]() { return Fire(isAuto); });
    // A weapon with clipSize 1 empties its clip with each shot, so the reload follows at once and
    // does not wait for a press on an empty clip.
    if (currentWeapon.clipSize == 1) ReloadAtOnce();
}

// Fires once, or repeats for automatic weapons until the trigger is released, ammo runs out or a
// reload begins. Callers must check currentWeaponHasFired first, because this routine sets the
// flag but does not test it.
platform::async::Task<> WeaponManager::Fire(bool isAuto) {
    // A time scale of zero means the game is paused, so a press then spends no ammo.
    if (GetWorld().Loop().TimeScale() == 0.0f) co_return;
    bool keepOn = true;
    do {
        // Clearing keepOn does not cancel the current pass; it makes this pass the last, which is
        // how non-automatic weapons fire a single shot.
        if (!isAuto || InventoryCount() == 0) {
            keepOn = false;
            if (currentWeapon.projectileType == ProjectileType::Fire) DeactivateFireOriginChildren(false);
        }
        // Melee weapons launch nothing and spend nothing here; their attack is only the animation
        // below.
        if (currentWeapon.ammoType != AmmoType::Melee) FireOneShot();
        if (auto* animator = TakeAnimator()) {
            const int layer = animator->GetLayerIndex("Weapon Layer");
            if (layer >= 0) {
                const auto info = animator->GetCurrentAnimatorStateInfo(layer);
                if (!info.IsName("Reloading")) {
                    DebugLog("Current State: " + std::to_string(info.shortNameHash) +
                             " Firing Tree: " + std::to_string(FiringTreeHash));
                    // If the firing state is already playing, setting Attack again would change
                    // nothing on screen, so the state is restarted from its beginning for each
                    // shot. Otherwise the bool lets the animator enter it through its normal
                    // transition.
                    if (info.shortNameHash == FiringTreeHash) {
                        animator->Play(FiringTreeHash, layer, 0.0f);
                        DebugLog("Firing Rewind Animation");
                    } else {
                        animator->SetBool(Attack, isFiring);
                        DebugLog("Firing Normal Animation");
                    }
                }
            }
        }
        // Raised after FireOneShot, so the reported clip already lacks the round just fired.
        InvokeCurrentAmmoEvent(false);
        // The flag is true exactly for the length of the wait, which enforces the rate of fire
        // even when the trigger is tapped. A rateOfFire of 0.25 gives a delay argument of 250, so
        // a larger value means slower fire.
        currentWeaponHasFired = true;
        co_await platform::async::Delay(static_cast<int>(currentWeapon.rateOfFire * 1000.0f));
        currentWeaponHasFired = false;
        // An empty clip ends automatic fire and clears isFiring, so the weapon does not go on by
        // itself after a reload.
        if (currentWeapon.ammo == 0) {
            isFiring = false;
            co_return;
        }
    } while (keepOn && isFiring && InventoryCount() > 0 && currentWeapon.ammo > 0 && !isReloading);
}

// Carries out one shot for weapons other than melee: flame weapons light up the effect under the
// muzzle, the others take a projectile from the pool. Ammo and sound are then handled the same way
// for both.
void WeaponManager::FireOneShot() {
    if (currentWeapon.projectileType == ProjectileType::Fire) {
        DeactivateFireOriginChildren(true);
    } else {
        if (!_poolManager) _poolManager = FindObjectOfType<ProjectilePoolManager>();
        if (_poolManager) {
            // Pool() and Get() take no arguments, so type, damage and origin must be on the
            // manager before they are called. Setting them later would give this shot the settings
            // of the one before.
            _poolManager->projectileMode = currentWeapon.projectileType;
            _poolManager->currentDamage = DamageRules::ShotDamage(currentWeapon.damage);
            _poolManager->SetFireOrigin(weaponFireOrigin.Get());
            if (ProjectilePool* pool = _poolManager->Pool()) {
                ProjectileController* projectile = pool->Get();
                if (weaponFireOrigin)
                    projectile->GetTransform().SetPositionAndRotation(weaponFireOrigin->Position(),
                                                                      weaponFireOrigin->Rotation());
                DebugLog("Projectile type " + std::to_string(static_cast<int>(currentWeapon.projectileType)));
                // With raycast hits on, the hit is worked out at once along the muzzle's forward
                // direction and not from the projectile's flight. Grenades are left out and rely
                // on the projectile itself.
                if (hitEnemiesWithRaycast && currentWeapon.projectileType != ProjectileType::Grenade) {
                    projectile->isUsingRaycast = true;
                    RayCastHitOnEnemy(*projectile);
                }
            }
        }
        if (!_controller) _controller = GetComponent<PlayerController>();
        if (_controller) _controller->fireMuzzleEvent.Raise();
    }
    // Beam and flame weapons use ammo by time for as long as they fire; the others pay one round
    // per shot.
    if (IsBeamOrFlame(currentWeapon.projectileType))
        DrainAmmoOverTime();
    else
        SubstractAmmo();
    DebugLog("Calling weapon audio: " + currentWeapon.id + ", fire");
    if (_audioService != nullptr) _audioService->PlaySFX(GetWeaponAudio(currentWeapon.id, "fire"));
}

void WeaponManager::SubstractAmmo() {
    // Stops at zero on either count, so neither the clip nor the stock can go negative here.
    if (currentWeapon.ammo <= 0 || InventoryCount() <= 0) return;
    if (!IsBeamOrFlame(currentWeapon.projectileType)) {
        DebugLog("Substracting Ammo for " + currentWeapon.id + ", activeSlot " + std::to_string(activeSlot) +
                 ": " + Corvel::Shared::EnumToText(currentWeapon.ammoType) + ":" +
                 std::to_string(currentWeapon.ammo));
        // The clip is part of the stock, not an addition to it, so both drop together: 30 in the
        // clip and 90 in stock become 29 and 89.
        currentWeapon.ammo -= 1;
        _inventory->SubtractAmmo(currentWeapon.ammoType, 1);
        if (SlotEventsOn()) ammoChangeEvent.Raise(activeSlot, currentWeapon.ammoType);
    } else {
        // Beam and flame weapons spend from the stock alone and leave the clip number as it is.
        // The display event is raised here because DrainRoutine calls this between shots, when
        // Fire raises none.
        _inventory->SubtractAmmo(currentWeapon.ammoType, 1);
        if (SlotEventsOn()) ammoChangeEvent.Raise(activeSlot, currentWeapon.ammoType);
        currentAmmoEvent.Raise(currentWeapon.ammo, InventoryCount(), true, currentWeapon.clipSize);
    }
}

void WeaponManager::DrainAmmoOverTime() {
    StartRoutine([this]() { return DrainRoutine(); });
}

// Takes the first unit immediately and another about each 0.3 seconds, so one run held for a
// second uses about four. It stops through isFiring, so code that ends firing must clear that
// flag.
platform::async::Task<> WeaponManager::DrainRoutine() {
    do {
        SubstractAmmo();
        DebugLog("Draining ammo " + std::to_string(InventoryCount()));
        co_await platform::async::WaitForSeconds(0.3f);
    } while (InventoryCount() > 0 && isFiring);
}

// The reload asked for by the player. Nothing happens while running, with a full clip or with no
// stock, so neither the animation nor the sound plays for a reload that would add nothing.
void WeaponManager::ReloadChange(bool reloading) {
    if (BaseLayerIs("Run")) return;
    if (!reloading || currentWeapon.ammo >= currentWeapon.clipSize || InventoryCount() <= 0) return;
    DebugLog("Reloading...");
    if (auto* animator = TakeAnimator()) animator->SetBool(Reload, true);
    ReloadAmmo();
    if (_audioService != nullptr) _audioService->PlaySFX(GetWeaponAudio(currentWeapon.id, "reload"));
}

void WeaponManager::ReloadAmmo() {
    // The flag is still set when this method returns. Until it is cleared, FireChange starts no
    // gun shot and an automatic Fire loop ends after its current pass.
    isReloading = true;
    const int n = InventoryCount();
    DebugLog("current ammo for " + Corvel::Shared::EnumToText(currentWeapon.ammoType) + ": " +
             std::to_string(n));
    // The clip is set, not added to, and the stock is not reduced, because the clip is counted
    // inside it. With clipSize 30 and 5 rounds loaded, a stock of 45 gives a clip of 30 and the
    // stock stays 45; a stock of 12 gives 12.
    if (currentWeapon.ammo < currentWeapon.clipSize)
        currentWeapon.ammo = n < currentWeapon.clipSize ? n : currentWeapon.clipSize;
    DebugLog("current Weapon ammo " + std::to_string(currentWeapon.ammo));
    if (SlotEventsOn()) ammoChangeEvent.Raise(activeSlot, currentWeapon.ammoType);
    InvokeCurrentAmmoEvent(true);
}

// Acts only on an empty clip and goes through ReloadChange, so the same running and stock checks
// apply.
void WeaponManager::ReloadAfterFireEvent() {
    if (currentWeapon.ammo == 0 && InventoryCount() > 0) ReloadChange(true);
}

// ---------------------------------------------------------------- hits

bool WeaponManager::CheckProbability(int probability, platform::engine::EngineLog* log) {
    // A value outside 0 to 100 is logged, if a log is given, and counts as a failed chance.
    if (probability < 0 || probability > 100) {
        if (log != nullptr) log->LogError("Probability must be between 0 and 100.");
        return false;
    }
    // The engine is a function-level static: it is seeded once, on the first call with a valid
    // probability, and its sequence is shared by later calls. With probability 0 the result is
    // false, as the smallest draw is 0.
    static std::mt19937 engine{Corvel::Shared::RandomSeeds::Next()};
    std::uniform_int_distribution<int> draw(0, 100);
    return draw(engine) < probability;
}

// Casts two separate rays for one shot. The muzzle ray deals damage and triggers breakables; the
// camera ray handles only objects tagged "Interactable". Neither depends on the other's result, so
// a shot can have both effects.
void WeaponManager::RayCastHitOnEnemy(ProjectileController& bullet) {
    DebugLog("Firing raycast");
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    const int d = bullet.damage;
    if (weaponFireOrigin) {
        Transform& muzzle = *weaponFireOrigin;
        platform::physics::RaycastHit hit;
        if (physics.Raycast({muzzle.Position(), muzzle.Forward()}, hit, platform::physics::Infinity,
                            _RaycastLayerMask)) {
            GameObject& go = hit.collider->GetGameObject();
            // The root of the muzzle's hierarchy stands for the player and is passed along as the
            // source of the damage.
            Transform* player = &muzzle.Root();
            DebugLog("Raycast touching " + go.Name() + ", tag: " + go.Tag());
            const HitTargets::Target target = HitTargets::Find(go, HitTargets::Reach::Ray);
            switch (target.part) {
                // The collider that was hit is only the head, so the damage interface is searched
                // for up through the parents. It receives the plain bullet damage, while the
                // health component gets the head-shot value with the power-up modifier applied.
                case HitTargets::Part::Head:
                    DebugLog("Did Hit on enemy Head " + go.Name());
                    headShotEvent.Raise();
                    if (auto* health = target.package) {
                        const float m = _powerUp != nullptr ? _powerUp->GetBulletDamageModifier() : 1.0f;
                        if (auto* enemy = go.GetTransform().GetComponentInParent<IEnemyTakeDamage>(true)) {
                            enemy->SetPlayerTransform(player);
                            enemy->OnTakeDamage(static_cast<float>(d), true);
                        }
                        health->Damage(DamageRules::HeadShot(d, m), player, 400, false);
                    }
                    break;
                // Here the interface is expected on the hit object itself. Ordinary enemies take
                // the modified body-shot damage; a dungeon boss is tried only when there is no
                // such health component, and it takes the bullet damage unmodified.
                case HitTargets::Part::Body:
                    DebugLog("Did Hit on enemy " + go.Name());
                    if (auto* health = target.package) {
                        const float m = _powerUp != nullptr ? _powerUp->GetBulletDamageModifier() : 1.0f;
                        health->Damage(DamageRules::BodyShot(d, m), player, 400, false);
                        if (auto* enemy = go.GetComponent<IEnemyTakeDamage>()) {
                            enemy->SetPlayerTransform(player);
                            enemy->OnTakeDamage(static_cast<float>(d), false);
                        }
                    } else if (auto* boss = target.dungeonBoss) {
                        DebugLog("Did Hit on boss " + go.Name());
                        boss->TakeDamage(d);
                    }
                    break;
                // These enemies take the plain bullet damage with no head or power-up factor,
                // along with the exact point of impact.
                case HitTargets::Part::BehaviourTree:
                    if (auto* ai = target.behaviourTree) ai->TakeDamage(static_cast<float>(d), hit.point);
                    if (auto* enemy = go.GetComponent<IEnemyTakeDamage>()) {
                        enemy->SetPlayerTransform(&muzzle);
                        enemy->OnTakeDamage(static_cast<float>(d), false);
                    }
                    break;
                // Anything that is not an enemy lands here. Only objects tagged "Breakable" react,
                // and only if they carry a mission handler; the rest is just logged.
                case HitTargets::Part::Other:
                    if (go.Tag() == "Breakable") {
                        DebugLog("Did Hit on breakable " + go.Name());
                        if (auto* handler = go.GetComponent<IMissionObjectHandler>())
                            handler->ActivateChildrens(TriggerType::Bullet);
                    } else {
                        DebugLog("Did Hit on " + go.Name());
                    }
                    break;
            }
        }
    }
    // The camera is normally found by the delayed lookup in OnEnable. This second attempt covers
    // shots fired before that, and without a camera the interactable part is skipped.
    if (!FPVCamera)
        if (GameObject* cam = GetWorld().FindWithTag("FPVCam")) FPVCamera = &cam->GetTransform();
    if (!FPVCamera) return;
    platform::physics::RaycastHit hit;
    if (!physics.Raycast({FPVCamera->Position(), FPVCamera->Forward()}, hit, platform::physics::Infinity,
                         _RaycastLayerMask))
        return;
    GameObject& go = hit.collider->GetGameObject();
    if (go.Tag() != "Interactable") return;
    // The chance is drawn even when bullet holes are off, so a probability out of range is logged
    // in either case.
    const bool chance = CheckProbability(bulletHoleProbability, &Log());
    if (useBulletHoles && chance) {
        if (!_bulletHolePoolManager) _bulletHolePoolManager = FindObjectOfType<BulletHolePoolManager>();
        if (_bulletHolePoolManager) {
            if (GameObject* hole = _bulletHolePoolManager->Take()) {
                // The hole is placed on the surface and turned to face along its normal, then
                // attached to the collider so that it moves with the object. Placing and turning
                // come first, while the values are still in world space.
                hole->GetTransform().SetPosition(hit.point);
                hole->GetTransform().LookAt(hit.point + hit.normal);
                hole->GetTransform().SetParent(&hit.collider->GetTransform());
            }
        }
    }
    DebugLog("Did Hit on Interactable " + go.Name());
    // The target is told about the hit whether or not a bullet hole was drawn.
    if (auto* target = go.GetComponent<IDummyTargetController>()) target->OnHit();
}

// Takes an NPC out of combat for a while and then puts it back with the player as its target. A
// component of another type fails the cast, leaves its reference empty and is skipped.
void WeaponManager::OverrideCombatStateFix(platform::engine::Component& combat,
                                           platform::engine::Component& detection) {
    platform::engine::ObjectRef<platform::npcai::NpcSystem> system(
        dynamic_cast<platform::npcai::NpcSystem*>(&combat));
    platform::engine::ObjectRef<platform::npcai::NpcDetection> eyes(
        dynamic_cast<platform::npcai::NpcDetection*>(&detection));
    if (system) system->combatState = false;
    // The NPC may be destroyed during the two waits. The routine holds references that can be
    // tested, not raw pointers, and checks each again before touching it.
    StartRoutine([this, system, eyes]() -> platform::async::Task<> {
        co_await platform::async::Delay(1000);
        co_await platform::async::Delay(1000);
        if (system) system->combatState = true;
        if (eyes) eyes->SetDetectedTarget(GetTransform().Root());
    });
}

// ---------------------------------------------------------------- slots

WeaponId WeaponManager::GetWeaponIDbyIndex(int index) {
    // An index outside the slots is not rejected here; the id goes to the parser as it stands.
    // ChangeActiveWeapon wraps the call in a try block for ids that do not parse.
    std::string id;
    if (index >= 0 && static_cast<std::size_t>(index) < staticWeapons.size())
        id = staticWeapons[static_cast<std::size_t>(index)].id;
    DebugLog("id string " + id);
    return Corvel::Shared::EnumParse<WeaponId>(id);
}

// Matches by substring and does not stop at the first hit, so the last match wins: with "AK47",
// "M4" and "AK47" in slots 0 to 2, AK47 gives 2. Both bools carry the same value, and -1 goes with
// false.
std::tuple<bool, bool, int> WeaponManager::GetWeaponIndexByID(WeaponId id) {
    const std::string name = IdName(id);
    int index = -1;
    for (std::size_t i = 0; i < staticWeapons.size(); ++i) {
        DebugLog("Checking if weapon " + name + " is already on static pool");
        if (staticWeapons[i].id.find(name) != std::string::npos) {
            DebugLog("weapon " + name + " found on static weapons index " + std::to_string(i));
            index = static_cast<int>(i);
        }
    }
    return index >= 0 ? std::tuple<bool, bool, int>{true, true, index}
                      : std::tuple<bool, bool, int>{false, false, -1};
}

// Returns the first inactive slot: flags true, false, true give 1. When all are in use it returns
// activeSlot, so a new weapon then replaces the one of the current slot.
int WeaponManager::CheckForEmptyStaticSlot() const {
    for (std::size_t i = 0; i < staticWeaponsActive.size(); ++i)
        if (!staticWeaponsActive[i]) return static_cast<int>(i);
    return activeSlot;
}

// Searches only models already under the holder, active or not. Null tells ChangeWeaponRoutine
// that it has to create the model.
GameObject* WeaponManager::GetActiveWeaponObj(std::string_view id) {
    DebugLog("Getting Active Weapon");
    if (!weaponHolder) return nullptr;
    for (Transform* child : weaponHolder->Children()) {
        auto* pickup = child->GetComponent<WeaponPickup>();
        if (pickup == nullptr) continue;
        const std::string name = IdName(pickup->weaponID);
        DebugLog("IDD " + name + ", " + std::string(id));
        // The direction is the reverse of GetWeaponIndexByID: here the enum name must contain the
        // given id, so a shorter id can match a longer name.
        if (name.find(id) != std::string::npos) return &child->GetGameObject();
    }
    return nullptr;
}

// These are blend values for the animator's size parameter. WriteBlendWeights compares the result
// with exactly 0 and 1 to recognise Large and Melee, so a change to those two must be made there
// too.
float WeaponManager::GetCurrentWeaponSizeWeight(WeaponSize size) {
    switch (size) {
        case WeaponSize::Small:
            return 0.333f;
        case WeaponSize::Large:
            return 0.0f;
        case WeaponSize::Unarmed:
            return 0.66f;
        case WeaponSize::Melee:
            return 1.0f;
    }
    return 0.0f;
}

// Axe and None share 0, so the weight alone cannot tell them apart. The Sword and Throwable values
// are also tested in WriteBlendWeights and have to stay in step with it.
float WeaponManager::GetCurrentMeeleTypeWeight(MeleeType type) {
    switch (type) {
        case MeleeType::Axe:
            return 0.0f;
        case MeleeType::Sword:
            return 0.5f;
        case MeleeType::Throwable:
            return 1.0f;
        case MeleeType::None:
            return 0.0f;
    }
    return 0.0f;
}

// Does nothing while a shot or swing is under way, because FireChange holds canChangeWeapon false
// until then.
void WeaponManager::ChangeActiveWeapon(int slot) {
    if (!canChangeWeapon) return;
    WeaponId id{};
    try {
        id = GetWeaponIDbyIndex(slot);
    } catch (const std::exception& e) {
        Log().LogError(std::string("slot ") + std::to_string(slot) + " holds no weapon id: " + e.what());
        return;
    }
    // With a throwable in hand the request only drops it, and the weapon of activeSlot comes back
    // rather than the one asked for.
    if (HoldsThrowable()) {
        DropThrowableItem(id);
        return;
    }
    SetStaticWeapon(id);
}

void WeaponManager::SetCycleWeaponsMobile(bool isBackwards) {
    if (!canChangeWeapon) return;
    StartRoutine([this, isBackwards]() { return CycleWeapons(isBackwards); });
}

// Only the vertical part counts: (0, -1) cycles backwards, (0, 1) forwards, and y at 0 is ignored
// even if x is not.
void WeaponManager::SetCycleWeapons(glm::vec2 value) {
    if (!canChangeWeapon) return;
    DebugLog("Cycle WEAPONS value: (" + Fmt(value.x) + ", " + Fmt(value.y) + ")");
    if (value.y == 0.0f) return;
    const bool backwards = value.y < 0.0f;
    StartRoutine([this, backwards]() { return CycleWeapons(backwards); });
}

// Steps from the active slot to the next one in use, waiting 0.1 seconds per step, and then
// switches to it. The search ends only on an active slot, so at least one flag must be set; if
// that is the current slot, the search comes back round to it.
platform::async::Task<> WeaponManager::CycleWeapons(bool isBackwards) {
    DebugLog("Cycling weapons...");
    if (HoldsThrowable()) {
        DropThrowableItem(currentWeapon.weaponID);
        co_return;
    }
    // The smaller size bounds the search, so an index that passes is valid in both arrays.
    const int count = static_cast<int>(std::min(staticWeapons.size(), staticWeaponsActive.size()));
    if (count == 0) co_return;
    isEmpty = true;
    if (!isBackwards) {
        nextSlot = activeSlot + 1;
        int candidate = nextSlot;
        while (isEmpty) {
            // Passing the last slot wraps to 0. With four slots flagged true, false, false, true,
            // starting from 0 tries 1, 2 and then 3; starting from 3 goes to 4, wraps and picks 0.
            if (candidate > count - 1) {
                candidate = 0;
                nextActiveSlot = 0;
            } else if (staticWeaponsActive[static_cast<std::size_t>(candidate)]) {
                isEmpty = false;
                nextActiveSlot = candidate;
            } else {
                ++candidate;
                nextActiveSlot = candidate;
            }
            co_await platform::async::WaitForSeconds(0.1f);
            if (!isEmpty) {
                DebugLog("Getting Weapon ID");
                iDbyIndex = GetWeaponIDbyIndex(nextActiveSlot);
            }
        }
        DebugLog("Getting Weapon ID from:" + std::to_string(nextActiveSlot));
        SetStaticWeapon(iDbyIndex);
    } else {
        prevSlot = activeSlot - 1;
        int candidate = prevSlot;
        while (isEmpty) {
            // Wrapping must come before the flag is read, since stepping back from slot 0 gives
            // -1. With four slots, -1 becomes 3.
            if (candidate < 0) candidate = count - 1;
            DebugLog("PrevSlot " + std::to_string(candidate));
            if (staticWeaponsActive[static_cast<std::size_t>(candidate)]) {
                isEmpty = false;
                nextActiveSlot = candidate;
            } else {
                --candidate;
                nextActiveSlot = candidate;
            }
            co_await platform::async::WaitForSeconds(0.1f);
            if (!isEmpty) iDbyIndex = GetWeaponIDbyIndex(nextActiveSlot);
        }
        iDbyIndex = GetWeaponIDbyIndex(nextActiveSlot);
        SetStaticWeapon(iDbyIndex);
        activeSlot = nextActiveSlot;
    }
}

// Turns a missing row into a log entry and false, leaving row as the caller passed it. Other
// exceptions go through to the caller.
bool WeaponManager::TableRow(const std::string& id, WeaponData& row) {
    try {
        row = weaponStats.GetWeapon(id, &Log());
        return true;
    } catch (const WeaponRowMissingError& e) {
        Log().LogError(e.what());
        return false;
    }
}

// weaponHolder is refreshed even when no active muzzle is found and the answer is false.
// SetStaticWeapon gives up on false, while the pickup methods carry on regardless.
bool WeaponManager::TakeHolderAndMuzzle() {
    GameObject* holder = GetWorld().FindWithTag("WeaponHolder");
    if (holder == nullptr) return false;
    weaponHolder = &holder->GetTransform();
    auto* muzzle = FirstActiveMuzzle(*weaponHolder);
    if (muzzle == nullptr) return false;
    weaponFireOrigin = &muzzle->GetTransform();
    return true;
}

// Reads through GetWeapon, whereas InitRoutine uses GetUserWeapon. Without a data source it
// returns the stats of currentWeapon, whatever weapon was asked for.
WeaponStats WeaponManager::ReadLevelOneStats(std::string_view id) {
    if (_weaponData == nullptr) return currentWeapon.Stats();
    _weapon = _weaponData->GetWeapon(id);
    return ReadUserWeaponStats(*_weapon);
}

// Switches to a weapon by id. The checks that can end the method come before any change to
// currentWeapon or activeSlot, so a refused switch leaves the player's weapon as it was.
void WeaponManager::SetStaticWeapon(WeaponId id) {
    if (BaseLayerIs("Run")) return;
    const auto [found, found2, index] = GetWeaponIndexByID(id);
    (void)found2;
    if (!TakeHolderAndMuzzle()) return;
    const std::string name = IdName(id);
    WeaponData row;
    if (!TableRow(name, row)) return;
    DebugLog("pickup and switch weapon " + row.id);
    if (found) {
        currentWeapon = staticWeapons[static_cast<std::size_t>(index)];
        activeSlot = index;
    } else {
        // A weapon that is in no slot takes the first inactive one, or the current slot when all
        // are in use, and overwrites the entry there.
        activeSlot = CheckForEmptyStaticSlot();
        staticWeapons.at(static_cast<std::size_t>(activeSlot)) = row;
        currentWeapon = staticWeapons[static_cast<std::size_t>(activeSlot)];
    }
    // The row goes in first because GetAmmo reads clipSize from currentWeapon. Writing back to the
    // slot comes last, so the slot holds the ammo and stats as well.
    currentWeapon.CopyRowFields(row, false);
    currentWeapon.ammo = GetAmmo(currentWeapon.ammoType);
    DebugLog("Retrieving inGame Weapon Data for " + name + "," +
             std::to_string(static_cast<int>(currentWeapon.weaponSize)));
    currentWeapon.SetStats(ReadLevelOneStats(name));
    staticWeapons[static_cast<std::size_t>(activeSlot)] = currentWeapon;
    if (SlotEventsOn()) SetHUDSlot(activeSlot, name, currentWeapon.ammoType);
    ChangeWeapon(false, false, "");
}

void WeaponManager::ChangeWeapon(bool popWeapon, bool initialWeapon, const std::string& id) {
    // The lambda captures id by value, because the caller's string may be gone before the routine
    // resumes.
    StartRoutine(
        [this, popWeapon, initialWeapon, id]() { return ChangeWeaponRoutine(popWeapon, initialWeapon, id); });
}

// Switches each flash helper off before hiding its model. The list is copied because SetActive can
// run code that changes the holder's children.
void WeaponManager::HideHeldModels() {
    if (!weaponHolder) return;
    for (Transform* child : std::vector<Transform*>(weaponHolder->Children())) {
        DebugLog("Disabling weapons " + child->GetGameObject().Name());
        if (auto* flash = child->GetComponentInChildren<MuzzleFlashHelper>(true)) flash->isActive = false;
        child->GetGameObject().SetActive(false);
    }
}

// Sends the weights of currentWeapon to the animator and shifts the body rig to suit, so
// currentWeapon must already be the new weapon. A type without a special case gets offset 0.
void WeaponManager::WriteBlendWeights(bool throwable) {
    weaponSizeIndex = GetCurrentWeaponSizeWeight(currentWeapon.weaponSize);
    meeleeTypeIndex = GetCurrentMeeleTypeWeight(currentWeapon.meleeType);
    DebugLog("Weapon Size " + std::to_string(static_cast<int>(currentWeapon.weaponSize)) +
             ", WeaponSizeIndex: " + Fmt(weaponSizeIndex) + ", Weapon " + currentWeapon.id);
    if (auto* animator = TakeAnimator()) {
        animator->SetFloat(Size, weaponSizeIndex);
        animator->SetFloat(MeleeType1, meeleeTypeIndex);
    }
    float x = 0.0f;
    // Exact comparison of floats works because the weights are the literals returned above. Large
    // gives -28. A size weight of 1 gives 5 if the melee weight is 1, or, when throwable is true,
    // if it lies close to 0.5.
    if (weaponSizeIndex == 0.0f)
        x = -28.0f;
    else if (weaponSizeIndex == 1.0f &&
             (throwable ? (meeleeTypeIndex > 0.45f && meeleeTypeIndex < 0.55f) : meeleeTypeIndex == 1.0f))
        x = 5.0f;
    if (bodyRig) bodyRig->offset = glm::vec3(x, 0.0f, 0.0f);
}

// Puts the old model away and brings out the one for currentWeapon, which the caller must have set
// beforehand. The id names the weapon to drop and is used only when popWeapon is true.
platform::async::Task<> WeaponManager::ChangeWeaponRoutine(bool popWeapon, bool initialWeapon,
                                                           std::string id) {
    auto* animator = TakeAnimator();
    // Must be cleared before the trigger is set. A true value left over from an earlier swap would
    // end the wait at once and change the model before the animation reaches that point.
    swapWeaponNow = false;
    if (!initialWeapon) {
        if (animator != nullptr) animator->SetTrigger(Swap);
        co_await platform::async::WaitUntil([this] { return swapWeaponNow; });
    }
    // Hiding comes before dropping, because PopWeapon makes the dropped model visible again and it
    // has to stay so.
    if (weaponHolder && weaponHolder->ChildCount() > 0) {
        HideHeldModels();
        if (popWeapon) PopWeapon(id);
    }
    DebugLog("current weapon " + id);
    // A model already under the holder is reused, so switching back and forth does not create a
    // new one each time.
    weaponObj = GetActiveWeaponObj(currentWeapon.id);
    if (weaponObj) {
        weaponObj->SetActive(true);
    } else if (!currentWeapon.weaponTemplate.IsEmpty() && weaponHolder) {
        // The template is also the form that lies in the world, so the new copy loses its
        // collider, body and pickup component. Otherwise the weapon in the hand could still behave
        // like an item on the ground.
        GameObject& model = GetWorld().Instantiate(currentWeapon.weaponTemplate, weaponHolder.Get());
        if (auto* box = model.GetComponent<platform::physics::BoxCollider>()) Destroy(*box);
        if (auto* body = model.GetComponent<platform::physics::Rigidbody>()) Destroy(*body);
        if (auto* pickable = model.GetComponent<PickableItem>()) Destroy(*pickable);
        if (auto* pickup = model.GetComponent<WeaponPickup>())
            if (pickup->visualFX) pickup->visualFX->SetActive(false);
        model.GetTransform().SetLocalScale(glm::vec3(1.0f));
        model.GetTransform().SetLocalPosition(currentWeapon.weaponPosOffset);
        model.GetTransform().SetLocalEulerAngles(currentWeapon.weaponRotOffset);
        model.SetActive(true);
        weaponObj = &model;
    }
    // The muzzle is looked up after the new model is active, since the search skips inactive ones.
    // If none is found, the earlier fire origin stays in use.
    if (weaponHolder)
        if (auto* muzzle = FirstActiveMuzzle(*weaponHolder)) weaponFireOrigin = &muzzle->GetTransform();
    if (weaponObj)
        if (auto* camOrigin = weaponObj->GetComponentInChildren<FPWeaponOrigin>(true))
            weaponCameraOrigin = &camOrigin->GetTransform();
    if (_audioService != nullptr) _audioService->PlaySFX(GetWeaponAudio(currentWeapon.id, "ready"));
    InvokeCurrentAmmoEvent(true);
    ResetZoomView();
    WriteBlendWeights(false);
    // HideHeldModels switched off the flash of each held model, so the one in use has to be
    // switched on again here.
    if (weaponObj)
        if (auto* flash = weaponObj->GetComponentInChildren<MuzzleFlashHelper>(true)) flash->isActive = true;
}

void WeaponManager::SetPushNotification() {
    if (_notificationService != nullptr) _notificationService->CreateNotification();
}

// Lowers the aim 0.05 seconds later, not at once, so callers go on without waiting for it.
void WeaponManager::ResetZoomView() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(0.05f);
        if (auto* actions = GetComponent<ICharacterActions>()) actions->Aim(false);
    });
}

void WeaponManager::PopWeapon(const std::string& id) {
    StartRoutine([this, id]() { return PopWeaponRoutine(id); });
}

// Detaches the model matching id from the holder and makes it an item that can be picked up. The
// id is taken by value, so it stays valid across the wait.
platform::async::Task<> WeaponManager::PopWeaponRoutine(std::string id) {
    if (!weaponHolder) co_return;
    // Detaching changes the holder's child list, and children may be destroyed during the wait.
    // The loop therefore uses its own list of references and tests each before use.
    std::vector<platform::engine::ObjectRef<Transform>> children;
    for (Transform* child : weaponHolder->Children())
        children.emplace_back(child);
    for (auto& ref : children) {
        Transform* child = ref.Get();
        if (child == nullptr) continue;
        auto* pickup = child->GetComponent<WeaponPickup>();
        if (pickup == nullptr) continue;
        const std::string name = IdName(pickup->weaponID);
        DebugLog("wp " + name + ", id to match " + id);
        // An empty string is found in any name, so without this test the first model with a pickup
        // component would be dropped.
        if (id.empty()) co_return;
        if (name.find(id) == std::string::npos) continue;
        GameObject& go = child->GetGameObject();
        go.AddComponent<PickableItem>();
        // A kinematic body without gravity keeps the weapon where it was let go instead of letting
        // it fall.
        if (go.GetComponent<platform::physics::Rigidbody>() == nullptr) {
            auto& body = go.AddComponent<platform::physics::Rigidbody>();
            body.SetIsKinematic(true);
            body.SetUseGravity(false);
        }
        // Passing true keeps the world position, so the weapon does not jump when it leaves the
        // hand.
        child->SetParent(nullptr, true);
        go.SetActive(true);
        platform::engine::ObjectRef<GameObject> dropped(&go);
        // The trigger box is added only after this wait. The weapon may be gone by then, so the
        // reference is tested again before anything is added.
        co_await platform::async::Delay(1000);
        if (!dropped) continue;
        auto& box = dropped->AddComponent<platform::physics::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetCenter(glm::vec3(0.0f));
        box.SetSize(glm::vec3(0.3f, 0.6f, 1.6f));
        // glm::quat takes w first, so this is the identity rotation and the weapon lies aligned
        // with the world axes.
        dropped->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        if (auto* p = dropped->GetComponent<WeaponPickup>())
            if (p->visualFX) p->visualFX->SetActive(true);
    }
}

// Puts a picked-up weapon into a slot and in the hand, and can drop the one it replaces. A weapon
// already owned goes back to its own slot, in which case toDrop stays empty and nothing is
// dropped.
void WeaponManager::SetPickableWeapon(WeaponId id, bool popOtherWeapon) {
    const auto [found, found2, index] = GetWeaponIndexByID(id);
    (void)found2;
    const std::string name = IdName(id);
    DebugLog("weapon id " + name);
    TakeHolderAndMuzzle();
    WeaponData row;
    if (!TableRow(name, row)) return;
    DebugLog("pickup and switch weapon " + row.id);
    std::string toDrop;
    if (found) {
        currentWeapon = staticWeapons[static_cast<std::size_t>(index)];
        activeSlot = index;
        DebugLog("Current Weapon is now " + currentWeapon.id + ", active slot " + std::to_string(activeSlot));
    } else {
        DebugLog("Weapon was NOT found in the player's pool");
        activeSlot = CheckForEmptyStaticSlot();
        // The old id must be read before the next line overwrites the slot, or the new weapon
        // would be named as the one to drop.
        if (popOtherWeapon) toDrop = staticWeapons.at(static_cast<std::size_t>(activeSlot)).id;
        staticWeapons.at(static_cast<std::size_t>(activeSlot)) = row;
        currentWeapon = staticWeapons[static_cast<std::size_t>(activeSlot)];
    }
    currentWeapon.CopyRowFields(row, false);
    currentWeapon.ammo = GetAmmo(currentWeapon.ammoType);
    currentWeapon.SetStats(ReadLevelOneStats(name));
    // Marks the slot as in use, so cycling stops at it and the next pickup does not take it for a
    // free one.
    if (static_cast<std::size_t>(activeSlot) < staticWeaponsActive.size())
        staticWeaponsActive[static_cast<std::size_t>(activeSlot)] = true;
    staticWeapons[static_cast<std::size_t>(activeSlot)] = currentWeapon;
    if (SlotEventsOn()) SetHUDSlot(activeSlot, name, currentWeapon.ammoType);
    if (popOtherWeapon) {
        DebugLog("Weapon picked......");
        ChangeWeapon(true, false, toDrop);
    } else {
        ChangeWeapon(false, false, "");
    }
}

// Puts a throwable in the hand without giving it a slot. staticWeapons and activeSlot stay as they
// are, and that is how AfterThrowRoutine and DropThrowableRoutine find the weapon to return to.
void WeaponManager::SetThrowableWeapon(WeaponId id, Corvel::Shared::WeaponID::ThrowableID throwableID,
                                       GameObject& throwable) {
    (void)throwableID;
    TakeHolderAndMuzzle();
    WeaponData row;
    if (!TableRow(IdName(id), row)) return;
    DebugLog("pickup and switch weapon " + row.id);
    const std::string slotWeapon = static_cast<std::size_t>(activeSlot) < staticWeapons.size()
                                       ? staticWeapons[static_cast<std::size_t>(activeSlot)].id
                                       : std::string();
    WeaponData held = row;
    held.weaponTemplate = platform::engine::ObjectTemplate(throwable);
    // GetAmmo would use the clip size of currentWeapon, which is still the previous weapon here,
    // so the limit is taken from the row directly.
    held.ammo = std::min(GetCurrentAmmo(row.ammoType), row.clipSize);
    held.SetStats(ReadLevelOneStats(row.id));
    currentWeapon = held;
    // The object from the world itself becomes the held model, not a copy, so no template is
    // instantiated for it.
    weaponObj = &throwable;
    if (!slotWeapon.empty())
        if (GameObject* model = GetActiveWeaponObj(slotWeapon)) model->SetActive(false);
    StartRoutine([this]() { return ChangeToThrowable(); });
}

// The throwable's counterpart to ChangeWeaponRoutine: it moves the existing object into the holder
// instead of creating one, and does not wait for a swap animation.
platform::async::Task<> WeaponManager::ChangeToThrowable() {
    if (auto* animator = TakeAnimator()) {
        const int layer = animator->GetLayerIndex("Weapon Layer");
        // Picking up a throwable in the middle of a shot would leave the animator in its firing
        // state, so Attack is cleared first.
        if (layer >= 0 && animator->GetCurrentAnimatorStateInfo(layer).shortNameHash == FiringTreeHash)
            animator->SetBool(Attack, false);
    }
    co_await platform::async::Delay(1);
    // The other models are hidden before the throwable joins the holder. It is switched on
    // explicitly further down, in case it was inactive.
    HideHeldModels();
    GameObject* held = weaponObj.Get();
    DebugLog("current weapon TR " + currentWeapon.id + ", " +
             (held != nullptr ? held->Name() : std::string()));
    if (held == nullptr || !weaponHolder) co_return;
    held->GetTransform().SetParent(weaponHolder.Get(), true);
    if (auto* box = held->GetComponent<platform::physics::BoxCollider>()) Destroy(*box);
    if (auto* body = held->GetComponent<platform::physics::Rigidbody>()) Destroy(*body);
    if (auto* pickable = held->GetComponent<PickableItem>()) Destroy(*pickable);
    if (auto* pickup = held->GetComponent<ThrowablePickup>())
        if (pickup->visualFX) pickup->visualFX->SetActive(false);
    // Scale, position and rotation are local to the holder, so they are set after the parent; set
    // earlier, they would be read against the old one.
    held->GetTransform().SetLocalScale(glm::vec3(1.0f));
    held->GetTransform().SetLocalPosition(currentWeapon.weaponPosOffset);
    held->GetTransform().SetLocalEulerAngles(currentWeapon.weaponRotOffset);
    held->SetActive(true);
    if (auto* muzzle = FirstActiveMuzzle(*weaponHolder)) weaponFireOrigin = &muzzle->GetTransform();
    if (auto* camOrigin = held->GetComponentInChildren<FPWeaponOrigin>(true))
        weaponCameraOrigin = &camOrigin->GetTransform();
    ResetZoomView();
    WriteBlendWeights(true);
    if (auto* flash = held->GetComponentInChildren<MuzzleFlashHelper>(true)) flash->isActive = false;
}

void WeaponManager::AfterThrowAction() {
    StartRoutine([this]() { return AfterThrowRoutine(); });
}

// Lets go of the thrown object and returns to the weapon of activeSlot, which the throwable never
// replaced.
platform::async::Task<> WeaponManager::AfterThrowRoutine() {
    if (GameObject* held = weaponObj.Get()) {
        // The object leaves the holder before the grenade is activated, so its flight does not
        // follow the player's hand.
        held->GetTransform().SetParent(nullptr, true);
        if (auto* pickup = held->GetComponent<ThrowablePickup>()) pickup->ActivateGrenade();
    }
    // The reference is cleared and then pointed at the slot weapon's model, so later code cannot
    // treat the thrown object as still held. The model itself is shown only after the wait, by
    // ChangeWeapon.
    weaponObj = nullptr;
    currentWeapon = staticWeapons.at(static_cast<std::size_t>(activeSlot));
    weaponObj = GetActiveWeaponObj(currentWeapon.id);
    co_await platform::async::Delay(1500);
    if (auto* animator = TakeAnimator()) animator->SetBool(Attack, false);
    ChangeWeapon(false, false, "");
}

// The id plays no part: after the drop the weapon of activeSlot returns, whichever id was passed.
void WeaponManager::DropThrowableItem(WeaponId id) {
    (void)id;
    StartRoutine([this]() { return DropThrowableRoutine(); });
}

platform::async::Task<> WeaponManager::DropThrowableRoutine() {
    // The local reference takes over the object and the member is cleared at once, so a second
    // drop request during the waits finds nothing to drop.
    platform::engine::ObjectRef<GameObject> held = weaponObj;
    weaponObj = nullptr;
    if (!held) co_return;
    // Worked out while the object is still in the hand: 1.5 units against its own forward
    // direction. At (0, 1, 5) facing (0, 0, 1) it will land at (0, 1, 3.5).
    const glm::vec3 point = held->GetTransform().Position() - 1.5f * held->GetTransform().Forward();
    held->GetTransform().SetParent(nullptr, true);
    co_await platform::async::Delay(10);
    if (held) {
        held->GetTransform().SetPosition(point);
        // The object becomes a pickup again, marked as a throwable. It gets the same kinematic
        // body as a dropped weapon, so it stays at the chosen point.
        auto& pickable = held->AddComponent<PickableItem>();
        pickable._pickupType = PickableItem::PickupType::throwable;
        pickable.allowDestroy = false;
        if (held->GetComponent<platform::physics::Rigidbody>() == nullptr) {
            auto& body = held->AddComponent<platform::physics::Rigidbody>();
            body.SetIsKinematic(true);
            body.SetUseGravity(false);
        }
        held->SetActive(true);
    }
    // This runs even if the object was destroyed during the short wait, so the player still gets
    // the slot weapon back.
    currentWeapon = staticWeapons.at(static_cast<std::size_t>(activeSlot));
    weaponObj = GetActiveWeaponObj(currentWeapon.id);
    ChangeWeapon(false, false, "");
    co_await platform::async::Delay(1000);
    if (!held) co_return;
    // As with a dropped weapon, the trigger box and the visual effect come only after a delay, and
    // only if the object still exists.
    auto& box = held->AddComponent<platform::physics::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetCenter(glm::vec3(0.0f));
    box.SetSize(glm::vec3(0.3f, 0.6f, 1.6f));
    held->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    if (auto* pickup = held->GetComponent<ThrowablePickup>())
        if (pickup->visualFX) pickup->visualFX->SetActive(true);
}

// Binds each name to a member for the engine. This is how slots, table and hit settings can hold
// values before Start runs, so a name must stay in step with the data stored under it.
void WeaponManager::DescribeFields(platform::engine::ComponentTypeBuilder<WeaponManager>& f) {
    f.Field("staticWeapons", &WeaponManager::staticWeapons)
        .Field("staticWeaponsActive", &WeaponManager::staticWeaponsActive)
        .Field("weaponStats", &WeaponManager::weaponStats)
        .Field("hitEnemiesWithRaycast", &WeaponManager::hitEnemiesWithRaycast)
        .Field("useBulletHoles", &WeaponManager::useBulletHoles)
        .Field("bulletHoleProbability", &WeaponManager::bulletHoleProbability)
        .Field("_RaycastLayerMask", &WeaponManager::_RaycastLayerMask)
        .Field("updateTimer", &WeaponManager::updateTimer);
}

}  // namespace ZQ::Scripts::Root::Player
