// Cube bursts: the pool grows only by what a burst lacks, cubes start on the negative side of the
// burst point, fly to a near player and are collected once, and expire after 5 to 9 s.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Installers/Registration/RegisterLevelComponents.h"
#include "Root/CubePickupScripts/CubePickup.h"
#include "Root/CubePickupScripts/CubePickupManager.h"
#include "Shared/RandomSeeds.h"
#include "common/LevelDoubles.h"
#include "engine_testkit/TestWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Registration.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Texture.h"

using namespace ZQ::Scripts::Root::CubePickupScripts;

namespace corvel::testing::level {
namespace {

using corvel::testing::SilentAudio;
using ::testing::ElementsAre;

// Every test builds its own scene through Build, because the pool size and the presence of a
// player differ between them. The fixture only holds what the scene and the checks share.
class CubeTest : public ::testing::Test {
protected:
    // A burst's forces are random draws, and a strong outward draw can carry a cube out of the
    // player's reach before it is grabbed: the draws are fixed so that every run sees one burst.
    CubeTest() { Corvel::Shared::RandomSeeds::Fix(7); }
    // Undoes the Fix of the constructor, so that the fixed draws do not carry over into later
    // tests of the same process.
    ~CubeTest() override { Corvel::Shared::RandomSeeds::Unfix(); }

    // Declared before the world, so it is destroyed after it: the manager inside the world is
    // configured with this audio object.
    SilentAudio audio;
    platform::engine::testing::TestWorld w{{.setup = [](platform::engine::World& world) {
        platform::physics::RegisterPhysicsComponents(world.Registry());
        Corvel::Root::Installers::RegisterLevelComponents(world.Registry());
    }}};
    CubePickupManager* manager = nullptr;
    platform::engine::GameObject* pool = nullptr;
    int collected = 0;

    // Makes a template, a pool of idle cubes and a manager. The manager's object stays inactive
    // until its pool, template and audio are set, so none of its start-up code runs on half-filled
    // fields. The final Step runs the first frame before a test asks for a burst.
    void Build(int pooled) {
        auto& cubeTemplate = w.Create("CubeTemplate");
        cubeTemplate.AddComponent<platform::physics::BoxCollider>();
        cubeTemplate.AddComponent<platform::physics::Rigidbody>();
        cubeTemplate.AddComponent<CubePickup>();
        cubeTemplate.SetActive(false);
        pool = &w.Create("Pool");
        for (int i = 0; i < pooled; ++i) {
            auto& cube = w.Create("Cube", &pool->GetTransform());
            cube.AddComponent<CubePickup>();
            cube.SetActive(false);
        }
        auto& go = w.Create("Cubes");
        go.SetActive(false);
        manager = &go.AddComponent<CubePickupManager>();
        manager->poolTransform =
            platform::engine::ObjectRef<platform::engine::Transform>(&pool->GetTransform());
        manager->CubeTemplate = platform::engine::ObjectTemplate(cubeTemplate);
        manager->Configure(audio);
        go.SetActive(true);
        // Adds up the event's argument instead of counting calls, so ten events of 1 and one event
        // of 10 both give 10.
        manager->CubesCollectEvent.Add([this](int n) { collected += n; });
        w.Step();
    }
    int Active() const {
        int n = 0;
        for (const auto& c : manager->pool)
            n += c->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(CubeTest, ABurstReusesIdleCubesAndAddsOnlyWhatItLacks) {
    Build(4);
    ASSERT_EQ(manager->pool.size(), 4u);
    // Four cubes are idle and the burst needs ten, so 10 - 4 = 6 are added and the pool ends at
    // 10.
    manager->EnemyExplosion({10, 0, 10}, nullptr);
    EXPECT_EQ(manager->pool.size(), 10u);
    EXPECT_EQ(Active(), 10);
    EXPECT_THAT(audio.sfx, ElementsAre("BlockCrumble"));
    for (const auto& c : manager->pool) {
        const glm::vec3 p = c->GetGameObject().GetTransform().Position();
        EXPECT_LE(p.x, 10.0f);
        EXPECT_LE(p.z, 10.0f);
        // The burst point is at height 0, so this bound shows that cubes start lifted off the
        // ground.
        EXPECT_GE(p.y, 0.25f);
        EXPECT_GE(c->lifetime, 5.0f);
        EXPECT_LE(c->lifetime, 9.0f);
    }
    // All ten cubes are still active here, so a burst of even one cube would have to enlarge the
    // pool.
    manager->EnemyExplosionBoss({0, 0, 0}, nullptr, 0);
    EXPECT_EQ(manager->pool.size(), 10u) << "a burst of 0 only plays its sound";
    // The longest lifetime is 9 s, so 9.1 s outlasts any cube of the first burst.
    w.RunFor(9.1);
    EXPECT_EQ(Active(), 0) << "no player near: every cube expires";
    EXPECT_EQ(collected, 0);
    manager->EnemyExplosion({0, 0, 0}, nullptr);
    EXPECT_EQ(manager->pool.size(), 10u) << "expired cubes are reused";
}

TEST_F(CubeTest, CubesNearThePlayerAreCollectedOnceEach) {
    auto& player = w.Create("Player");
    player.SetTag("Player");
    player.GetTransform().SetPosition({0, 0.5f, 0});
    // With an empty pool all ten cubes come from the template. The player was created and tagged
    // first, so it is already in the world when the manager runs its first frame.
    Build(0);
    manager->EnemyExplosion({0, 0, 0}, nullptr);
    // Half a second is far below the shortest lifetime of 5 s, so an inactive cube after it was
    // collected and did not expire.
    w.RunFor(0.5);
    EXPECT_EQ(collected, 10);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(std::count(audio.sfx.begin(), audio.sfx.end(), "CubePickUp"), 10);
}

TEST_F(CubeTest, ColoursComeFromTheMaterialsTextureOrAreWhite) {
    Build(0);
    EXPECT_EQ(manager->SampleColor(nullptr), (platform::render::Color{1, 1, 1, 1}));
    std::vector<platform::render::Color> pixels;  // row by row from the bottom: colour names the pixel
    // Each pixel stores its own position: x = 20, y = 9 becomes red 20/64 and green 9/32.
    // Multiplying back gives 20 and 9, which lie in block column 2 and block row 1.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            pixels.push_back({static_cast<float>(x) / 64.0f, static_cast<float>(y) / 32.0f, 0, 1});
    auto texture = std::make_shared<platform::render::Texture>("Skin", 64, 32, pixels);
    auto material = std::make_shared<platform::render::Material>("Enemy");
    material->SetMainTexture(texture);
    // The pixel is drawn at random, so the check is repeated and tests membership of the allowed
    // blocks, not one colour. Blocks are 8 pixels wide, which makes 8 columns and 4 rows; row 2
    // and columns 6 and 7 must not turn up.
    for (int i = 0; i < 50; ++i) {
        const auto c = manager->SampleColor(material);
        const int blockRow = static_cast<int>(std::lround(c.g * 32.0f)) / 8;
        const int blockColumn = static_cast<int>(std::lround(c.r * 64.0f)) / 8;
        EXPECT_TRUE(blockRow == 0 || blockRow == 1 || blockRow == 3);
        const int columns = blockRow == 0 ? 2 : (blockRow == 1 ? 4 : 6);  // block columns 1-2, 0-3, 0-5
        EXPECT_GE(blockColumn, blockRow == 0 ? 1 : 0);
        EXPECT_LT(blockColumn, blockRow == 0 ? 3 : columns);
    }
}

}  // namespace
}  // namespace corvel::testing::level
