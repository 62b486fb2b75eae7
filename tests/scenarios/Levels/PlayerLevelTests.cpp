// The content's test level on the whole game: the start-up on the embedded backend to the menu,
// then the level loaded through the scene loader with every service the application binds. A
// scripted player assembles, turns with the look stick, walks and crouches, switches through its
// six equipped weapons, fires and reloads, strikes a training target, kills the package enemies, picks up and
// throws the grenade, walks onto a weapon lying in the level, falls into the death zone, is offered the
// revive and comes back.

#include <gtest/gtest.h>

#include <cmath>

#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Root/DebugTools/DummyTargetController.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Hud/JoystickRight.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Movement/PlayerInput.h"
#include "Root/Player/Pickups/PickableItem.h"
#include "Root/Player/Pickups/ThrowablePickup.h"
#include "Root/Player/Projectiles/ThrowableController.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "common/MenuSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/physics/CharacterController.h"

using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::player {
namespace {

using Corvel::Shared::AmmoType;

struct Level : corvel::testing::MenuSession {
    PlayerController* controller = nullptr;
    WeaponManager* wm = nullptr;
    PlayerHealth* health = nullptr;

    void SetUp() override {
        JoystickRight::ResetLookState();
        MenuSession::SetUp();
        ASSERT_TRUE(Load("PlayerTestLevel", true));
        controller = World().FindObjectOfType<PlayerController>();
        wm = World().FindObjectOfType<WeaponManager>();
        health = World().FindObjectOfType<PlayerHealth>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(wm, nullptr);
        ASSERT_NE(health, nullptr);
    }
    void TearDown() override {
        MenuSession::TearDown();
        JoystickRight::ResetLookState();
    }
    void AnswerSwaps(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0)); ++i) {
            wm->swapWeaponNow = true;
            Step();
        }
    }
    void AimAt(glm::vec3 point) {
        const glm::vec3 from = wm->weaponFireOrigin->Position();
        const glm::vec3 d = glm::normalize(point - from);
        JoystickRight::rotX = glm::degrees(std::atan2(d.x, d.z));
        Step(2);
    }
};

TEST_F(Level, AScriptedPlayerPlaysTheTestLevel) {
    RunFor(1.5);
    ASSERT_EQ(controller->playerMode, PlayerController::PlayerMode::Active)
        << "no intro: the weapons hand over";
    EXPECT_TRUE(World().FindObjectOfType<LevelManager>()->playerIsReady);
    ASSERT_NE(controller->GetPlayerInput(), nullptr);
    const std::vector<std::string> equipped = {"GunGlock",        "AK47", "Winchester70",
                                               "GrenadeLauncher", "Axe",  "BrowningHiPower"};
    EXPECT_EQ(wm->currentWeapon.id, "GunGlock");

    // turn with the look stick: the body takes the yaw
    JoystickRight::rotX = 90;
    Step(2);
    EXPECT_NEAR(controller->GetTransform().EulerAngles().y, 90.0f, 0.5f);
    JoystickRight::rotX = 0;
    Step(2);

    // walk backwards for a second, away from the pickups: 8 units at the stored sensitivity
    const glm::vec3 start = controller->GetTransform().Position();
    ASSERT_NE(controller->movement, nullptr);
    controller->movement->OnMoveChange({0, -1});
    RunFor(1.0);
    controller->movement->OnMoveChange({0, 0});
    EXPECT_NEAR(start.z - controller->GetTransform().Position().z, 8.0f, 0.6f);
    EXPECT_NEAR(controller->GetTransform().Position().y, start.y, 0.2f) << "on the ground";

    // stand in the crouch area: the player crouches by itself
    auto* cc = controller->GetComponent<platform::physics::CharacterController>();
    ASSERT_NE(cc, nullptr);
    controller->GetTransform().SetPosition({12, 0.05f, 0});
    RunFor(0.3);
    EXPECT_FLOAT_EQ(cc->Height(), 1.0f);
    controller->GetTransform().SetPosition(start);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(cc->Height(), 2.0f);

    // six weapons, one after the other
    std::vector<std::string> seen;
    for (int slot = 0; slot < 6; ++slot) {
        wm->SetWeaponSlot(slot);
        AnswerSwaps(0.2);
        seen.push_back(wm->currentWeapon.id);
    }
    EXPECT_EQ(seen, equipped);

    // fire the rifle at the package enemies until both are down, reloading on the way
    wm->SetWeaponSlot(1);
    AnswerSwaps(0.2);
    ASSERT_EQ(wm->currentWeapon.id, "AK47");

    // a training target flashes red when a shot strikes it
    {
        auto* target = World().Find("TargetA");
        ASSERT_NE(target, nullptr);
        auto* dummy = target->GetComponent<DummyTargetController>();
        ASSERT_NE(dummy, nullptr);
        ASSERT_NE(dummy->material, nullptr);
        AimAt(target->GetTransform().Position());
        bool flashed = false;
        controller->FireChange(true, false);
        for (int i = 0; i < 12 && !flashed; ++i) {
            Step();
            const auto c = dummy->material->GetColor();
            flashed = c.r == 1.0f && c.g == 0.0f && c.b == 0.0f;
        }
        controller->FireChange(false, false);
        EXPECT_TRUE(flashed) << "the target took the hit";
        RunFor(0.3);
        const auto c = dummy->material->GetColor();
        EXPECT_TRUE(c.r == 1.0f && c.g == 1.0f && c.b == 1.0f) << "and went back to white";
    }
    const int rifleAmmo = wm->GetCurrentAmmo(AmmoType::Rifle);
    int reloads = 0;
    for (const char* name : {"GruntA", "GruntB"}) {
        auto* grunt = World().Find(name);
        ASSERT_NE(grunt, nullptr);
        auto& g = *grunt->GetComponent<platform::npcai::NpcHealth>();
        AimAt(grunt->GetTransform().Position() + glm::vec3(0, 1.0f, 0));
        for (int i = 0; i < 60 && !g.IsDead(); ++i) {
            controller->FireChange(true, false);
            RunFor(0.15);
            controller->FireChange(false, false);
            Step();
            if (wm->currentWeapon.ammo == 0) {
                controller->ReloadChange(true);
                ++reloads;
                wm->isReloading = false;
            }
        }
        EXPECT_TRUE(g.IsDead()) << name;
    }
    EXPECT_LT(wm->GetCurrentAmmo(AmmoType::Rifle), rifleAmmo);

    // walk onto the grenade lying in the level and throw it
    auto* grenadeObject = World().Find("GrenadePickup");
    ASSERT_NE(grenadeObject, nullptr);
    auto* grenade = grenadeObject->GetComponent<ThrowablePickup>();
    ASSERT_TRUE(grenadeObject->GetComponent<PickableItem>()->initDone);
    const glm::vec3 g = grenade->GetTransform().Position();
    controller->GetTransform().SetPosition({g.x, 0.05f, g.z});
    Step(3);
    EXPECT_TRUE(wm->HoldsThrowable());
    wm->AfterThrowAction();
    Step(2);
    EXPECT_TRUE(grenade->GetComponent<ThrowableController>()->IsEnabled());
    AnswerSwaps(1.7);
    EXPECT_FALSE(wm->HoldsThrowable());

    // walk onto the M4 lying in the level
    auto* m4 = World().Find("M4Pickup");
    ASSERT_NE(m4, nullptr);
    controller->GetTransform().SetPosition(m4->GetTransform().Position());
    AnswerSwaps(0.3);
    EXPECT_EQ(wm->currentWeapon.id, "M4");

    // fall into the death zone, take the revive offer and come back
    controller->GetTransform().SetPosition({0, -30, 0});
    RunFor(0.5);
    EXPECT_EQ(loop.TimeScale(), 0.0f) << "the revive offer stops game time";
    EXPECT_GT(controller->GetTransform().Position().y, -1.0f) << "moved back to the start";
    health->GetGameObject().SendMessage("RestorePlayer");
    EXPECT_EQ(health->health, 100);
    EXPECT_TRUE(health->isInvincible);
    EXPECT_EQ(World().FindObjectOfType<LevelManager>()->playerDeathCount, 1);
}

}  // namespace
}  // namespace corvel::testing::player
