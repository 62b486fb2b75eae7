// The weapon table's look-up by substring, the sound key of each weapon and state, and the start-up
// overlay of the player's own stats.

#include <gtest/gtest.h>

#include "Root/Player/Weapons/Weapon.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "common/PlayerFixtures.h"
#include "engine_testkit/TestWorld.h"

namespace corvel::testing::player {
namespace {

// Weapon rows are looked up, weapon states are turned into sound keys, and the manager's start-up
// is followed from equipped ids to the weapon in hand. The first two parts need no world. The
// start-up tests fill the fake inventory and catalogue, build a player and let time run: owned
// weapons that are equipped go into their slots with the catalogue's damage, and a second after
// the start one slot is selected. Events are recorded to show when each of these happens.
TEST(WeaponTable, TheFirstRowContainingTheIdAnswersAndAMissingRowIsAnError) {
    Weapon table;
    table.weapons = {Row("AK47", AmmoType::Rifle, 30), Row("Parker", AmmoType::Sniper, 5)};
    // The search stops at the first id that contains the request, so an exact match further down
    // is not reached: "Parker" in the second row loses to this one. The order of the rows is
    // therefore part of the table's meaning. Only the id changes here; the clip size of 30 stays
    // and is checked below.
    table.weapons[0].id = "ParkerDHE";  // a longer id placed first takes "Parker"'s requests
    EXPECT_EQ(table.GetDataByID("Parker").id, "ParkerDHE");
    EXPECT_EQ(table.GetWeapon("DHE").id, "ParkerDHE");
    EXPECT_THROW(table.GetDataByID("parker"), WeaponRowMissingError) << "the test is case-sensitive";
    WeaponData copy = table.GetDataByID("Parker");
    copy.clipSize = 99;
    EXPECT_EQ(table.weapons[0].clipSize, 30) << "a row is handed out as a copy";
}

// Keys are not unique to a weapon: GunGlock and TommyGun share one reload sound.
TEST(WeaponTable, SoundKeysByExactIdAndState) {
    struct Case {
        const char* id;
        const char* state;
        const char* key;
    } cases[] = {
        {"LaserPlasmaCannon", "fire", "enterBulletTime"},
        {"GunGlock", "reload", "M1911_reload"},
        {"TommyGun", "reload", "M1911_reload"},
        {"M4", "fire", "M4_Fire"},
        {"FNScar", "ready", "SCAR Ready"},
        {"GrenadeLauncher", "fire", "sci-fi-Shotgun"},
        {"FlamethrowerTovik", "fire", "flamethrower_fire"},
        {"Axe", "hit", "SWORD_Swing_Stab_Body_Gore_stereo"},
        {"Unarmed", "swing", "WHOOSH_Air_Blade_RR2_mono"},
        {"Sword", "ready", ""},
        {"m4", "fire", ""},
        {"AK47", "swing", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeaponManager::GetWeaponAudio(c.id, c.state), c.key) << c.id << "/" << c.state;
}

struct StartUp : ::testing::Test {
    platform::engine::testing::TestWorld w{{.dt = 0.02f}};
    Services s;
    WeaponManager* wm = nullptr;

    // Time does not advance in here, so a test can still add its listeners afterwards and miss
    // nothing of the start-up. Ids that match no owned weapon, such as "0", leave their slot on
    // the inactive "Unarmed" row.
    void Build(std::vector<std::string> equipped) {
        s.inventory.equipped = std::move(equipped);
        auto& holder = w.Create("Holder");
        holder.SetTag("WeaponHolder");
        auto& player = w.Create("Player");
        player.SetTag("Player");
        wm = &player.AddComponent<WeaponManager>();
        wm->Configure(s.audio, s.debug, s.inventory, s.catalogue, s.powerUps, s.notifications);
        wm->weaponStats.weapons = {Row("Unarmed", AmmoType::Melee, 0), Row("AK47", AmmoType::Rifle, 30),
                                   Row("GunGlock", AmmoType::Gun, 12)};
        wm->staticWeapons.assign(6, Row("Unarmed", AmmoType::Melee, 0));
        wm->staticWeaponsActive.assign(6, false);
    }
};

TEST_F(StartUp, EquippedSlotsFireWithTheUpgradedStatsAndTheFirstActiveSlotIsSelected) {
    s.catalogue.owned = {{"AK47", 55.0f}, {"GunGlock", 21.0f}};
    Build({"0", "AK47", "GunGlock", "3", "4", "5"});
    std::vector<std::pair<int, std::string>> slotEvents;
    wm->WeaponSlotChangeEvent.Add(
        [&](int slot, const std::string& id, AmmoType) { slotEvents.emplace_back(slot, id); });
    int finished = 0;
    wm->weaponSetupFinishedEvent.Add([&] { ++finished; });
    w.RunFor(0.9);
    EXPECT_EQ(finished, 0) << "the first weapon is selected 1000 ms after the start";
    w.RunFor(0.3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(wm->activeSlot, 1);
    EXPECT_EQ(wm->currentWeapon.id, "AK47");
    // The table row supplies the clip size, but the damage comes from the catalogue's entry for
    // the owned weapon.
    EXPECT_FLOAT_EQ(wm->currentWeapon.damage, 55.0f);
    EXPECT_EQ(wm->currentWeapon.ammo, 30) << "clip = min(inventory 90, clip size 30)";
    // The two equipped slots account for two events, and selecting the first weapon raises the one
    // for slot 1 again.
    ASSERT_EQ(slotEvents.size(), 3u);
    EXPECT_EQ(slotEvents[0], (std::pair<int, std::string>{1, "AK47"}));
    EXPECT_EQ(slotEvents[2], (std::pair<int, std::string>{1, "AK47"}));
}

TEST_F(StartUp, SevenEquippedIdsRaiseNoSlotEventUntilTheInitialSetUp) {
    s.catalogue.owned = {{"AK47", 55.0f}};
    // Six ids fit the six slots. With seven, filling the slots raises no event, and the single one
    // counted below comes with the selection after one second.
    Build({"AK47", "1", "2", "3", "4", "5", "6"});
    int events = 0;
    wm->WeaponSlotChangeEvent.Add([&](int, const std::string&, AmmoType) { ++events; });
    w.RunFor(0.5);
    EXPECT_EQ(events, 0);
    w.RunFor(1.0);
    EXPECT_EQ(events, 1);
}

TEST_F(StartUp, AnEquippedWeaponThatIsNotOwnedLeavesItsSlotAsAuthored) {
    s.catalogue.owned = {{"GunGlock", 21.0f}};
    Build({"AK47", "GunGlock", "2", "3", "4", "5"});
    w.RunFor(1.2);
    // Being equipped is not enough: slot 0 stays inactive without ownership, so the selection
    // moves on to slot 1.
    EXPECT_FALSE(wm->staticWeaponsActive[0]);
    EXPECT_EQ(wm->currentWeapon.id, "GunGlock");
    EXPECT_EQ(wm->activeSlot, 1);
}

TEST_F(StartUp, TheReminderNotificationIsAskedOfTheNotificationService) {
    Build({"0", "1", "2", "3", "4", "5"});
    wm->SetPushNotification();
    EXPECT_EQ(s.notifications.created, 1);
}

TEST_F(StartUp, WithNothingEquippedTheEmptyHandIsTaken) {
    Build({"0", "1", "2", "3", "4", "5"});
    w.RunFor(1.5);
    EXPECT_EQ(wm->currentWeapon.id, "Unarmed");
    // All six slots hold the same inactive row, so the match with the highest index wins, not the
    // first.
    EXPECT_EQ(wm->activeSlot, 5) << "the last slot whose entry holds \"Unarmed\"";
}

}  // namespace
}  // namespace corvel::testing::player
