// The per-floor minimap: a target at a marker's height is on that marker's floor; enemies above,
// below and on the player's floor get their three styles.

#include <gtest/gtest.h>

#include "Root/Player/Hud/MiniMapFloors.h"
#include "engine_testkit/TestWorld.h"

using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::level {
namespace {

TEST(MiniMapFloors, FloorsCountFromTheMarkersAndEnemiesAreStyledByTheirs) {
    platform::engine::testing::TestWorld w;
    auto& low = w.Create("Floor0");
    auto& high = w.Create("Floor10");
    high.GetTransform().SetPosition({0, 10, 0});
    auto& player = w.Create("Player");
    // The player at 5 has one marker at or below it, hence floor 1; the enemy at 12 has two, hence
    // floor 2.
    player.GetTransform().SetPosition({0, 5, 0});
    auto& enemy = w.Add<platform::render::MinimapEntity>("Enemy");
    enemy.GetGameObject().GetTransform().SetPosition({0, 12, 0});
    auto& map = w.Create("Map");
    auto& minimap = map.AddComponent<platform::render::Minimap>();
    minimap.target = platform::engine::ObjectRef<platform::engine::Transform>(&player.GetTransform());
    auto& floors = map.AddComponent<MiniMapFloors>();
    floors.floors = {platform::engine::ObjectRef<platform::engine::Transform>(&low.GetTransform()),
                     platform::engine::ObjectRef<platform::engine::Transform>(&high.GetTransform())};
    // Two markers need three textures, because the floor number runs from 0, below both markers,
    // to 2. Floor 1 therefore shows F1.
    floors.textures = {std::make_shared<platform::render::Texture>("F0", 1, 1),
                       std::make_shared<platform::render::Texture>("F1", 1, 1),
                       std::make_shared<platform::render::Texture>("F2", 1, 1)};
    floors.enemyIcons = {platform::render::Sprite{}, platform::render::Sprite{}, platform::render::Sprite{}};
    // Entry 0 is for an enemy above the player and entry 2 for one on the same floor; entry 1, for
    // an enemy below, is not reached in this test.
    floors.enemyColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    w.RunFor(0.6);
    EXPECT_EQ(floors.currentFloor, 1);
    EXPECT_EQ(minimap.mapTexture->Name(), "F1");
    EXPECT_EQ(enemy.iconColor, (platform::render::Color{1, 0, 0, 1})) << "an enemy a floor up gets entry 0";
    // Exactly the upper marker's height, the edge case: a strict comparison would leave the player
    // on floor 1. The enemy has not moved, yet its colour goes from entry 0 to entry 2 because the
    // player's floor caught up with its own.
    player.GetTransform().SetPosition({0, 10, 0});
    w.RunFor(0.5);
    EXPECT_EQ(floors.currentFloor, 2) << "at the marker's height is on its floor";
    EXPECT_EQ(enemy.iconColor, (platform::render::Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace corvel::testing::level
