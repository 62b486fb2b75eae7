// The NPC keeps its object's animator in step: "Hit" on every hit taken off, "Combat State Active"
// while it fights and "Idle Active" while it does nothing; a controller without them is left alone.

#include <gtest/gtest.h>

#include "NpcScene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

namespace platform::npcai::testing {
namespace {

using engine::testing::TestWorld;

std::shared_ptr<const animation::AnimatorController> Controller() {
    return animation::AnimatorController::FromJsonText(
        R"({"parameters": [{"name": "Hit", "type": "trigger"}, {"name": "Idle Active", "type": "bool"},
                           {"name": "Combat State Active", "type": "bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": "Idle"}, {"name": "Hurt"}],
                        "anyStateTransitions": [{"to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "if"}]}]}]})",
        "npc");
}

TEST(NpcAnimator, HitTriggerOnlyForHitsTakenOffAndTheTwoBoolsFollowTheFight) {
    TestWorld w;
    AddFloor(w);
    Npc npc;
    MakeNpc(w, npc, {0, 0, 0});
    auto& animator = npc.go->AddComponent<animation::Animator>();
    animator.SetRuntimeAnimatorController(Controller());
    w.Step();
    EXPECT_TRUE(animator.GetBool("Idle Active"));
    EXPECT_FALSE(animator.GetBool("Combat State Active"));

    // An alert (no damage) sets no trigger but turns the NPC on the attacker.
    Player player;
    MakePlayer(w, player, {30, 0, 0});
    npc.health->Damage(0, &player.target->GetTransform(), 0, false);
    w.Step();
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
    EXPECT_TRUE(animator.GetBool("Combat State Active"));
    EXPECT_FALSE(animator.GetBool("Idle Active"));

    npc.health->Damage(5, nullptr, 0, false);
    w.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
    EXPECT_EQ(npc.system->GetAnimator(), &animator);

    npc.system->ResetAI();
    w.Step();
    EXPECT_TRUE(animator.GetBool("Idle Active"));
    EXPECT_FALSE(animator.GetBool("Combat State Active"));
}

TEST(NpcAnimator, AnAnimatorWithoutTheParametersOrNoAnimatorChangesNothing) {
    TestWorld w;
    AddFloor(w);
    Npc npc;
    MakeNpc(w, npc, {0, 0, 0});
    EXPECT_EQ(npc.system->GetAnimator(), nullptr);
    npc.health->Damage(5, nullptr, 0, false);
    auto& animator = npc.go->AddComponent<animation::Animator>();
    animator.SetRuntimeAnimatorController(animation::AnimatorController::FromJsonText(
        R"({"layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})", "bare"));
    npc.health->Damage(5, nullptr, 0, false);
    w.Step();
    EXPECT_EQ(npc.health->CurrentHealth(), 90);
    EXPECT_EQ(w.Log().Count(engine::EngineLog::Level::Warning), 0u);
}

}  // namespace
}  // namespace platform::npcai::testing
