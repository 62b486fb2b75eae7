/*
 * Gives player tests controllable services and short builders for weapon rows. A test sets the
 * doubles' public fields, runs the player code, then reads counters and ammo totals back. Weapon
 * stats have two sources kept apart on purpose of telling them from each other: Row stamps a table
 * damage of 999, while Catalogue answers 10 unless told otherwise. Hold skips the start-up path
 * and puts a finished row straight into a WeaponManager's hand.
 */
#pragma once

// Doubles and small builders shared by the player tests: the services a level scene injects, kept
// in fields so a test can read what the player side asked of them.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/UseCases/Ads/IShowSaveMe.h"
#include "Domain/UseCases/PowerUp/IActivatePowerUp.h"
#include "Domain/UseCases/PowerUp/IPowerUp.h"
#include "Domain/UseCases/PowerUp/IPowerUpAd.h"
#include "Domain/UseCases/PushNotifications/INotificationService.h"
#include "Domain/UseCases/RewardScreen/IRewardScreenServices.h"
#include "Root/Player/Character/Markers.h"
#include "Root/Player/Weapons/WeaponData.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "common/DebugLog.h"
#include "common/InventoryDouble.h"
#include "common/SilentAudio.h"

namespace corvel::testing::player {

using namespace ZQ::Scripts::Root::Player;
using Corvel::Shared::AmmoType;
using WeaponId = Corvel::Shared::WeaponID::ID;

// Both modifiers start at 1, which is neutral for a multiplier. The getters read the fields on
// each call, so a test can switch a power-up on midway.
class PowerUps final : public Corvel::Domain::UseCases::PowerUp::IPowerUp {
public:
    float damage = 1.0f;
    float reduction = 1.0f;
    float GetBulletDamageModifier() override { return damage; }
    float GetDamageReductionModifier() override { return reduction; }
};

// Counts creations whether or not Init was called first, since Init is ignored.
class Notifications final : public Corvel::Domain::UseCases::PushNotifications::INotificationService {
public:
    int created = 0;
    void Init(Corvel::Entities::PushNotifications::NotificationConfiguration) override {}
    void CreateNotification() override { ++created; }
};

class SaveMe final : public Corvel::Domain::UseCases::Ads::IShowSaveMe {
public:
    int shown = 0;
    void ShowSaveMe() override { ++shown; }
};

// Keeps real running totals, so ammo taken by the code under test shows up in the next GetAmmo.
class AmmoInventory final : public InventoryDouble {
public:
    // Melee has no entry and therefore reads as 0.
    std::map<AmmoType, int> ammo{
        {AmmoType::Gun, 30}, {AmmoType::Rifle, 90}, {AmmoType::Sniper, 15}, {AmmoType::Special, 20}};
    std::vector<std::string> equipped;
    int GetAmmo(AmmoType t) const override {
        auto it = ammo.find(t);
        return it == ammo.end() ? 0 : it->second;
    }
    // Only the size of `n` counts, not its sign: adding -5 to Gun's 30 gives 35. The new total is
    // returned, and a type without an entry starts from 0.
    int AddAmmo(AmmoType t, int n) override { return ammo[t] += n < 0 ? -n : n; }
    // The sign is dropped here too, and the total has no floor: subtracting 20 from Sniper's 15
    // leaves -5.
    int SubtractAmmo(AmmoType t, int n) override { return ammo[t] -= n < 0 ? -n : n; }
    std::vector<std::string> GetEquippedUserWeapons() const override { return equipped; }
};

// Catalogue: every weapon has the stats given here (level-1 values); owned weapons carry the
// upgraded damage given in `owned`.
class Catalogue final : public Corvel::Domain::DataAccess::IWeaponDataAccess {
public:
    std::map<std::string, float> catalogueDamage;  // default 10
    // Having a key here is what makes a weapon owned for UserWeaponContains.
    std::map<std::string, float> owned;            // id -> upgraded damage
    // Shared by all weapons, owned or not.
    float rateOfFire = 0.1f;

    const std::vector<Corvel::Entities::WeaponItem>& GetAllWeapons() const override { return _items; }
    const std::vector<std::string>& GetStoreWeaponsId() const override { return _ids; }
    bool UserWeaponContains(std::string_view id) const override { return owned.count(std::string(id)) > 0; }
    // Answers an empty list and leaves `owned` untouched; a test grants a weapon by writing to
    // `owned`.
    platform::async::Task<UserWeaponList> AddWeaponsToUser(
        std::vector<Corvel::Domain::DataAccess::WeaponToAdd>) override {
        co_return UserWeaponList{};
    }
    platform::async::Task<> RemoveWeaponsToUser(UserWeaponList) override { co_return; }
    std::vector<std::string> GetInitialWeaponsId() const override { return {}; }
    const UserWeaponList& GetAllUserWeapons() const override { return _owned; }
    std::shared_ptr<Corvel::Entities::UserWeapon> GetUserWeapon(std::string_view id) override {
        // at() throws std::out_of_range for a weapon missing from `owned`, so callers need
        // UserWeaponContains to be true first.
        return Make(std::string(id), owned.at(std::string(id)));
    }
    std::shared_ptr<Corvel::Entities::UserWeapon> GetWeapon(std::string_view id) override {
        // Ignores ownership: with Rifle at 25 in `catalogueDamage` and 40 in `owned`, this answers
        // 25 and GetUserWeapon answers 40.
        auto it = catalogueDamage.find(std::string(id));
        return Make(std::string(id), it == catalogueDamage.end() ? 10.0f : it->second);
    }
    // Reports success without storing anything, so later lookups still give the damage set in the
    // maps.
    platform::async::Task<bool> UpdateWeapon(const Corvel::Entities::UserWeapon&) override { co_return true; }
    std::vector<std::string> GetModifiersId() const override { return {}; }
    Corvel::Entities::WeaponProcessor::WeaponModifierHolder GetWeaponModifier(
        std::string_view) const override {
        return {};
    }

private:
    // Builds a new object per call, so a change made to a returned weapon does not reach the next
    // lookup. Only damage and fire rate vary; the other stats are fixed.
    std::shared_ptr<Corvel::Entities::UserWeapon> Make(const std::string& id, float damage) const {
        Corvel::Shared::ItemAttributes a;
        a.damage = damage;
        a.firerate = rateOfFire;
        a.accuracy = 0.5f;
        a.range = 40;
        a.reload = 2;
        return std::make_shared<Corvel::Entities::UserWeapon>(Corvel::Entities::WeaponItem(id, id, a),
                                                              "instance", Corvel::Entities::WeaponState{},
                                                              Corvel::Shared::WeaponModifier{});
    }
    // These three stay empty. They exist because their getters return references, which need an
    // object that outlives the call.
    std::vector<Corvel::Entities::WeaponItem> _items;
    std::vector<std::string> _ids;
    UserWeaponList _owned;
};

// The reward screen a level hands its end to: the player's tests end no level.
class NoRewardScreen final : public Corvel::Domain::UseCases::RewardScreen::IRewardScreenServices {
public:
    void ShowRewardScreen() override {}
    void SetFinishedLevelData(const std::string&, const std::string&,
                              Corvel::Shared::RecordList<Corvel::Shared::LevelRewardData>,
                              std::optional<Corvel::Shared::WeaponMasterData>,
                              Corvel::Shared::LevelManagerXPData) override {}
};

// PlayerWorld passes six of these to WeaponManager::Configure; `saveMe`, `bus` and `rewardScreen`
// are left for the test to wire up.
struct Services {
    SilentAudio audio;
    DebugLog debug;
    AmmoInventory inventory;
    Catalogue catalogue;
    PowerUps powerUps;
    SaveMe saveMe;
    Notifications notifications;
    Corvel::App::Services::EventDispatcher::EventDispatcher bus;
    NoRewardScreen rewardScreen;
};

// A table row for a test weapon.
inline WeaponData Row(const std::string& id, AmmoType ammo, int clip,
                      ProjectileType type = ProjectileType::Bullet, bool isAuto = false) {
    WeaponData r;
    r.id = id;
    // `id` must spell a WeaponId enumerator, because the enum value is parsed from the text.
    r.weaponID = Corvel::Shared::EnumParse<WeaponId>(id);
    r.ammoType = ammo;
    // This is the capacity; the rounds loaded are a separate field, which Hold sets.
    r.clipSize = clip;
    r.projectileType = type;
    r.isAuto = isAuto;
    r.damage = 999;  // the table's own stats are never fired with
    return r;
}

// The weapon in hand set as the start-up would leave it.
inline void Hold(WeaponManager& wm, WeaponData row, int clip, float rateOfFire, float damage = 10) {
    // `row` is a copy, so the caller's row keeps its values. Here `clip` means rounds loaded: a
    // row built with clip 30 and held with 12 has 12 of 30. The damage argument replaces Row's
    // 999.
    row.ammo = clip;
    row.rateOfFire = rateOfFire;
    row.damage = damage;
    wm.currentWeapon = row;
}

}  // namespace corvel::testing::player
