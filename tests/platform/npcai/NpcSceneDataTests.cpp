/*
 * Loads an authored scene, checks that its stored values reached the NPC, then equips its weapon
 * and runs the world until the NPC has hurt the player.
 */
#include <gtest/gtest.h>

#include "engine_testkit/TestWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/nav/NavComponents.h"
#include "platform/npcai/NpcComponents.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/npcai/NpcItems.h"
#include "platform/npcai/NpcSystem.h"
#include "platform/npcai/NpcTarget.h"

namespace platform::npcai::testing {
namespace {

TEST(NpcSceneData, AnAuthoredGunnerEquipsItsWeaponAndShootsThePlayer) {
    // The component types are registered in the setup callback, so they are known before the scene
    // that names them is loaded.
    engine::testing::TestWorld w({.contentRoot = NPC_FIXTURES, .setup = [](engine::World& world) {
                                      nav::RegisterNavComponents(world.Registry());
                                      RegisterNpcComponents(world.Registry());
                                  }});
    w.LoadScene("Outpost");
    auto* system = w->FindObjectOfType<NpcSystem>();
    auto* items = w->FindObjectOfType<NpcItems>();
    auto* target = w->FindObjectOfType<NpcTarget>();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(items, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(system->Health()->StartingHealth(), 80);
    EXPECT_EQ(system->Health()->CurrentHealth(), 80);
    EXPECT_EQ(system->detectionRadius, 30);
    ASSERT_EQ(items->weapons.size(), 1u);
    ASSERT_TRUE(items->EquipWeapon("Weapon Type 1"));
    int damage = 0;
    target->HitEvent.Add([&](int d, engine::Transform*) { damage += d; });
    // Ends as soon as the sum reaches 8, or fails when the time limit passes first.
    ASSERT_TRUE(w.RunUntil([&] { return damage >= 8; }, 10.0));
    // The sum must be made of whole hits worth a multiple of 4, however many landed before the run
    // stopped.
    EXPECT_EQ(damage % 4, 0);
}

}  // namespace
}  // namespace platform::npcai::testing
