// Slots: selection, cycling with its slot search, the weapon change with the swap event, pick-up
// with the drop of the replaced weapon, and the level-1 stats after a switch.

#include <gtest/gtest.h>

#include "Root/Player/Pickups/PickableItem.h"
#include "common/PlayerWorld.h"

namespace corvel::testing::player {
namespace {

// Exercises the weapon manager's six slots, of which 0, 1 and 3 hold the Glock, the AK47 and the
// M4, while 2, 4 and 5 start empty. A change works in two stages: the slot index and weapon data
// switch first, and the models follow when Swap plays the animation's swap event, so a test that
// looks at models must call Swap. The catalogue lists a different damage for owned weapons than
// for level 1, which lets a test tell which of the two was read. Start-up must finish before any
// test acts.
struct Slots : PlayerWorld, ::testing::Test {
    void SetUp() override {
        s.catalogue.owned = {{"GunGlock", 21.0f}, {"AK47", 55.0f}, {"M4", 60.0f}};
        s.catalogue.catalogueDamage = {{"GunGlock", 7.0f}, {"AK47", 11.0f}, {"M4", 12.0f}};
        Build({"GunGlock", "AK47", "2", "M4", "4", "5"},
              {TableRow("Unarmed", AmmoType::Melee, 0), TableRow("GunGlock", AmmoType::Gun, 12),
               TableRow("AK47", AmmoType::Rifle, 30, ProjectileType::Bullet, true),
               TableRow("M4", AmmoType::Rifle, 30), TableRow("Axe", AmmoType::Melee, 0),
               TableRow("Magnum44", AmmoType::Gun, 6), TableRow("Winchester94", AmmoType::Sniper, 5)});
        w.RunFor(1.2);
        ASSERT_EQ(wm->currentWeapon.id, "GunGlock");
    }
    // Looks at direct children of the holder only, so a dropped weapon no longer counts.
    int ActiveModels() {
        int n = 0;
        for (auto* child : holder->GetTransform().Children())
            n += child->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
};

// Damage tells where the stats came from: the Glock starts with the owned 21, the AK arrives with
// the catalogue's 11 and not the owned 55, and on return the Glock has 7.
TEST_F(Slots, SelectingASlotWaitsForTheSwapEventAndBringsTheLevelOneStats) {
    EXPECT_FLOAT_EQ(wm->currentWeapon.damage, 21.0f) << "upgraded at start";
    wm->SetWeaponSlot(1);
    EXPECT_EQ(wm->activeSlot, 1) << "the slot data change at once";
    EXPECT_EQ(wm->currentWeapon.id, "AK47");
    EXPECT_FLOAT_EQ(wm->currentWeapon.damage, 11.0f) << "re-read at catalogue level 1 after a switch";
    w.RunFor(0.5);
    EXPECT_EQ(s.audio.Count("AK_ready"), 0) << "the models wait for the swap event";
    Swap();
    EXPECT_EQ(s.audio.Count("AK_ready"), 1);
    EXPECT_EQ(ActiveModels(), 1);
    ASSERT_TRUE(wm->weaponObj);
    EXPECT_EQ(wm->weaponObj->GetComponent<WeaponPickup>()->weaponID, WeaponId::AK47);
    EXPECT_FLOAT_EQ(wm->weaponSizeIndex, 0.333f);
    wm->SetWeaponSlot(0);
    Swap();
    EXPECT_FLOAT_EQ(wm->currentWeapon.damage, 7.0f) << "and the slot keeps them from then on";
}

// The clip is left at 3 of 30 rounds. On return the stock of 50 covers a full clip, so it reads 30
// and not the 3 left behind.
TEST_F(Slots, SwitchingBackRefillsTheClipFromTheInventory) {
    wm->SetWeaponSlot(1);
    Swap();
    wm->currentWeapon.ammo = 3;
    s.inventory.ammo[AmmoType::Rifle] = 50;
    wm->SetWeaponSlot(0);
    Swap();
    wm->SetWeaponSlot(1);
    Swap();
    EXPECT_EQ(wm->currentWeapon.ammo, 30);
}

TEST_F(Slots, CyclingForwardPassesEmptySlotsAtATenthOfASecondEachAndWraps) {
    wm->SetWeaponSlot(3);
    Swap();
    ASSERT_EQ(wm->activeSlot, 3);
    wm->SetCycleWeapons({0, 1});
    // candidates 4, 5, then past the end (0 next step), then 0 is found: four steps
    w.RunFor(0.35);
    EXPECT_EQ(wm->activeSlot, 3);
    // Four steps of 0.1 s end at 0.4 s, so the slot is unchanged at 0.35 s and found at 0.45 s.
    w.RunFor(0.1);
    EXPECT_EQ(wm->activeSlot, 0);
    Swap();
    EXPECT_EQ(wm->currentWeapon.id, "GunGlock");
}

// Starting from slot 0, going back wraps to the end, passes the empty slots 5 and 4, and stops at
// 3. No swap event is needed, since the slot data change before the models.
TEST_F(Slots, CyclingBackwardWrapsToTheLastFilledSlot) {
    wm->SetCycleWeaponsMobile(true);
    w.RunFor(0.5);
    EXPECT_EQ(wm->activeSlot, 3);
    EXPECT_EQ(wm->currentWeapon.id, "M4");
}

TEST_F(Slots, ChangesAreRefusedWhileTheGateIsClosed) {
    wm->canChangeWeapon = false;
    wm->SetWeaponSlot(1);
    wm->SetCycleWeapons({0, 1});
    // Well beyond the 0.4 s that a full search takes, so a search that had started despite the
    // closed gate would show.
    w.RunFor(1.0);
    EXPECT_EQ(wm->activeSlot, 0);
}

TEST_F(Slots, AnIndexBeyondTheSlotsChangesNothing) {
    wm->SetWeaponSlot(9);
    w.RunFor(0.2);
    EXPECT_EQ(wm->activeSlot, 0);
    EXPECT_EQ(wm->currentWeapon.id, "GunGlock");
}

// The check for a carried weapon must come before the search for a free slot; otherwise the AK
// would be added a second time in one of the empty slots.
TEST_F(Slots, PickingUpAWeaponAlreadyCarriedSwitchesToItsSlotAndDropsNothing) {
    wm->SetPickableWeapon(WeaponId::AK47, true);
    Swap();
    EXPECT_EQ(wm->activeSlot, 1);
    EXPECT_EQ(holder->GetTransform().ChildCount(), 2u);
}

TEST_F(Slots, ASeventhWeaponReplacesTheOneInHandWhichDropsAndBecomesAPickupAfterASecond) {
    // Marks the three empty slots as taken without giving them weapons, which is enough to leave
    // the search no free slot.
    for (int slot : {2, 4, 5})
        wm->staticWeaponsActive[static_cast<std::size_t>(slot)] = true;
    wm->SetWeaponSlot(1);
    Swap();
    const std::size_t before = holder->GetTransform().ChildCount();
    wm->SetPickableWeapon(WeaponId::Magnum44, true);
    EXPECT_EQ(wm->activeSlot, 1) << "all six taken: the slot in hand";
    EXPECT_EQ(wm->staticWeapons[1].id, "Magnum44");
    Swap();
    EXPECT_EQ(holder->GetTransform().ChildCount(), before) << "the AK left the hand, the Magnum came in";
    auto* dropped = w->Find("AK47Model(Clone)");
    // The model's name depends on whether it is a copy of its template, so both forms are tried.
    if (dropped == nullptr) dropped = w->Find("AK47Model");
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->GetTransform().Parent(), nullptr);
    EXPECT_NE(dropped->GetComponent<PickableItem>(), nullptr);
    // Without a collider the weapon cannot be touched in its first second, so the player standing
    // over it does not take it straight back.
    EXPECT_EQ(dropped->GetComponent<platform::physics::BoxCollider>(), nullptr);
    w.RunFor(1.05);
    auto* box = dropped->GetComponent<platform::physics::BoxCollider>();
    ASSERT_NE(box, nullptr) << "a pickup again 1 s after the drop";
    EXPECT_TRUE(box->IsTrigger());
}

// The Katana is missing from the table built in SetUp. Both ways of adding a weapon must leave the
// hand alone, and slot 2, the first empty one, must stay unarmed.
TEST_F(Slots, AWeaponWithoutATableRowChangesNothing) {
    EXPECT_NO_THROW(wm->SetPickableWeapon(WeaponId::Katana, true));
    EXPECT_NO_THROW(wm->SetStaticWeapon(WeaponId::Katana));
    w.RunFor(0.2);
    EXPECT_EQ(wm->activeSlot, 0);
    EXPECT_EQ(wm->currentWeapon.id, "GunGlock");
    EXPECT_EQ(wm->staticWeapons[2].id, "Unarmed");
}

// The weights depend on the argument alone and are called on the class, so no swap or waiting is
// involved.
TEST_F(Slots, TheBodyAimOffsetFollowsTheWeaponsSize) {
    EXPECT_FLOAT_EQ(WeaponManager::GetCurrentWeaponSizeWeight(WeaponSize::Large), 0.0f);
    EXPECT_FLOAT_EQ(WeaponManager::GetCurrentWeaponSizeWeight(WeaponSize::Unarmed), 0.66f);
    EXPECT_FLOAT_EQ(WeaponManager::GetCurrentMeeleTypeWeight(MeleeType::Sword), 0.5f);
    EXPECT_FLOAT_EQ(WeaponManager::GetCurrentMeeleTypeWeight(MeleeType::Throwable), 1.0f);
}

}  // namespace
}  // namespace corvel::testing::player
