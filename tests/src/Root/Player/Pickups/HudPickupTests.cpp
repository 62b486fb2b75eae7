// The level pickups that talk to the HUD: ammunition (slot texts always, the in-hand count only for
// the weapon in hand's ammunition), health, a weapon pickup that gives ammunition, and the score
// reporter on an enemy.

#include <gtest/gtest.h>

#include "Root/Player/Hud/ScoreController.h"
#include "Root/Player/Pickups/AmmoPickup.h"
#include "Root/Player/Pickups/HealthPickup.h"
#include "Root/Player/Pickups/WeaponPickup.h"
#include "platform/physics/BoxCollider.h"
#include "src/Root/Player/Hud/HudWorld.h"

namespace corvel::testing::hud {
namespace {

// Checks how pickups and the score reporter reach the HUD, by calling SetType or AddScore directly
// instead of walking into anything. The fixture starts a full HUD world with the Glock in hand and
// only then begins counting in-hand refreshes, so start-up refreshes are not included. The tests
// compare that count with the slot texts, because a pickup of another ammunition type must update
// the slots and leave the hand alone. Items get their collider before the pickup component, since
// taking one switches the collider off.
struct Pickups : HudWorld, ::testing::Test {
    int inHandRefreshes = 0;
    void SetUp() override {
        MakeDefault();
        w.RunFor(1.18);
        ASSERT_EQ(wm->currentWeapon.id, "GunGlock");
        wm->currentAmmoPickupEvent.Add([this](int, int, bool, int) { ++inHandRefreshes; });
    }
    template <typename T>
    T& Item(const char* name) {
        auto& go = w.Create(name);
        go.AddComponent<platform::physics::BoxCollider>();
        return go.AddComponent<T>();
    }
};

TEST_F(Pickups, RifleAmmunitionWhileHoldingAPistolRefreshesTheSlotsButNotTheHand) {
    auto& ammo = Item<AmmoPickup>("RifleAmmo");
    ammo.Configure(s.inventory, s.audio);
    ammo._ammoType = AmmoType::Rifle;
    w.Step();
    // Applied without a frame afterwards, so the inventory, the slot text, the sound and the
    // hiding must all be done inside this call.
    ammo.SetType();
    EXPECT_EQ(s.inventory.ammo[AmmoType::Rifle], 120);
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[1]), "120");
    EXPECT_EQ(inHandRefreshes, 0);
    EXPECT_EQ(s.audio.Count("pickup_ammo"), 1);
    EXPECT_FALSE(ammo.GetComponent<platform::physics::BoxCollider>()->IsEnabled());
    EXPECT_FALSE(ammo.GetGameObject().ActiveSelf());
}

// Starts from an empty stock with the no-ammunition popup up, so the 12 rounds are the whole total
// and the popup can disappear only because of the pickup.
TEST_F(Pickups, AmmunitionForTheWeaponInHandRefreshesTheHandAndHidesThePopup) {
    w.RunFor(0.85);
    s.inventory.ammo[AmmoType::Gun] = 0;
    wm->noAmmoEvent.Raise(AmmoType::Gun);
    ASSERT_TRUE(PopupShown());
    auto& ammo = Item<AmmoPickup>("PistolAmmo");
    ammo.Configure(s.inventory, s.audio);
    ammo.ammo = 12;
    w.Step();
    ammo.SetType();
    EXPECT_EQ(inHandRefreshes, 1);
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[0]), "12");
    // The second number is the stock less what the clip holds: with 12 in stock, a clip of 5 would
    // read "5/7".
    EXPECT_EQ(TextOf(hud->ammoCounterText),
              std::to_string(wm->currentWeapon.ammo) + "/" + std::to_string(12 - wm->currentWeapon.ammo));
    EXPECT_FALSE(PopupShown());
}

// The result of 125 with a gift of 25 means the player had 100, so the pickup adds on top and does
// not stop at 100.
TEST_F(Pickups, HealthGivesTwentyFiveByDefault) {
    auto& pack = Item<HealthPickup>("Medkit");
    pack.Configure(s.audio);
    w.Step();
    pack.SetType();
    EXPECT_EQ(health->health, 125);
    EXPECT_EQ(TextOf(hud->healthText), "HP: 125");
    EXPECT_EQ(s.audio.Count("pickup_ammo"), 1);
    EXPECT_FALSE(pack.GetGameObject().ActiveSelf());
}

TEST_F(Pickups, AWeaponPickupWithAmmunitionRefreshesTheHud) {
    auto& pickup = Item<WeaponPickup>("AKOnTheFloor");
    pickup.weaponID = Corvel::Shared::WeaponID::ID::AK47;
    pickup.Configure(s.inventory);
    pickup._giveAmmo = true;
    pickup._ammoType = AmmoType::Rifle;
    w.Step();
    // The switch to the AK has to come before the ammunition is handed over. In the other order
    // the Glock would still be in hand, the rifle rounds would not match it, and the refresh count
    // would stay 0.
    pickup.SetType();
    EXPECT_EQ(wm->currentWeapon.id, "AK47") << "switched to the carried rifle";
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[1]), "120");
    EXPECT_EQ(inHandRefreshes, 1) << "the rifle's ammunition is the hand's";

    auto& other = Item<WeaponPickup>("GlockOnTheFloor");
    other.weaponID = Corvel::Shared::WeaponID::ID::AK47;
    other.Configure(s.inventory);
    other._giveAmmo = true;
    other._ammoType = AmmoType::Sniper;
    w.Step();
    // The AK is in hand again, but the ammunition is for a sniper rifle, so the third slot's text
    // changes and the count stays at the 1 left by the first pickup.
    other.SetType();
    EXPECT_EQ(TextOf(hud->weaponSlotAmmo[2]), "45");
    EXPECT_EQ(inHandRefreshes, 1);
}

// The event must carry the points, the enemy's world position and the flag unchanged, and the
// flyer must show the points as text. Both happen within the AddScore call.
TEST_F(Pickups, AnEnemysScoreReporterRaisesTheFlyerWithItsPosition) {
    std::vector<std::tuple<int, glm::vec3, bool>> raised;
    hud->ScoreAddEvent.Add([&](int v, glm::vec3 p, bool h) { raised.emplace_back(v, p, h); });
    auto& enemy = w.Add<ScoreController>("Enemy");
    enemy.GetTransform().SetPosition({3, 0, 4});
    w.Step();
    enemy.AddScore(120, true);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(std::get<0>(raised[0]), 120);
    EXPECT_EQ(std::get<1>(raised[0]), glm::vec3(3, 0, 4));
    EXPECT_TRUE(std::get<2>(raised[0]));
    EXPECT_EQ(hud->scoreFlyer->GetText(), "120");

    auto& lone = w.Add<ScoreController>("NoHud");
    w->Destroy(*canvas);
    w.Step();
    // The reference is emptied by hand after the canvas is gone, so AddScore meets the case of
    // having no HUD at all and must simply return.
    lone._inGameHUDManager = {};
    EXPECT_NO_THROW(lone.AddScore(5, false));
}

}  // namespace
}  // namespace corvel::testing::hud
