/*
 * Puts NPCs in a small world with a player that records its hits, and checks the damage, attacker
 * and time of those hits along with the NPC's position and its combat and flee state. Tests place
 * both sides, change public settings, then advance the world, because walking, striking and
 * projectile flight unfold over steps. The NpcFight tests run at two step lengths, so their
 * results must not depend on the frame rate; the others use the default step or choose their own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "NpcScene.h"
#include "platform/npcai/NpcDetection.h"
#include "platform/npcai/NpcProjectile.h"

namespace platform::npcai::testing {
namespace {

using engine::testing::TestWorld;

// The parameter is the step length in seconds. The world is a member, so every test starts with a
// fresh one built for that step.
class NpcFight : public ::testing::TestWithParam<float> {
protected:
    TestWorld w{TestWorld::Options{.dt = GetParam()}};
};

TEST_P(NpcFight, DetectsWalksUpAndAttacksAtItsRate) {
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {8, 0, 0});
    Npc npc;
    MakeNpc(w, npc, {-8, 0, 0});
    npc.system->attackDamage = 12;
    npc.system->attackInterval = 1.0f;
    // Three hits are the fewest that give two intervals to measure.
    ASSERT_TRUE(w.RunUntil([&] { return player.hits.size() >= 3; }, 20.0));
    EXPECT_EQ(npc.system->combatTarget.Get(), &player.target->GetTransform());
    EXPECT_TRUE(npc.system->combatState);
    for (const Hit& h : player.hits) {
        EXPECT_EQ(h.damage, 12);
        EXPECT_EQ(h.attacker, &npc.go->GetTransform());
    }
    // It walked 16 m less its reach before the first blow, and struck once a second after.
    EXPECT_GT(player.hits[0].time, 2.0);
    // A blow can only fall on a step, so an interval may be off by one step: at 1/20 s, anything
    // from 0.95 to 1.05 s passes. The 1e-6 absorbs rounding.
    EXPECT_NEAR(player.hits[1].time - player.hits[0].time, 1.0, GetParam() + 1e-6);
    EXPECT_NEAR(player.hits[2].time - player.hits[1].time, 1.0, GetParam() + 1e-6);
    EXPECT_LE(glm::distance(npc.go->GetTransform().Position(), glm::vec3(8, 0, 0)),
              npc.system->attackRange + 0.01f);
    EXPECT_EQ(npc.attackEvents, static_cast<int>(player.hits.size()));
    // Facing the player.
    EXPECT_GT(npc.go->GetTransform().Forward().x, 0.99f);
}

TEST_P(NpcFight, ARangedWeaponsProjectileFliesToTheTargetAndHits) {
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {10, 0, 0});
    Npc npc;
    MakeNpc(w, npc, {-5, 0, 0});
    // Of these values, 7 is the damage and 12 the range checked below. The two start 15 m apart,
    // so the NPC must close about 3 m before it may fire.
    npc.items->weapons = {NpcWeapon{"Weapon Type 1", 7, 12.0f, 2.0f, true, 30.0f}};
    ASSERT_TRUE(npc.items->EquipWeapon("Weapon Type 1"));
    ASSERT_TRUE(w.RunUntil([&] { return !player.hits.empty(); }, 10.0));
    EXPECT_EQ(player.hits[0].damage, 7);
    // It fired from within its weapon's range, not from melee reach.
    const float gap = glm::distance(npc.go->GetTransform().Position(), glm::vec3(10, 0, 0));
    EXPECT_GT(gap, 5.0f);
    EXPECT_LE(gap, 12.01f);
    // The projectile is looked for one step after the hit, so that its removal has taken effect.
    w.Step();
    EXPECT_EQ(w->FindObjectOfType<NpcProjectile>(), nullptr);
}

TEST_P(NpcFight, FleeRunsAwayAndEndsAfterItsTime) {
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {0, 0, 0});
    Npc npc;
    MakeNpc(w, npc, {3, 0, 0}, NpcBehaviourType::Passive);
    // The checks fall on both sides of these 3 seconds: still fleeing after 2.0, finished after
    // 3.5.
    npc.system->fleeSeconds = 3.0f;
    npc.manager->FleeFrom(player.target->GetTransform());
    EXPECT_TRUE(npc.system->IsFleeing());
    w.RunFor(2.0);
    const float far = glm::distance(npc.go->GetTransform().Position(), glm::vec3(0));
    // It began 3 m away, so it must have gained over 5 m in 2 seconds.
    EXPECT_GT(far, 8.0f);
    EXPECT_TRUE(npc.system->IsFleeing());
    w.RunFor(1.5);
    EXPECT_FALSE(npc.system->IsFleeing());
    const glm::vec3 stopped = npc.go->GetTransform().Position();
    w.RunFor(2.0);
    // Half a metre is allowed for slowing down after the flight ends.
    EXPECT_LT(glm::distance(npc.go->GetTransform().Position(), stopped), 0.5f);
    EXPECT_TRUE(player.hits.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, NpcFight, ::testing::Values(1.0f / 60.0f, 1.0f / 20.0f));

TEST(NpcDetection, TargetsOutsideTheRadiusOrForPassiveNpcsAreIgnored) {
    TestWorld w;
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {10, 0, 0});
    Npc shortSighted;
    MakeNpc(w, shortSighted, {-5, 0, 0});
    // The player is 15 m away, just outside this radius.
    shortSighted.system->detectionRadius = 14;
    Npc passive;
    // Only 2 m from the player, so distance can't be what keeps this one out of the fight.
    MakeNpc(w, passive, {8, 0, 0}, NpcBehaviourType::Passive);
    w.RunFor(3.0);
    EXPECT_FALSE(shortSighted.system->combatState);
    EXPECT_FALSE(passive.system->combatState);
    EXPECT_TRUE(player.hits.empty());
    // Widening the radius is enough.
    shortSighted.system->detectionRadius = 100;
    ASSERT_TRUE(w.RunUntil([&] { return !player.hits.empty(); }, 10.0));
}

// FleeFrom is not called here: detection alone has to start the flight.
TEST(NpcDetection, ACowardFleesFromWhatItDetects) {
    TestWorld w;
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {0, 0, 0});
    Npc npc;
    MakeNpc(w, npc, {4, 0, 0}, NpcBehaviourType::Coward);
    w.RunFor(2.0);
    EXPECT_TRUE(npc.system->IsFleeing());
    EXPECT_GT(npc.go->GetTransform().Position().x, 8.0f);
}

TEST(NpcControl, ResetEndsTheFightAndRestoresTheStartingSettings) {
    TestWorld w;
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {6, 0, 0});
    Npc npc;
    MakeNpc(w, npc, {-6, 0, 0});
    w.RunFor(1.0);
    ASSERT_TRUE(npc.system->combatState);
    // These four settings are spoiled in the middle of a fight; the reset must bring back the
    // values the NPC started with.
    npc.system->behaviourType = NpcBehaviourType::Coward;
    npc.system->detectionRadius = 0;
    npc.system->behaviourState = "Fleeing";
    npc.system->movementState = NpcMovementState::Run;
    INpcCombat& combat = *npc.system;
    combat.ResetAI();
    EXPECT_FALSE(npc.system->combatState);
    EXPECT_EQ(npc.system->combatTarget.Get(), nullptr);
    EXPECT_EQ(npc.system->behaviourType, NpcBehaviourType::Aggressive);
    EXPECT_EQ(npc.system->detectionRadius, 20);
    EXPECT_EQ(npc.system->behaviourState, "Aggressive");
    EXPECT_EQ(npc.system->movementState, NpcMovementState::Walk);
    EXPECT_FALSE(npc.agent->HasPath());
}

TEST(NpcControl, RunToAPositionWhileBlindAndThenTurnOnThePlayer) {
    TestWorld w;
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {0, 0, 10});
    Npc npc;
    MakeNpc(w, npc, {0, 0, 0});
    npc.system->detectionRadius = 0;
    npc.system->behaviourType = NpcBehaviourType::Coward;
    npc.system->movementState = NpcMovementState::Run;
    ASSERT_TRUE(npc.movement->SetDestination({0, 0, -10}));
    // No step runs in between, so the run speed must already be on the agent when SetDestination
    // returns. That is why movementState is set first.
    EXPECT_FLOAT_EQ(npc.agent->speed, npc.movement->runSpeed);
    ASSERT_TRUE(w.RunUntil([&] { return npc.go->GetTransform().Position().z < -9.9f; }, 10.0));
    EXPECT_TRUE(player.hits.empty());
    // The reset comes first because it clears the combat target and would undo the alert. It also
    // restores the Aggressive behaviour. The zero-damage hit then only names the player as
    // attacker, so the fight starts while damageEvents stays at 0.
    npc.system->ResetAI();
    npc.health->Damage(0, &player.target->GetTransform(), 0, false);
    ASSERT_TRUE(w.RunUntil([&] { return !player.hits.empty(); }, 15.0));
    EXPECT_EQ(npc.damageEvents, 0);
}

TEST(NpcControl, ADeadNpcNeitherMovesNorAttacks) {
    TestWorld w;
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {1.5f, 0, 0});
    Npc npc;
    MakeNpc(w, npc, {0, 0, 0});
    // More than the NPC's 100 health, so this one hit kills it. Alive, it would attack a player
    // this close.
    npc.health->Damage(1000, nullptr, 400, false);
    w.RunFor(3.0);
    EXPECT_TRUE(player.hits.empty());
    EXPECT_EQ(npc.attackEvents, 0);
    npc.manager->FleeFrom(player.target->GetTransform());
    EXPECT_FALSE(npc.system->IsFleeing());
}

TEST(NpcProjectiles, MissesExpireAndBadShotsAreRefused) {
    TestWorld w;
    Player player;
    MakePlayer(w, player, {0, 0, 10});
    // Fired along x while the player stands on z, so the shot meets nothing and only its lifetime
    // can end it. The checks at 0.5 and 1.1 seconds lie on either side of that one second.
    auto& shot = NpcProjectile::Fire(w.GetWorld(), {0, 1, 0}, {1, 0, 0}, 20.0f, 5, nullptr);
    shot.lifetime = 1.0f;
    w.RunFor(0.5);
    EXPECT_NE(w->FindObjectOfType<NpcProjectile>(), nullptr);
    w.RunFor(0.6);
    EXPECT_EQ(w->FindObjectOfType<NpcProjectile>(), nullptr);
    EXPECT_TRUE(player.hits.empty());

    // Each call below spoils one argument and keeps the others valid: a zero direction, a NaN
    // direction, a zero speed, a NaN origin.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(NpcProjectile::Fire(w.GetWorld(), {0, 1, 0}, {0, 0, 0}, 20.0f, 5, nullptr),
                 std::invalid_argument);
    EXPECT_THROW(NpcProjectile::Fire(w.GetWorld(), {0, 1, 0}, {nan, 0, 1}, 20.0f, 5, nullptr),
                 std::invalid_argument);
    EXPECT_THROW(NpcProjectile::Fire(w.GetWorld(), {0, 1, 0}, {0, 0, 1}, 0.0f, 5, nullptr),
                 std::invalid_argument);
    EXPECT_THROW(NpcProjectile::Fire(w.GetWorld(), {nan, 1, 0}, {0, 0, 1}, 5.0f, 5, nullptr),
                 std::invalid_argument);

    // A fast shot at a long step still hits what lies on its way, once.
    NpcProjectile::Fire(w.GetWorld(), {0, 1, 0}, {0, 0, 1}, 200.0f, 9, nullptr);
    // At 200 m/s a 0.1 s step covers 20 m, from z = 0 past the player at z = 10, so testing only
    // the end points would miss. The second step shows that the hit is not repeated.
    w.Loop().Step(0.1f);
    w.Loop().Step(0.1f);
    ASSERT_EQ(player.hits.size(), 1u);
    EXPECT_EQ(player.hits[0].damage, 9);
}

TEST(NpcControl, WithoutAnAgentTheNpcStandsAndStillFightsInReach) {
    TestWorld w;
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {1.0f, 0, 0});
    Npc npc;
    MakeNpc(w, npc, {0, 0, 0});
    w->Destroy(*npc.agent);
    // Lets the agent's removal take effect before movement is asked for a destination, which must
    // then be refused with false.
    w.Step();
    EXPECT_FALSE(npc.movement->SetDestination({5, 0, 0}));
    ASSERT_TRUE(w.RunUntil([&] { return !player.hits.empty(); }, 3.0));
}

}  // namespace
}  // namespace platform::npcai::testing

namespace platform::npcai::testing {
namespace {

// The player is 17 m away and the radius is 3, so the NPC would not find it by itself. Handing
// over the target starts combat at once, without a step, and the NPC must keep that target while
// it walks up from outside its radius.
TEST(NpcControl, ATargetHandedToDetectionIsFoughtWhateverTheRadius) {
    engine::testing::TestWorld w;
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {12, 0, 0});
    Npc npc;
    MakeNpc(w, npc, {-5, 0, 0});
    npc.system->detectionRadius = 3;
    auto& detection = npc.go->AddComponent<NpcDetection>();
    detection.SetDetectedTarget(player.target->GetTransform());
    EXPECT_EQ(detection.DetectedTarget(), &player.target->GetTransform());
    EXPECT_TRUE(npc.system->combatState);
    ASSERT_TRUE(w.RunUntil([&] { return !player.hits.empty(); }, 15.0));
}

}  // namespace
}  // namespace platform::npcai::testing
