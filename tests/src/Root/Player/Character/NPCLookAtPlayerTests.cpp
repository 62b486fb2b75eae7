// An NPC's head turning: the rig weight moves 5% and the aim controller 30% of the way each frame,
// toward the player while the player is inside the trigger and back to the front of the NPC after;
// only an object tagged "Player" sets or clears the target.

#include <gtest/gtest.h>

#include <cmath>

#include "Installers/GameRegistration.h"
#include "Root/Message/NPCLookAtPlayer.h"
#include "Root/Player/Character/MultiAimConstraint.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"

namespace corvel::testing::companions {
namespace {

using ZQ::Scripts::Root::Message::NPCLookAtPlayer;
using ZQ::Scripts::Root::Player::MultiAimConstraint;

// The NPC stands at the origin, with the player and an enemy 10 units to either side of it. The
// tests call OnTriggerEnter and OnTriggerExit themselves and then step the world, so the turning
// is checked frame by frame without depending on any physics overlap.
struct NpcWorld {
    // Registering the types in the member's initializer makes them known before the constructor
    // body adds the first component.
    platform::engine::testing::TestWorld w{{.setup = [](platform::engine::World& world) {
        Corvel::Root::Installers::RegisterGameTypes(world);
    }}};
    NPCLookAtPlayer* look = nullptr;
    MultiAimConstraint* rig = nullptr;
    platform::engine::Transform* aim = nullptr;
    platform::physics::BoxCollider* player = nullptr;
    platform::physics::BoxCollider* enemy = nullptr;

    NpcWorld() {
        auto& npc = w.Create("Npc");  // at the origin, facing +z
        rig = &w.Add<MultiAimConstraint>("Rig", &npc.GetTransform());
        rig->weight = 0.0f;
        aim = &w.Create("AimController").GetTransform();
        // This is also the point the component steers to without a target, so the controller does
        // not move until a player enters.
        aim->SetPosition({0, 1, 1});  // resting: in front of the NPC, 1 up
        look = &npc.AddComponent<NPCLookAtPlayer>();
        look->aimController = aim;
        look->multiAim = rig;
        auto& p = w.Create("Player");
        p.SetTag("Player");
        p.GetTransform().SetPosition({10, 0, 1});
        player = &p.AddComponent<platform::physics::BoxCollider>();
        auto& e = w.Create("Enemy");
        e.SetTag("Enemy");
        e.GetTransform().SetPosition({-10, 0, 1});
        enemy = &e.AddComponent<platform::physics::BoxCollider>();
        // Gets the first frame out of the way, so the frames counted in a test begin with its own
        // first Step.
        w.Step();
    }
};

TEST(NPCLookAtPlayer, TheHeadTurnsGraduallyTowardThePlayerAndBackWhenHeLeaves) {
    NpcWorld a;
    EXPECT_FLOAT_EQ(a.rig->weight, 0.0f);
    EXPECT_EQ(a.aim->Position(), glm::vec3(0, 1, 1)) << "at rest it stays on the front point";

    a.look->OnTriggerEnter(*a.player);
    // The aim goes to a point 1.5 above the player's position: (10, 0, 1) becomes (10, 1.5, 1).
    const glm::vec3 goal{10, 1.5f, 1};
    float weight = 0.0f;
    glm::vec3 at{0, 1, 1};
    for (int frame = 1; frame <= 40; ++frame) {
        a.w.Step();
        // Repeats the expected easing beside the component, each frame closing a fixed share of
        // what is left. The weight runs 0, 0.05, 0.0975 and the aim's x runs 0, 3, 5.1.
        weight += 0.05f * (1.0f - weight);
        at += 0.3f * (goal - at);
        ASSERT_NEAR(a.rig->weight, weight, 1e-5f) << frame;
        ASSERT_NEAR(glm::distance(a.aim->Position(), at), 0.0f, 1e-4f) << frame;
    }
    // The same result in closed form: the distance to 1 shrinks by a factor of 0.95 per frame,
    // which leaves the weight near 0.871 after 40 frames.
    EXPECT_NEAR(a.rig->weight, 1.0f - std::pow(0.95f, 40.0f), 1e-4f);
    EXPECT_LT(a.rig->weight, 1.0f) << "still on its way after 40 frames";

    a.look->OnTriggerExit(*a.enemy);  // someone else leaving changes nothing
    a.w.Step();
    // Had the enemy's exit cleared the target, this frame would have lowered the weight by 5%.
    EXPECT_GT(a.rig->weight, weight);

    // Read again from the rig, because the local value is one frame behind after the Step above.
    weight = a.rig->weight;
    a.look->OnTriggerExit(*a.player);
    a.w.Step();
    EXPECT_NEAR(a.rig->weight, weight * 0.95f, 1e-6f) << "falls back 5% a frame, no jump";
    // With the frame before, this makes 41 frames. The aim's remaining distance shrinks by 0.7
    // each time, from 10 units to a few millionths, while the weight shrinks by 0.95 and is still
    // near 0.1. The aim is therefore back at rest while the weight is still above zero.
    for (int frame = 0; frame < 40; ++frame)
        a.w.Step();
    EXPECT_GT(a.rig->weight, 0.0f);
    EXPECT_NEAR(glm::distance(a.aim->Position(), glm::vec3(0, 1, 1)), 0.0f, 1e-4f);
}

TEST(NPCLookAtPlayer, OnlyThePlayersTagSetsTheTarget) {
    NpcWorld a;
    a.look->OnTriggerEnter(*a.enemy);
    EXPECT_FALSE(a.look->aimTarget);
    a.w.Step();
    EXPECT_FLOAT_EQ(a.rig->weight, 0.0f);
    a.look->OnTriggerEnter(*a.player);
    EXPECT_EQ(a.look->aimTarget.Get(), &a.player->GetTransform());
    a.w.Step();
    EXPECT_FLOAT_EQ(a.rig->weight, 0.05f);
    // The player is at x = 10 and the aim starts at x = 0, so one frame brings it to 3.
    EXPECT_NEAR(a.aim->Position().x, 3.0f, 1e-5f) << "30% of the way to the player";
}

// Uses the prefab and the physics scene, with no trigger method called by hand. The distances
// matter: 20 units is outside the NPC's trigger volume and 3 units is inside it.
TEST(NPCLookAtPlayer, TheShippedNpcTurnsToThePlayerWalkingIntoItsVolumeAndBackWhenHeWalksAway) {
    platform::engine::testing::TestWorld w{
        {.contentRoot = CORVEL_CONTENT_DIR, .setup = [](platform::engine::World& world) {
             Corvel::Root::Installers::RegisterGameTypes(world);
         }}};
    auto& npc = w->Instantiate(w->Scenes().GetPrefab("NPC"), glm::vec3(0, 0, 0), glm::quat(1, 0, 0, 0));
    auto* rig = npc.GetComponentInChildren<MultiAimConstraint>();
    ASSERT_NE(rig, nullptr);
    auto& player = w.Create("Player");
    player.SetTag("Player");
    player.GetTransform().SetPosition({0, 0, 20});
    player.AddComponent<platform::physics::BoxCollider>();
    w.RunFor(0.5);
    EXPECT_FLOAT_EQ(rig->weight, 0.0f);

    player.GetTransform().SetPosition({0, 0, 3});
    // The player is moved through its transform, so the collider's new place is pushed to the
    // physics scene before the run that has to notice the overlap.
    platform::physics::PhysicsScene::Of(w.GetWorld()).SyncTransforms();
    w.RunFor(1.0);
    EXPECT_EQ(npc.GetComponent<NPCLookAtPlayer>()->aimTarget.Get(), &player.GetTransform());
    // At 5% a frame the weight needs 45 frames to pass 0.9, so the one-second run has to contain
    // at least that many.
    EXPECT_GT(rig->weight, 0.9f);
    EXPECT_LT(rig->weight, 1.0f);

    player.GetTransform().SetPosition({0, 0, 20});
    platform::physics::PhysicsScene::Of(w.GetWorld()).SyncTransforms();
    w.RunFor(1.0);
    EXPECT_FALSE(npc.GetComponent<NPCLookAtPlayer>()->aimTarget);
    EXPECT_LT(rig->weight, 0.1f);
}

}  // namespace
}  // namespace corvel::testing::companions
