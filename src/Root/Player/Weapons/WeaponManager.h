#pragma once

// The player's weapons in a level: up to six slots and the weapon in hand, the fire loop with its
// clip and inventory counts, reloads, hit resolution of instant ray hits, slot selection and
// cycling, pick-ups, drops and throwables.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/PowerUp/IPowerUp.h"
#include "Domain/UseCases/PushNotifications/INotificationService.h"
#include "Entities/UserWeapon.h"
#include "Root/Player/Weapons/Weapon.h"
#include "Root/Player/Weapons/WeaponData.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace platform::animation {
class Animator;
}

namespace ZQ::Scripts::Root::Player {

class PlayerController;
class LevelManager;
class ICharacterActions;
class ProjectilePoolManager;
class ProjectileController;
class BulletHolePoolManager;
class Rig;
class MultiAimConstraint;

// Clocks. The fire loop's wait between passes and the millisecond waits of the weapon change run on
// real time; the drain of a beam or flame weapon (0.3 s), the slot search (0.1 s per slot) and the
// other waits given in seconds run on game time. Main loop only; every routine belongs to this
// component and stops with its object.
class WeaponManager final : public platform::engine::Behaviour {
public:
    using AmmoType = Corvel::Shared::AmmoType;
    using WeaponId = Corvel::Shared::WeaponID::ID;

    // ---- weapon in hand and slots
    std::vector<WeaponData> staticWeapons;  // one entry per slot (normally six); empty slots are scene data
    std::vector<bool> staticWeaponsActive;  // the slot holds a weapon
    int activeSlot = 0;
    WeaponData currentWeapon;
    platform::engine::ObjectRef<platform::engine::GameObject> weaponObj;
    platform::engine::ObjectRef<platform::engine::Transform> weaponHolder;
    platform::engine::ObjectRef<platform::engine::Transform> weaponFireOrigin;
    platform::engine::ObjectRef<platform::engine::Transform> weaponCameraOrigin;
    std::vector<std::string> initWeapons;
    // Slot weapons equipped at start fire with the player's own (upgraded) stats; a weapon that becomes
    // the weapon in hand later (slot change, pick-up, throwable) reads its stats anew as the catalogue
    // weapon at level 1, and its slot keeps those from then on.
    Weapon weaponStats;  // the weapon table

    // ---- flags
    bool isFiring = false;
    bool isReloading = false;
    bool currentWeaponHasFired = false;
    bool canChangeWeapon = true;
    bool swapWeaponNow = false;
    bool isEmpty = true;

    // ---- slot cycling
    int nextSlot = 0;
    int prevSlot = 0;
    int nextActiveSlot = 0;
    WeaponId iDbyIndex = WeaponId::ColtPeacemaker;

    // ---- animation blend values
    float weaponSizeIndex = 0;  // 0..1: the animator's blend value
    float meeleeTypeIndex = 0;  // 0..1: the animator's blend value

    // ---- hit settings (scene data)
    bool hitEnemiesWithRaycast = true;
    bool useBulletHoles = true;
    int bulletHoleProbability = 50;  // percent
    platform::engine::LayerMask _RaycastLayerMask = ~platform::engine::LayerMask{0};
    platform::engine::ObjectRef<platform::engine::Transform> FPVCamera;

    // ---- flame check
    float updateTimer = 0.3f;      // seconds
    float updateTimerCounter = 0;  // seconds gathered since the last check

    // ---- set by the character's rig hand-over
    platform::engine::ObjectRef<Rig> rig;
    platform::engine::ObjectRef<MultiAimConstraint> aimRig;
    platform::engine::ObjectRef<MultiAimConstraint> bodyRig;

    // ---- events
    platform::engine::Event<int, std::string, AmmoType> WeaponSlotChangeEvent;
    platform::engine::Event<int, AmmoType> ammoChangeEvent;
    platform::engine::Event<AmmoType> noAmmoEvent;
    platform::engine::Event<int, int, bool, int> currentAmmoEvent;  // (clip, inventory, updatePool, clipSize)
    platform::engine::Event<int, int, bool, int> currentAmmoPickupEvent;
    platform::engine::Event<> weaponSetupFinishedEvent;
    platform::engine::Event<> headShotEvent;

    // Animator parameter ids, computed once from the names.
    static const int Attack;
    static const int Reload;
    static const int Swap;
    static const int Size;
    static const int MeleeType1;
    static const int Idle;

    void Configure(Corvel::Domain::Services::Audio::IAudioService& audioService,
                   Corvel::Domain::Services::Debug::IDebugService& debugService,
                   Corvel::Domain::DataAccess::IInventoryDataAccess& inventory,
                   Corvel::Domain::DataAccess::IWeaponDataAccess& weaponData,
                   Corvel::Domain::UseCases::PowerUp::IPowerUp& powerUp,
                   Corvel::Domain::UseCases::PushNotifications::INotificationService& notificationService);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // ---- table and start-up
    static std::string GetWeaponAudio(std::string_view id, std::string_view state);
    WeaponId GetFirstWeaponAvailable() const;
    void Init();
    void InitialSetupStaticWeapon(int current, int delay);

    // ---- firing, ammunition, reload
    // A fire press while the time scale is 0 fires nothing.
    void FireChange(bool isFiring, bool meleeFinished);
    platform::async::Task<> Fire(bool isAuto);
    void FireOneShot();
    void SubstractAmmo();
    void DrainAmmoOverTime();
    void ReloadChange(bool isReloading);
    void ReloadAmmo();
    void ReloadAfterFireEvent();
    int GetAmmo(AmmoType ammoType) const;
    int GetCurrentAmmo(AmmoType ammoType) const;
    void InvokeCurrentAmmoEvent(bool updatePoolInventory);
    void InvokeCurrentAmmoPickupEvent();

    // ---- hits
    void RayCastHitOnEnemy(ProjectileController& bullet);
    // Resets one package enemy's combat: off, 2 x 1000 ms, on again aimed at the player.
    void OverrideCombatStateFix(platform::engine::Component& combat, platform::engine::Component& detection);
    static bool CheckProbability(int probability, platform::engine::EngineLog* log = nullptr);

    // ---- slots
    void ChangeActiveWeapon(int slot);
    void SetWeaponSlot(int i) { ChangeActiveWeapon(i); }
    void SetCycleWeaponsMobile(bool isBackwards);
    void SetCycleWeapons(glm::vec2 value);
    void SetStaticWeapon(WeaponId id);
    void SetPickableWeapon(WeaponId id, bool popOtherWeapon);
    void SetThrowableWeapon(WeaponId id, Corvel::Shared::WeaponID::ThrowableID throwableID,
                            platform::engine::GameObject& throwable);
    void AfterThrowAction();
    void DropThrowableItem(WeaponId id);
    WeaponId GetWeaponIDbyIndex(int index);
    std::tuple<bool, bool, int> GetWeaponIndexByID(WeaponId id);
    int CheckForEmptyStaticSlot() const;
    platform::engine::GameObject* GetActiveWeaponObj(std::string_view id);
    void SetHUDSlot(int slot, const std::string& weaponID, AmmoType ammoType) {
        WeaponSlotChangeEvent.Raise(slot, weaponID, ammoType);
    }
    void ChangeWeapon(bool popWeapon, bool initialWeapon, const std::string& id);
    void PopWeapon(const std::string& id);
    static float GetCurrentWeaponSizeWeight(WeaponSize size);
    static float GetCurrentMeeleTypeWeight(MeleeType type);
    void ResetZoomView();
    // Asks for the reminder notification.
    void SetPushNotification();

    bool HoldsThrowable() const { return currentWeapon.id.find("Throwable") != std::string::npos; }
    Corvel::Domain::Services::Audio::IAudioService* AudioService() const { return _audioService; }
    Corvel::Domain::DataAccess::IInventoryDataAccess* Inventory() const { return _inventory; }
    // The power-ups' factor on the player's damage now (1 without the service).
    float BulletDamageModifier() const {
        return _powerUp != nullptr ? _powerUp->GetBulletDamageModifier() : 1.0f;
    }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponManager>& f);

private:
    platform::async::Task<> InitRoutine();
    platform::async::Task<> InitialSetupRoutine(int current, int delay);
    platform::async::Task<> DrainRoutine();
    platform::async::Task<> CycleWeapons(bool isBackwards);
    platform::async::Task<> ChangeWeaponRoutine(bool popWeapon, bool initialWeapon, std::string id);
    platform::async::Task<> PopWeaponRoutine(std::string id);
    platform::async::Task<> ChangeToThrowable();
    platform::async::Task<> AfterThrowRoutine();
    platform::async::Task<> DropThrowableRoutine();

    platform::animation::Animator* TakeAnimator();
    bool BaseLayerIs(const char* state);
    void ReloadAtOnce();
    void DeactivateFireOriginChildren(bool active);
    void DebugLog(const std::string& text) const;
    WeaponStats ReadLevelOneStats(std::string_view id);
    void HideHeldModels();
    void WriteBlendWeights(bool throwable);
    bool SlotEventsOn() const { return staticWeapons.size() <= 6; }
    int InventoryCount() const { return GetCurrentAmmo(currentWeapon.ammoType); }
    // The holder and its first active muzzle; false when either is missing.
    bool TakeHolderAndMuzzle();
    // The table row for `id`; false (and an error in the engine log) when the table has none.
    bool TableRow(const std::string& id, WeaponData& row);

    platform::engine::ObjectRef<PlayerController> _controller;
    platform::engine::ObjectRef<LevelManager> _levelManager;
    ICharacterActions* _actions = nullptr;
    platform::engine::ObjectRef<platform::animation::Animator> _animator;
    platform::engine::ObjectRef<ProjectilePoolManager> _poolManager;
    platform::engine::ObjectRef<BulletHolePoolManager> _bulletHolePoolManager;
    std::shared_ptr<Corvel::Entities::UserWeapon> _weapon;

    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
    Corvel::Domain::DataAccess::IInventoryDataAccess* _inventory = nullptr;
    Corvel::Domain::DataAccess::IWeaponDataAccess* _weaponData = nullptr;
    Corvel::Domain::UseCases::PowerUp::IPowerUp* _powerUp = nullptr;
    Corvel::Domain::UseCases::PushNotifications::INotificationService* _notificationService = nullptr;
    bool _subscribed = false;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::WeaponManager> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>,
                           Corvel::Domain::Services::Debug::IDebugService,
                           Corvel::Domain::DataAccess::IInventoryDataAccess,
                           platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess,
                                            Corvel::Shared::InjectionReferences::Weapon>,
                           Corvel::Domain::UseCases::PowerUp::IPowerUp,
                           Corvel::Domain::UseCases::PushNotifications::INotificationService>;
};
