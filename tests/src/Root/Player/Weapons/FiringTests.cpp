// The fire loop, the clip and inventory counts and reloads, on virtual time at two frame steps.

#include <gtest/gtest.h>

#include "Root/Player/Weapons/WeaponManager.h"
#include "common/PlayerFixtures.h"
#include "engine_testkit/TestWorld.h"

namespace corvel::testing::player {
namespace {

// A weapon manager is driven through presses, releases and reload requests, and its counts, flags,
// events and sounds are read back from fake services. Two counts matter: the clip in
// currentWeapon.ammo and the stock in the inventory. A bullet shot lowers both, while a reload
// refills the clip from the stock without lowering it. Tests put a weapon in hand with Hold, call
// FireChange and let virtual time run, so waits are exact to a frame. The suite runs at two frame
// steps, so no expectation may depend on one frame length.
struct Firing : ::testing::TestWithParam<float> {
    platform::engine::testing::TestWorld w{{.dt = GetParam()}};
    Services s;
    WeaponManager* wm = nullptr;
    std::vector<AmmoType> noAmmo;
    // Each entry holds the clip, the inventory count, a flag and the clip size, in the order the
    // event passes them.
    std::vector<std::tuple<int, int, bool, int>> current;

    // The listeners are added before the first step, so events raised during start-up are recorded
    // too.
    void SetUp() override {
        auto& player = w.Create("Player");
        wm = &player.AddComponent<WeaponManager>();
        wm->Configure(s.audio, s.debug, s.inventory, s.catalogue, s.powerUps, s.notifications);
        // No slot is filled and none is the empty hand: the start-up selects nothing.
        wm->staticWeapons.assign(6, Row("Axe", AmmoType::Melee, 0));
        wm->staticWeaponsActive.assign(6, false);
        wm->noAmmoEvent.Add([this](AmmoType t) { noAmmo.push_back(t); });
        wm->currentAmmoEvent.Add(
            [this](int c, int i, bool u, int size) { current.emplace_back(c, i, u, size); });
        w.Step();
    }
    int Inventory(AmmoType t) { return s.inventory.ammo[t]; }
};

TEST_P(Firing, TheLastShotOfAllRaisesNoAmmoThenFires) {
    s.inventory.ammo[AmmoType::Gun] = 1;
    Hold(*wm, Row("GunGlock", AmmoType::Gun, 12), 1, 0.2f);
    // The single round leaves clip and inventory at 0 within this one call, so the no-ammo event
    // and the fire sound both come from the same press.
    wm->FireChange(true, false);
    EXPECT_EQ(noAmmo.size(), 1u);
    EXPECT_EQ(wm->currentWeapon.ammo, 0);
    EXPECT_EQ(Inventory(AmmoType::Gun), 0);
    EXPECT_EQ(s.audio.Count("M1911_fire"), 1);
}

TEST_P(Firing, AnEmptyClipWithAmmunitionLeftReloadsInsteadOfFiring) {
    s.inventory.ammo[AmmoType::Rifle] = 12;
    Hold(*wm, Row("AK47", AmmoType::Rifle, 30), 0, 0.1f);
    wm->FireChange(true, false);
    // The refill is min(inventory 12, clip size 30) = 12. It takes effect at once, while
    // isReloading stays set afterwards.
    EXPECT_EQ(wm->currentWeapon.ammo, 12);
    EXPECT_EQ(Inventory(AmmoType::Rifle), 12) << "a reload lowers nothing";
    EXPECT_TRUE(wm->isReloading);
    EXPECT_EQ(s.audio.Count("AK_reload"), 1);
    EXPECT_EQ(s.audio.Count("AK_fire"), 0);
}

TEST_P(Firing, NothingLeftAtAllPlaysNoAmmo) {
    s.inventory.ammo[AmmoType::Rifle] = 0;
    Hold(*wm, Row("AK47", AmmoType::Rifle, 30), 0, 0.1f);
    // With clip and inventory both at 0 there is nothing to reload from, so the press ends in the
    // sound and the event.
    wm->FireChange(true, false);
    EXPECT_EQ(s.audio.Count("noAmmo"), 1);
    EXPECT_EQ(noAmmo.size(), 1u);
}

TEST_P(Firing, AnAutomaticRifleHeldRunsTheClipDownAndStops) {
    s.inventory.ammo[AmmoType::Rifle] = 50;
    Hold(*wm, Row("AK47", AmmoType::Rifle, 30, ProjectileType::Bullet, true), 5, 0.1f);
    wm->FireChange(true, false);
    // Five rounds at 0.1 s apart are gone in about half a second; the rest of the time shows that
    // the loop neither goes on nor reloads by itself. The inventory falls by the five shots, 50 -
    // 5 = 45.
    w.RunFor(2.0);
    EXPECT_EQ(wm->currentWeapon.ammo, 0);
    EXPECT_EQ(Inventory(AmmoType::Rifle), 45);
    EXPECT_FALSE(wm->isFiring) << "the loop clears the firing flag at clip 0";
    // The refill after firing is a separate call, here min(45, 30) = 30.
    wm->ReloadAfterFireEvent();
    EXPECT_EQ(wm->currentWeapon.ammo, 30);
}

TEST_P(Firing, TheRateOfFireWaitIsCutToWholeMilliseconds) {
    s.inventory.ammo[AmmoType::Rifle] = 50;
    Hold(*wm, Row("AK47", AmmoType::Rifle, 30, ProjectileType::Bullet, true), 30, 0.25f);
    wm->FireChange(true, false);
    // The first shot falls with the press and the second 250 ms later, so 0.23 s sees one and 0.28
    // s sees two. The margin leaves room for a frame: with steps of 0.02 s, 0.25 s is not on a
    // frame and the next one is at 0.26 s.
    w.RunFor(0.23);
    EXPECT_EQ(wm->currentWeapon.ammo, 29);
    w.RunFor(0.05);
    EXPECT_EQ(wm->currentWeapon.ammo, 28);
}

TEST_P(Firing, ASingleShotWeaponCannotBeTappedFasterThanItsRate) {
    Hold(*wm, Row("GunGlock", AmmoType::Gun, 12), 12, 0.5f);
    wm->FireChange(true, false);
    wm->FireChange(false, false);
    w.RunFor(0.1);
    // This press comes 0.1 s into a wait of 0.5 s. It is dropped, not queued, or the clip would
    // fall again without a further press.
    wm->FireChange(true, false);
    wm->FireChange(false, false);
    EXPECT_EQ(wm->currentWeapon.ammo, 11) << "a press during the wait starts nothing";
    w.RunFor(0.5);
    wm->FireChange(true, false);
    EXPECT_EQ(wm->currentWeapon.ammo, 10);
}

TEST_P(Firing, ABeamHeldForASecondDrainsFourUnitsAndLeavesTheClip) {
    s.inventory.ammo[AmmoType::Special] = 20;
    // The 2 s rate of fire does not set the drain, which takes one unit from the inventory every
    // 0.3 s, the first at the press.
    Hold(*wm, Row("LaserPlasmaCannon", AmmoType::Special, 20, ProjectileType::LaserBeam), 20, 2.0f);
    wm->FireChange(true, false);
    w.RunFor(1.0);
    EXPECT_EQ(Inventory(AmmoType::Special), 16) << "at 0, 0.3, 0.6 and 0.9 s";
    EXPECT_EQ(wm->currentWeapon.ammo, 20);
    wm->FireChange(false, false);
    w.RunFor(1.0);
    EXPECT_EQ(Inventory(AmmoType::Special), 16) << "the drain ends with the release";
}

// A release: a flame weapon stops its fire loop and turns its flames off; a flame or beam weapon
// destroys every effect object tagged "SpecialWeaponFX" that it left in the scene; other weapons
// leave such objects alone.
TEST_P(Firing, AReleaseOfAFlameOrBeamWeaponDestroysItsEffectsAndAFlameStopsItsLoop) {
    struct Case {
        const char* id;
        ProjectileType type;
        bool destroysEffects;
        std::vector<std::string> stoppedLoops;
    };
    for (const Case& c : {Case{"FlamethrowerTovik", ProjectileType::Fire, true, {"flamethrower_fire"}},
                          Case{"LaserPlasmaCannon", ProjectileType::LaserBeam, true, {}},
                          Case{"AK47", ProjectileType::Bullet, false, {}}}) {
        SCOPED_TRACE(c.id);
        // The audio record is shared by the cases, so stops noted for the previous weapon must not
        // count for this one.
        s.audio.stoppedLoops.clear();
        auto& origin = w.Create("FireOrigin");
        // Flames are found as children of the fire origin, so the parent matters here.
        auto& flame = w.Create("Flame", &origin.GetTransform());
        wm->weaponFireOrigin = &origin.GetTransform();
        s.inventory.ammo[AmmoType::Special] = 20;
        s.inventory.ammo[AmmoType::Rifle] = 20;
        Hold(*wm,
             Row(c.id, c.type == ProjectileType::Bullet ? AmmoType::Rifle : AmmoType::Special, 20, c.type),
             20, 0.1f);
        wm->FireChange(true, false);
        // These references turn empty once their object is destroyed, which lets the test ask
        // about an effect after it is gone.
        std::vector<platform::engine::ObjectRef<platform::engine::GameObject>> effects;
        for (int i = 0; i < 2; ++i) {
            auto& fx = w.Create("Effect");
            fx.SetTag("SpecialWeaponFX");
            effects.emplace_back(&fx);
        }
        auto& other = w.Create("Untagged");
        w.Step();

        wm->FireChange(false, false);
        // One step lets the destruction take effect before the references are read.
        w.Step();
        for (const auto& fx : effects)
            EXPECT_EQ(!fx, c.destroysEffects);
        EXPECT_FALSE(other.IsDestroyed());
        EXPECT_EQ(s.audio.stoppedLoops, c.stoppedLoops);
        EXPECT_EQ(flame.ActiveSelf(), c.type != ProjectileType::Fire)
            << "a flame weapon turns its flames off";
        // Effects the weapon left alone are removed by hand, so that no tagged object is carried
        // over to another case.
        for (const auto& fx : effects)
            if (fx) w->Destroy(*fx.Get());
        w->Destroy(other);
        w->Destroy(origin);
        w.RunFor(0.2);  // the fire loop's wait ends before the next weapon
    }
}

// With no fuel left the flames under the fire origin go out, checked every 0.3 s rather than every
// frame; while fuel is left they stay.
TEST_P(Firing, AFlameWeaponWithoutFuelPutsItsFlamesOutAtTheNextCheckEveryThirdOfASecond) {
    auto& origin = w.Create("FireOrigin");
    auto& flame = w.Create("Flame", &origin.GetTransform());
    wm->weaponFireOrigin = &origin.GetTransform();
    Hold(*wm, Row("FlamethrowerTovik", AmmoType::Special, 20, ProjectileType::Fire), 20, 0.1f);
    // The inventory count is the fuel; the clip stays at 20 and plays no part in the check.
    s.inventory.ammo[AmmoType::Special] = 1;
    w.RunFor(1.0);
    EXPECT_TRUE(flame.ActiveSelf()) << "fuel is left";

    s.inventory.ammo[AmmoType::Special] = 0;
    // The counter's position after the first second depends on the frame step. Starting it from 0
    // puts the next check at 0.3 s, after the look at 0.25 s and before the one at 0.35 s.
    wm->updateTimerCounter = 0;  // a check has just run
    w.RunFor(0.25);
    EXPECT_TRUE(flame.ActiveSelf()) << "no check has run since the fuel ran out";
    w.RunFor(0.1);
    EXPECT_FALSE(flame.ActiveSelf());
}

TEST_P(Firing, AClipOfOneReloadsAfterEveryShot) {
    s.inventory.ammo[AmmoType::Sniper] = 5;
    Hold(*wm, Row("Winchester70", AmmoType::Sniper, 1), 1, 0.5f);
    // One call does it all: the shot takes the clip from 1 to 0 and the inventory from 5 to 4,
    // then the reload sets min(4, 1) = 1.
    wm->FireChange(true, false);
    EXPECT_EQ(Inventory(AmmoType::Sniper), 4);
    EXPECT_EQ(wm->currentWeapon.ammo, 1) << "reloaded at once";
}

TEST_P(Firing, NoShotWhilePausedOrReloading) {
    Hold(*wm, Row("GunGlock", AmmoType::Gun, 12), 12, 0.1f);
    w.Loop().SetTimeScale(0);
    wm->FireChange(true, false);
    EXPECT_EQ(wm->currentWeapon.ammo, 12);
    w.Loop().SetTimeScale(1);
    // The release ends the press made during the pause, so the next one is held back by
    // isReloading alone.
    wm->FireChange(false, false);
    wm->isReloading = true;
    wm->FireChange(true, false);
    EXPECT_EQ(wm->currentWeapon.ammo, 12);
}

TEST_P(Firing, AReloadRequestOnlyActsBelowAFullClipWithAmmunitionLeft) {
    s.inventory.ammo[AmmoType::Rifle] = 50;
    Hold(*wm, Row("AK47", AmmoType::Rifle, 30), 30, 0.1f);
    // The clip is already at 30 of 30, so even a true request is ignored.
    wm->ReloadChange(true);
    EXPECT_FALSE(wm->isReloading);
    wm->currentWeapon.ammo = 3;
    // A false request does nothing, even with a clip of 3 and 50 in the inventory.
    wm->ReloadChange(false);
    EXPECT_EQ(wm->currentWeapon.ammo, 3);
    wm->ReloadChange(true);
    EXPECT_EQ(wm->currentWeapon.ammo, 30);
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back(), std::make_tuple(30, 50, true, 30));
}

TEST_P(Firing, WithSevenSlotsNoSlotAmmunitionEventIsRaised) {
    // The set-up fills six slots. With a seventh the slot event falls silent, while the event for
    // the weapon in hand is still raised.
    wm->staticWeapons.resize(7);
    int slotEvents = 0;
    wm->ammoChangeEvent.Add([&](int, AmmoType) { ++slotEvents; });
    Hold(*wm, Row("GunGlock", AmmoType::Gun, 12), 12, 0.1f);
    wm->FireChange(true, false);
    EXPECT_EQ(slotEvents, 0);
    EXPECT_FALSE(current.empty());
}

TEST_P(Firing, AMeleeReleaseKeepsFiringUntilTheAnimationEnds) {
    Hold(*wm, Row("Axe", AmmoType::Melee, 0), 0, 0.5f);
    wm->FireChange(true, false);
    w.RunFor(0.6);
    // The second argument reports the end of the animation. A release without it leaves the weapon
    // firing and locked in hand, although the 0.5 s wait is over.
    wm->FireChange(false, false);
    EXPECT_TRUE(wm->isFiring);
    EXPECT_FALSE(wm->canChangeWeapon);
    wm->FireChange(false, true);
    EXPECT_FALSE(wm->isFiring);
    EXPECT_TRUE(wm->canChangeWeapon);
}

// The parameter is the frame step in seconds, so 60 and 50 frames a second.
INSTANTIATE_TEST_SUITE_P(TwoSteps, Firing, ::testing::Values(1.0f / 60.0f, 0.02f));

}  // namespace
}  // namespace corvel::testing::player
