// The scripted bosses' states and transition tables on a navigation floor: approach, the combo,
// turning, the two mechanic states, the facing tests, and the two bosses' orders of transitions.

#include <gtest/gtest.h>

#include <typeinfo>

#include "Root/BossSystem/Bosses/ConstructOfJustice.h"
#include "Root/BossSystem/Bosses/States/BasicMeleeAttack.h"
#include "Root/BossSystem/Bosses/States/GoToAttackRange.h"
#include "Root/BossSystem/Bosses/States/GoToMeleeAttackRange.h"
#include "Root/BossSystem/Bosses/States/Idle.h"
#include "Root/BossSystem/Bosses/States/LookTowardsPlayer.h"
#include "Root/BossSystem/Bosses/States/MiddleMechanic.h"
#include "Root/BossSystem/Bosses/States/NormalMechanic.h"
#include "Root/BossSystem/Bosses/TheCommander.h"
#include "Root/BossSystem/Hazards/BossAnimationListener.h"
#include "Root/SolvaneAI/Runtime/Components/AIVision.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SphereCollider.h"
#include "src/Root/BossSystem/BossTestKit.h"

namespace corvel::testing::bosses {
namespace {

using BossFight::BossSystem::Boss;
using BossFight::BossSystem::BossTimeline;
using BossFight::BossSystem::Status;
using BossFight::BossSystem::Bosses::ConstructOfJustice;
using BossFight::BossSystem::Bosses::TheCommander;
namespace States = ::BossSystem::Bosses::States;

// Names the state's class for failure messages. The null check comes first because typeid on a
// dereferenced null pointer throws; a machine with no state yet gives "none".
std::string StateName(Boss& boss) {
    const auto* current = boss.StateMachine().CurrentState();
    return current == nullptr ? "none" : platform::engine::DemangledTypeName(typeid(*current).name());
}

// Compares the exact runtime class through typeid, so an object of a class derived from S does not
// count as S. A machine without a state gives false for every S.
template <typename S>
bool In(Boss& boss) {
    const auto* current = boss.StateMachine().CurrentState();
    return current != nullptr && typeid(*current) == typeid(S);
}

// At distance zero there is no direction to compare with the boss's forward, so both tests that
// need the player in front fail. ShouldGoToMelee looks at distance alone and still holds, since 0
// is within 3.
TEST(BossTests, APlayerOnTheBossIsNeitherInFrontNorInRangeButWithinMeleeReach) {
    Arena a;
    Boss& boss = a.MakeBoss<Boss>({0, 0, 0});
    a.PlacePlayer({0, 0, 0});
    EXPECT_FALSE(boss.IsInRangeAttack());
    EXPECT_FALSE(boss.IsInMeleeAttack());
    EXPECT_TRUE(boss.ShouldGoToMelee());
}

// Fixes the edges of the three distance tests with the boss at the origin. The ranged band runs
// from 3 to 8 with 3 included, the melee strike needs less than 3, and ShouldGoToMelee accepts 3
// itself and ignores facing.
TEST(BossTests, TheAttackTestsNeedThePlayerInFrontAndInTheirBands) {
    Arena a;
    Boss& boss = a.MakeBoss<Boss>({0, 0, 0});  // faces +z
    struct Case {
        glm::vec3 player;
        bool range, melee, goMelee;
    };
    // Rows at the same distance differ only by angle: 5 ahead passes the range test, while 5
    // behind or 5 to the side fails it. The last row lies at about 5.66 and 45 degrees, so it is
    // inside both the band and the front cone.
    const Case cases[] = {
        {{0, 0, 5}, true, false, false},    // in the band in front
        {{0, 3, 5}, true, false, false},    // height does not count
        {{0, 0, 2}, false, true, true},     // melee reach in front
        {{0, 0, 3}, true, false, true},     // 3 is in the band and not below the reach
        {{0, 0, 9}, false, false, false},   // beyond 8
        {{0, 0, -5}, false, false, false},  // behind
        {{0, 0, -2}, false, false, true},   // behind, within reach
        {{5, 0, 0}, false, false, false},   // 90 degrees aside: not in front
        {{4, 0, 4}, true, false, false},    // 45 degrees aside: in front
    };
    for (const Case& c : cases) {
        a.PlacePlayer(c.player);
        // The message carries x and z because a failure in a loop would not otherwise tell which
        // row it came from.
        EXPECT_EQ(boss.IsInRangeAttack(), c.range) << c.player.x << "," << c.player.z;
        EXPECT_EQ(boss.IsInMeleeAttack(), c.melee) << c.player.x << "," << c.player.z;
        EXPECT_EQ(boss.ShouldGoToMelee(), c.goMelee) << c.player.x << "," << c.player.z;
    }
}

TEST(BossStates, BeforeActivationBothBossesIdleAndTheRegistrationIsLoggedPerSourceClass) {
    Arena a;
    a.PlacePlayer({0, 0, 5});
    ConstructOfJustice& construct = a.MakeBoss<ConstructOfJustice>({-10, 0, 0});
    // The counts are cumulative over one shared log, so the first must be read before the second
    // boss is made: 6 source classes for the construct, then 14 - 6 = 8 for the commander.
    EXPECT_EQ(a.LogLinesStartingWith("Adding transition from").size(), 6u);
    TheCommander& commander = a.MakeBoss<TheCommander>({10, 0, 0});
    EXPECT_EQ(a.LogLinesStartingWith("Adding transition from").size(), 14u);
    EXPECT_EQ(a.LogCount("Boss : Initialized"), 1u);
    // Idle heads the log because its transitions are registered first.
    EXPECT_EQ(a.LogLinesStartingWith("Adding transition from").front(),
              "Adding transition from BossSystem.Bosses.States.Idle");
    // Neither boss has been activated, so three frames must leave both where they started although
    // the player stands near.
    a.world.Step(3);
    EXPECT_TRUE(In<States::Idle>(construct));
    EXPECT_TRUE(In<States::Idle>(commander));
    EXPECT_EQ(a.LogCount("On Idle"), 6u);  // each boss, every frame
    EXPECT_FALSE(construct.IsBossActivated());
    EXPECT_FALSE(construct.FollowPlayer());
    EXPECT_FALSE(commander.NeedsToGoToRange());
    EXPECT_TRUE(commander.CantSeePlayer());  // the one guard without the activation test
}

// Runs the same scenario with the frame time as parameter, so the expectations below may not
// depend on how many frames a second holds.
class ConstructAtStep : public ::testing::TestWithParam<float> {};

TEST_P(ConstructAtStep, ApproachesTurnsWhenTooCloseAndStrikesInTheBandWithTheCombo) {
    Arena a(GetParam());
    a.PlacePlayer({0, 0, 12});
    ConstructOfJustice& boss = a.MakeBoss<ConstructOfJustice>({0, 0, 0});
    boss.ActivateBoss();
    // One frame is enough to leave Idle: the transition out is checked, and the new state entered,
    // within the same step.
    a.world.Step();
    EXPECT_TRUE(In<States::GoToMeleeAttackRange>(boss));
    EXPECT_EQ(boss.CurrenStatus, Status::GoMelee);
    // 2.5 is deliberately compared with the near edge of the band: it is less than 3, so a boss
    // that arrives ends too close for the ranged test and has to turn instead.
    EXPECT_FLOAT_EQ(boss.Agent()->stoppingDistance, 2.5f);
    EXPECT_EQ(a.LogCount("Boss : Enter AttackRange"), 1u);

    // It stops 2.5 from the player: inside 3, so it does not strike but turns.
    ASSERT_TRUE(a.world.RunUntil([&] { return In<States::LookTowardsPlayer>(boss); }, 20.0));
    EXPECT_TRUE(boss.IsInRange);
    EXPECT_EQ(boss.CurrenStatus, Status::LookPlayer);
    // The combo logs a "V: " line for each stroke, so an empty list shows that arriving and
    // turning struck nothing.
    EXPECT_EQ(a.LogLinesStartingWith("V: ").size(), 0u);

    // The player steps back into the band in front of it: the combo starts.
    const glm::vec3 at = boss.GetTransform().Position();
    // Five units along its own forward is inside the 3 to 8 band and dead ahead, whichever way the
    // walk left the boss facing.
    a.PlacePlayer(at + boss.GetTransform().Forward() * 5.0f);
    a.world.Step();
    ASSERT_TRUE(In<States::BasicMeleeAttack>(boss));
    // Placed again with the present forward, so a turn made during the last step cannot leave the
    // player off to one side.
    a.PlacePlayer(at + boss.GetTransform().Forward() * 5.0f);
    // A stroke lasts one second, so lines fall at about 0, 1, 2 and 3 s and the counter wraps from
    // 3 back to 1. Stopping at 3.5 s leaves half a second on either side, which keeps the list the
    // same at both step sizes.
    a.world.RunFor(3.5);
    EXPECT_EQ(a.LogLinesStartingWith("V: "), (std::vector<std::string>{"V: 1", "V: 2", "V: 3", "V: 1"}));
    EXPECT_TRUE(boss.AnimatorBoss()->GetBool("Attacking"));
    EXPECT_TRUE(boss.AnimatorBoss()->GetBool("TryComboB"));
    EXPECT_FALSE(boss.AnimatorBoss()->GetBool("RangeIdle"));
}

INSTANTIATE_TEST_SUITE_P(StepSizes, ConstructAtStep, ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f));

// The combo counter is a static member of the state class, so every boss's melee state reads and
// writes the same number. Entering the state on one boss therefore changes what another boss is
// counting.
TEST(BossStates, AnAttackLeftAndReenteredRestartsItsComboAndBossesShareTheCounter) {
    Arena a;
    Boss& first = a.MakeBoss<Boss>({0, 0, 0});
    Boss& second = a.MakeBoss<Boss>({20, 0, 0});
    // The states are built here and driven by hand, apart from the bosses' own machines, so the
    // test decides the exact order of enter, tick and exit.
    States::BasicMeleeAttack one(first);
    States::BasicMeleeAttack other(second);
    one.OnEnter();
    // One step gives the world a frame time; the hand-made ticks below keep reading it without
    // further steps.
    a.world.Step();
    int ticks = 0;
    // The limit of 100 ends the loop if the counter does not move, so a broken timer fails the
    // check below instead of hanging the run.
    while (States::BasicMeleeAttack::comboMultiplier == 1 && ticks < 100) {
        one.Tick();  // a second of frame time, 1/60 a tick
        ++ticks;
    }
    // 60 ticks of 1/60 s make one second; the tolerance of one allows for rounding when the float
    // times are added up.
    EXPECT_NEAR(ticks, 60, 1);
    EXPECT_EQ(States::BasicMeleeAttack::comboMultiplier, 2);
    other.OnEnter();  // the other boss resets the shared counter
    EXPECT_EQ(States::BasicMeleeAttack::comboMultiplier, 1);
    // Leaving has to clear the animator flag, or the attack animation would outlast the state.
    one.OnExit();
    EXPECT_FALSE(first.AnimatorBoss()->GetBool("Attacking"));
    one.OnEnter();
    EXPECT_EQ(States::BasicMeleeAttack::comboMultiplier, 1);
}

TEST(BossStates, AnInPlaceMechanicPullsTheBossOutOfItsComboAndEveryExitAdvancesThePhase) {
    Arena a(1.0f / 30.0f);
    a.PlacePlayer({0, 0, 5});
    // The second argument picks the kind of mechanic: 1 is played in place and leads to
    // NormalMechanic, 0 is walked to and leads to MiddleMechanic. The third is how long it runs,
    // and with 0 it ends on its first tick.
    auto& mechanic = a.MakeMechanic("Cut", 1, 2.0f);
    ConstructOfJustice& boss = a.MakeBoss<ConstructOfJustice>({0, 0, 0}, [&](ConstructOfJustice& b) {
        BossTimeline t;
        // The key is the time in seconds at which the mechanic starts, and index 0 below is the
        // phase it belongs to. The map holds a plain pointer, so the mechanic must outlive the
        // boss's use of it.
        t.mechanics[2.0f] = &mechanic;
        b.m_mechanics[0] = t;
    });
    boss.ActivateBoss();
    ASSERT_TRUE(a.world.RunUntil([&] { return In<States::NormalMechanic>(boss); }, 5.0));
    EXPECT_EQ(mechanic.plays, 1);
    // While the mechanic runs the boss disregards the player and its agent stands still; the exit
    // must undo this, or the following approach could not move it.
    EXPECT_TRUE(boss.IgnorePlayer);
    EXPECT_TRUE(boss.Agent()->isStopped);
    EXPECT_EQ(boss.CurrenStatus, Status::NormalMech);
    // Walk the player away so FollowPlayer holds once the mechanic ends.
    a.PlacePlayer({0, 0, 30});
    ASSERT_TRUE(a.world.RunUntil([&] { return !In<States::NormalMechanic>(boss); }, 5.0));
    EXPECT_EQ(mechanic.plays, 1);
    EXPECT_EQ(mechanic.exits, 1);
    EXPECT_TRUE(In<States::GoToMeleeAttackRange>(boss));
    EXPECT_FALSE(boss.IgnorePlayer);
    // The phase goes from 0 to 1 in the exit of NormalMechanic, so leaving that state by any route
    // counts as a step.
    EXPECT_EQ(boss.BossPhase(), 1);
    EXPECT_EQ(a.LogCount("Exit Normal Mechanic"), 1u);
}

TEST(BossStates, AMechanicThatEndsOnItsFirstTickIsLeftOnTheNextFrameAfterOneTick) {
    // A quarter of a second is exact in binary, so four frames make precisely 1.0 s and the frame
    // on which the mechanic starts can be named.
    Arena a(0.25f);
    a.PlacePlayer({0, 0, 30});
    auto& mechanic = a.MakeMechanic("Blink", 1, 0.0f);
    ConstructOfJustice& boss = a.MakeBoss<ConstructOfJustice>({0, 0, 0}, [&](ConstructOfJustice& b) {
        BossTimeline t;
        t.mechanics[1.0f] = &mechanic;
        b.m_mechanics[0] = t;
    });
    boss.ActivateBoss();
    // The fourth frame reaches 1.0 s and starts the mechanic, but the state machine has already
    // run in that frame. The flag is therefore set one frame before the state is entered.
    a.world.RunFor(1.0);  // the tick comes after this frame's Update
    EXPECT_TRUE(boss.IsInMechanic);
    // This frame enters the state, plays the mechanic and ticks it once, and that tick ends it.
    a.world.Step();
    EXPECT_TRUE(In<States::NormalMechanic>(boss));
    EXPECT_EQ(mechanic.ticks, 1);
    EXPECT_FALSE(boss.IsInMechanic);
    // Transitions are checked before the current state is ticked, so the finished mechanic is left
    // without a second tick and the count stays at 1.
    a.world.Step();
    EXPECT_TRUE(In<States::GoToMeleeAttackRange>(boss));
    EXPECT_EQ(mechanic.ticks, 1);
}

TEST(BossStates, AWalkToMechanicPlaysOnArrivalFacingTheArenaCentre) {
    Arena a(1.0f / 30.0f);
    a.PlacePlayer({0, 0, 30});
    auto& mechanic = a.MakeMechanic("Bombs", 0, 1.0f);
    // The mechanic's own position is where the boss walks to.
    mechanic.GetTransform().SetPosition({6, 0, 0});
    auto& centre = a.world.Create("Centre");
    // The centre lies on the -z side of the mechanic and the player on the +z side, so the
    // direction faced at the end shows which of the two the boss turned to.
    centre.GetTransform().SetPosition({6, 0, -10});
    ConstructOfJustice& boss = a.MakeBoss<ConstructOfJustice>({0, 0, 0}, [&](ConstructOfJustice& b) {
        BossTimeline t;
        t.mechanics[1.0f] = &mechanic;
        b.m_mechanics[0] = t;
        b._arenaCenter = &centre.GetTransform();
    });
    boss.ActivateBoss();
    ASSERT_TRUE(a.world.RunUntil([&] { return In<States::MiddleMechanic>(boss); }, 3.0));
    // Entering the state only starts the walk; the mechanic is played on arrival.
    EXPECT_EQ(mechanic.plays, 0);
    EXPECT_TRUE(boss.IgnorePlayer);
    ASSERT_TRUE(a.world.RunUntil([&] { return mechanic.plays == 1; }, 10.0));
    EXPECT_EQ(mechanic.ticks, 1);  // played and ticked on the frame of arrival
    EXPECT_LT(glm::distance(boss.GetTransform().Position(), glm::vec3(6, 0, 0)), 3.0f);
    const glm::vec3 facing = boss.GetTransform().Forward();
    // The boss may stop a little short of the spot, which tilts the direction. Two units short
    // gives an offset of (2, 0, -10) and a z of about -0.98, still inside the tolerance.
    EXPECT_NEAR(facing.z, -1.0f, 0.05f);
    ASSERT_TRUE(a.world.RunUntil([&] { return !In<States::MiddleMechanic>(boss); }, 5.0));
    EXPECT_EQ(mechanic.exits, 1);
    EXPECT_EQ(boss.BossPhase(), 0);  // a walk-to mechanic does not advance the phase
    EXPECT_FALSE(boss.IgnorePlayer);
}

TEST(BossStates, TheMeleeBossStaysInAFinishedMechanicWhileThePlayerStandsInTheBandInFront) {
    Arena a(0.25f);
    a.PlacePlayer({0, 0, 5});
    auto& first = a.MakeMechanic("First", 1, 0.0f);
    auto& other = a.MakeMechanic("Other", 0, 0.0f);
    ConstructOfJustice& boss = a.MakeBoss<ConstructOfJustice>({0, 0, 0}, [&](ConstructOfJustice& b) {
        BossTimeline t;
        t.mechanics[1.0f] = &first;
        // The walk-to mechanic waits until 3 s, which leaves time to watch the finished first one
        // being held.
        t.mechanics[3.0f] = &other;
        b.m_mechanics[0] = t;
    });
    boss.ActivateBoss();
    a.world.RunFor(1.0);
    a.world.Step();
    ASSERT_TRUE(In<States::NormalMechanic>(boss));
    a.PlacePlayer(boss.GetTransform().Position() + boss.GetTransform().Forward() * 5.0f);
    // Four more frames bring the clock to 1.0 + 0.25 + 1.0 = 2.25 s, still ahead of the second
    // mechanic at 3 s, so nothing but the player's place decides here.
    a.world.Step(4);
    EXPECT_TRUE(In<States::NormalMechanic>(boss))
        << StateName(boss);  // finished, but FollowPlayer does not hold
    EXPECT_EQ(first.exits, 0);
    // A walk-to mechanic started meanwhile takes it out through its own any-transition, running
    // the new mechanic's exit step when it is left, never the finished one's.
    ASSERT_TRUE(a.world.RunUntil([&] { return In<States::MiddleMechanic>(boss); }, 5.0));
    EXPECT_EQ(first.exits, 0);
    EXPECT_EQ(other.exits, 1);
    // The phase still advances, because it is NormalMechanic that was left, even though the
    // mechanic then current is a walk-to one.
    EXPECT_EQ(boss.BossPhase(), 1);
}

// Gives the commander what its sight needs: a player with a collider on layer 3, and a vision
// component whose mask selects that layer.
struct CommanderArena : Arena {
    explicit CommanderArena(float dt = 1.0f / 30.0f) : Arena(dt) {
        player->SetLayer(3);
        player->AddComponent<platform::physics::SphereCollider>().SetRadius(0.4f);
    }
    TheCommander& Make(glm::vec3 at, float visionRange = 30.0f) {
        return MakeBoss<TheCommander>(at, [&](TheCommander& b) {
            auto& vision = b.GetGameObject().AddComponent<SolvaneAI::Runtime::Components::AIVision>();
            // 1 shifted by 3 is 8, the bit of the player's layer. The two must change together, or
            // the scan would find nothing and the sight conditions would fail.
            vision.VisionLayerMask = 1u << 3;
            vision.VisionRange = visionRange;
            vision.VisionHeight = 2.0f;
            // The boss keeps only a pointer; the component belongs to the boss's own game object.
            b.Vision = &vision;
        });
    }
};

TEST(Commander, AlwaysOpensWithTheRangedApproachEvenWithThePlayerInMeleeReach) {
    CommanderArena a;
    a.PlacePlayer({0, 0.5f, 2});
    TheCommander& boss = a.Make({0, 0, 0});
    boss.ActivateBoss();
    a.world.Step();
    EXPECT_TRUE(In<States::GoToAttackRange>(boss));
    // 8 is the far edge of the band, so a player at distance 2 already counts as reached on the
    // next frame.
    EXPECT_FLOAT_EQ(boss.Agent()->stoppingDistance, 8.0f);
    EXPECT_TRUE(boss.AnimatorBoss()->GetBool("RangeIdle"));
    // Within its stopping distance at once: the look transition (4) precedes the melee approach (5),
    // and the melee strike follows from there.
    a.world.Step();
    EXPECT_TRUE(In<States::LookTowardsPlayer>(boss)) << StateName(boss);
    a.world.Step();
    EXPECT_TRUE(In<States::BasicMeleeAttack>(boss)) << StateName(boss);
}

TEST(Commander, ShootsInTheBandWhenItSeesThePlayer) {
    CommanderArena a;
    // 6 lies inside the 3 to 8 band and in front, so sight is the remaining condition for the
    // shot.
    a.PlacePlayer({0, 0.5f, 6});
    TheCommander& boss = a.Make({0, 0, 0});
    a.world.Step(2);  // a scan has seen the player
    EXPECT_TRUE(boss.CanShoot());
    boss.ActivateBoss();
    ASSERT_TRUE(a.world.RunUntil([&] { return In<States::BasicRangeAttack>(boss); }, 5.0));
    EXPECT_EQ(boss.CurrenStatus, Status::BRange);
    EXPECT_TRUE(boss.AnimatorBoss()->GetBool("RangeIdle"));
}

TEST(Commander, TurningWithThePlayerInTheBandButOutOfSightGoesBackToTheApproach) {
    CommanderArena a;
    a.PlacePlayer({0, 0.5f, 2.9f});  // short of the band, beyond the melee reach of 2
    TheCommander& boss = a.Make({0, 0, 0});
    // Lowering the melee reach from 3 to 2 opens a gap below the band. At 2.9 the boss can neither
    // strike nor shoot, so it stays in the turning state while the test changes its sight.
    boss.RangeForMelee = 2.0f;
    boss.ActivateBoss();
    ASSERT_TRUE(a.world.RunUntil([&] { return In<States::LookTowardsPlayer>(boss); }, 2.0))
        << StateName(boss);
    // One unit is shorter than both player distances used here, 2.9 and then 5, so later scans
    // miss the player.
    boss.Vision->VisionRange = 1.0f;
    a.world.Step();  // the boss decides on the last scan, then the sensor scans again
    EXPECT_TRUE(In<States::LookTowardsPlayer>(boss)) << StateName(boss);
    EXPECT_TRUE(boss.CantSeePlayerCheck());
    a.PlacePlayer(boss.GetTransform().Position() + boss.GetTransform().Forward() * 5.0f);
    EXPECT_TRUE(boss.IsInRangeAttack());
    // The player is now in the band but unseen, so shooting is ruled out and the turning state
    // falls back to the approach.
    a.world.Step();
    EXPECT_TRUE(In<States::GoToAttackRange>(boss)) << StateName(boss);
}

TEST(Commander, BothExitsOfTheInPlaceMechanicLeadToTheMeleeApproach) {
    // Each distance satisfies a different way out: 2 is within melee reach, 30 is far enough to be
    // followed.
    for (const glm::vec3 player : {glm::vec3(0, 0.5f, 2), glm::vec3(0, 0.5f, 30)}) {
        CommanderArena a(0.25f);
        a.PlacePlayer(player);
        auto& mechanic = a.MakeMechanic("Shield", 1, 0.0f);
        TheCommander& boss = a.Make({0, 0, 0});
        BossTimeline t;
        t.mechanics[1.0f] = &mechanic;
        boss.m_mechanics[0] = t;
        boss.ActivateBoss();
        a.world.RunFor(1.0);
        a.world.Step();
        ASSERT_TRUE(In<States::NormalMechanic>(boss));
        // Set by hand just before the deciding frame, so the exit has to work while the flag is
        // true.
        boss.IgnorePlayer = true;
        a.world.Step();
        EXPECT_TRUE(In<States::GoToMeleeAttackRange>(boss)) << player.z;
        EXPECT_EQ(boss.BossPhase(), 1);
    }
}

TEST(Commander, AnInPlaceMechanicStartedDuringOneIsNotEnteredAgain) {
    CommanderArena a(0.25f);
    a.PlacePlayer({0, 0.5f, 30});
    // Both mechanics run for 5 s, so neither can finish by itself within the few frames of this
    // test.
    auto& first = a.MakeMechanic("First", 1, 5.0f);
    auto& second = a.MakeMechanic("Second", 1, 5.0f);
    TheCommander& boss = a.Make({0, 0, 0});
    BossTimeline t;
    t.mechanics[1.0f] = &first;
    boss.m_mechanics[0] = t;
    boss._PhaseUpMechanic = &second;
    boss.ActivateBoss();
    a.world.RunFor(1.0);
    a.world.Step();
    ASSERT_TRUE(In<States::NormalMechanic>(boss));
    // This replaces the current mechanic while its state is already active. The machine does not
    // re-enter the state it is in, so OnEnter, which plays the mechanic, is skipped and the next
    // tick goes straight to the second one.
    boss.ActivatePhaseUpMechanic();
    a.world.Step();
    EXPECT_TRUE(In<States::NormalMechanic>(boss)) << StateName(boss);
    EXPECT_EQ(a.LogCount("Enter Normal Mechanic"), 1u);
    EXPECT_EQ(second.plays, 0);  // ticked without its start step
    EXPECT_EQ(second.ticks, 1);
}

}  // namespace
}  // namespace corvel::testing::bosses
