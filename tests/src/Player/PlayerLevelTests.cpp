// The content's test level end to end: a scripted player assembles, turns with the look stick,
// switches through six weapons, fires, reloads, throws, kills training dummies' neighbours (the
// package enemies), picks up a weapon, falls into the death zone, takes the revive offer and comes
// back. Two frame steps.

#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "Root/Player/FirstPersonCamera.h"
#include "Root/Player/JoystickRight.h"
#include "Root/Player/LevelManager.h"
#include "Root/Player/PlayerHealth.h"
#include "Root/Player/ThrowableController.h"
#include "Root/Player/PickableItem.h"
#include "Root/Player/ThrowablePickup.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/physics/CharacterController.h"

namespace corvel::testing::player {
namespace {

struct Level : ::testing::TestWithParam<float> {
    LevelServices l;
    std::unique_ptr<platform::engine::testing::TestWorld> w;
    PlayerController* controller = nullptr;
    WeaponManager* wm = nullptr;
    PlayerHealth* health = nullptr;

    void SetUp() override {
        JoystickRight::ResetLookState();
        l.s.inventory.equipped = {"GunGlock", "AK47", "Winchester70", "GrenadeLauncher", "Axe", "BrowningHiPower"};
        for (const auto& id : l.s.inventory.equipped) l.s.catalogue.owned[id] = 30.0f;
        w = std::make_unique<platform::engine::testing::TestWorld>(LevelOptions(l, GetParam()));
        w->LoadScene("PlayerTestLevel");
        controller = (*w)->FindObjectOfType<PlayerController>();
        wm = (*w)->FindObjectOfType<WeaponManager>();
        health = (*w)->FindObjectOfType<PlayerHealth>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(wm, nullptr);
        ASSERT_NE(health, nullptr);
    }
    void TearDown() override { JoystickRight::ResetLookState(); }
    void AnswerSwaps(double seconds) {
        const double end = w->Loop().GameTime() + seconds;
        while (w->Loop().GameTime() < end) {
            wm->swapWeaponNow = true;
            w->Step();
        }
    }
    platform::npcai::NpcHealth& Grunt(const char* name) {
        return *(*w)->Find(name)->GetComponent<platform::npcai::NpcHealth>();
    }
    void AimAt(glm::vec3 point) {
        const glm::vec3 from = wm->weaponFireOrigin->Position();
        const glm::vec3 d = glm::normalize(point - from);
        JoystickRight::rotX = glm::degrees(std::atan2(d.x, d.z));
        w->Step(2);
    }
};

TEST_P(Level, AScriptedPlayerPlaysTheTestLevel) {
    w->RunFor(1.5);
    ASSERT_EQ(controller->playerMode, PlayerController::PlayerMode::Active) << "no intro: the weapons hand over";
    EXPECT_TRUE((*w)->FindObjectOfType<LevelManager>()->playerIsReady);
    EXPECT_EQ(l.loading.hidden, 1);
    ASSERT_NE(controller->GetPlayerInput(), nullptr);
    EXPECT_EQ(wm->currentWeapon.id, "GunGlock");

    // turn with the look stick: the body takes the yaw
    JoystickRight::rotX = 90;
    w->Step(2);
    EXPECT_NEAR(controller->GetTransform().EulerAngles().y, 90.0f, 0.5f);
    JoystickRight::rotX = 0;
    w->Step(2);

    // walk forward for a second: 8 units at the stored movement sensitivity
    const glm::vec3 start = controller->GetTransform().Position();
    ASSERT_NE(controller->movement, nullptr);
    controller->movement->OnMoveChange({0, -1});
    w->RunFor(1.0);
    controller->movement->OnMoveChange({0, 0});
    EXPECT_NEAR(start.z - controller->GetTransform().Position().z, 8.0f, 0.6f) << "backwards, away from the pickups";
    EXPECT_NEAR(controller->GetTransform().Position().y, start.y, 0.2f) << "on the ground";

    // stand in the crouch area: the player crouches by itself
    auto* cc = controller->GetComponent<platform::physics::CharacterController>();
    ASSERT_NE(cc, nullptr);
    controller->GetTransform().SetPosition({12, 0.05f, 0});
    w->RunFor(0.3);
    EXPECT_FLOAT_EQ(cc->Height(), 1.0f);
    controller->GetTransform().SetPosition(start);
    w->RunFor(0.1);
    EXPECT_FLOAT_EQ(cc->Height(), 2.0f);

    // six weapons, one after the other
    std::vector<std::string> seen;
    for (int slot = 0; slot < 6; ++slot) {
        wm->SetWeaponSlot(slot);
        AnswerSwaps(0.2);
        seen.push_back(wm->currentWeapon.id);
    }
    EXPECT_EQ(seen, l.s.inventory.equipped);

    // fire the rifle at the package enemies until both are down
    wm->SetWeaponSlot(1);
    AnswerSwaps(0.2);
    ASSERT_EQ(wm->currentWeapon.id, "AK47");
    for (const char* grunt : {"GruntA", "GruntB"}) {
        auto& g = Grunt(grunt);
        AimAt((*w)->Find(grunt)->GetTransform().Position() + glm::vec3(0, 1.0f, 0));
        for (int i = 0; i < 40 && !g.IsDead(); ++i) {
            controller->FireChange(true, false);
            w->RunFor(0.15);
            controller->FireChange(false, false);
            w->Step();
            if (wm->currentWeapon.ammo == 0) {
                wm->ReloadChange(true);
                wm->isReloading = false;
            }
        }
        EXPECT_TRUE(g.IsDead()) << grunt;
    }
    EXPECT_LT(l.s.inventory.ammo[AmmoType::Rifle], 90);

    // walk onto the grenade lying in the level and throw it
    auto* grenade = (*w)->Find("GrenadePickup")->GetComponent<ThrowablePickup>();
    ASSERT_NE(grenade, nullptr);
    {
        auto* item = grenade->GetComponent<PickableItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->initDone);
        const glm::vec3 g = grenade->GetTransform().Position();
        controller->GetTransform().SetPosition({g.x, 0.05f, g.z});
    }
    w->Step(3);

    EXPECT_TRUE(wm->HoldsThrowable());
    wm->AfterThrowAction();
    w->Step(2);
    EXPECT_TRUE(grenade->GetComponent<ThrowableController>()->IsEnabled());
    AnswerSwaps(1.7);
    EXPECT_FALSE(wm->HoldsThrowable());

    // walk onto the M4 lying in the level
    w->RunFor(1.5);
    auto* m4 = (*w)->Find("M4Pickup");
    ASSERT_NE(m4, nullptr);
    controller->GetTransform().SetPosition(m4->GetTransform().Position());
    AnswerSwaps(0.3);
    EXPECT_EQ(wm->currentWeapon.id, "M4");

    // fall into the death zone, take the revive offer and come back
    controller->GetTransform().SetPosition({0, -30, 0});
    w->RunFor(0.5);
    EXPECT_EQ(l.s.saveMe.shown, 1);
    EXPECT_GT(controller->GetTransform().Position().y, -1.0f) << "moved back to the start";
    health->GetGameObject().SendMessage("RestorePlayer");
    EXPECT_EQ(health->health, 100);
    EXPECT_TRUE(health->isInvincible);
    EXPECT_EQ((*w)->FindObjectOfType<LevelManager>()->playerDeathCount, 1);
}

INSTANTIATE_TEST_SUITE_P(TwoSteps, Level, ::testing::Values(1.0f / 60.0f, 0.02f));

}  // namespace
}  // namespace corvel::testing::player
