// The dive bomb's waves and duration, the cut scene's tap duel and its blow, the summoning of adds,
// and the countdown text.

#include <gtest/gtest.h>

#include <deque>

#include "Root/BossSystem/BossMechanics/CutSceneMechanic.h"
#include "Root/BossSystem/BossMechanics/DiveBomb.h"
#include "Root/BossSystem/BossMechanics/NotifyBossOfAddDeath.h"
#include "Root/BossSystem/BossMechanics/SpawnEnemies.h"
#include "Root/BossSystem/IDeathTrigger.h"
#include "Root/BossSystem/IPlayerActionSwitch.h"
#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/engine/ComponentFields.h"
#include "platform/input/InputSystem.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "src/Root/BossSystem/BossTestKit.h"

namespace corvel::testing::bosses {
namespace {

using BossSystem::Bosses::States::SpawnData;
using BossSystem::Bosses::States::SpawnEnemies;

// Steps a frame and ticks the mechanic, as its state does.
template <typename M>
void StepTicking(Arena& a, M& mechanic, int frames = 1) {
    // The world steps before the tick, so each Tick works with the frame that has just run. With
    // the 0.05 s step of DiveArena, 20 frames make one second of mechanic time.
    for (int i = 0; i < frames; ++i) {
        a.world.Step();
        mechanic.Tick();
    }
}

// The Arena base is built first, so the world already exists when the dive member is added to it.
// The flag passed in chooses whether front and back dives run alongside the side dives or after
// them.
struct DiveArena : Arena {
    DiveBomb& dive = world.Add<DiveBomb>("Dive");
    std::deque<float> draws;
    explicit DiveArena(bool together) : Arena(0.05f) {
        // Lane objects start inactive, so an active one later proves that this very lane was
        // dived.
        auto lanes = [&](DiveBomb::Objects& into, int n, const char* name) {
            for (int i = 0; i < n; ++i) {
                auto& go = world.Create(std::string(name) + std::to_string(i));
                go.SetActive(false);
                into.push_back(&go);
            }
        };
        lanes(dive._diveBombRight, 6, "Right");
        lanes(dive._diveBombLeft, 6, "Left");
        lanes(dive._diveBombFront, 7, "Front");
        lanes(dive._diveBombBack, 7, "Back");
        dive.frontAndBackAtSameTime = together;
        // The boss lends its awake status to the mechanic. It is set awake first, so that
        // PlayMechanic putting it to sleep and ExitMechanic waking it again are both visible
        // changes.
        auto& boss = MakeBoss<BossFight::BossSystem::Boss>({0, 0, 0});
        boss.AwakeStatus->SetAwake(true);
        dive._awakeStatus = boss.AwakeStatus;
        // Lanes 0, 1, 2 and sides right, left, right, ... in draw order.
        draws = {0.0f, 0.0f, 0.2f, 0.9f, 0.4f, 0.0f, 0.0f, 0.9f, 0.2f, 0.0f, 0.4f, 0.9f};
        // Replaces the random source with the queue, which makes lanes and sides predictable. Once
        // the queue runs dry each draw is 0. The source captures this arena, so the arena has to
        // stay in place while the world can still draw.
        world->Module<SolvaneAI::Runtime::AIRandom>().SetSource([this] {
            const float v = draws.empty() ? 0.0f : draws.front();
            if (!draws.empty()) draws.pop_front();
            return v;
        });
    }
};

// Six dives start 2.8 s apart: the first inside PlayMechanic, the second at 2.8 s, the sixth at 5
// × 2.8 = 14.0 s. The marks at 2.75 and 8.35 s sit one frame before a dive and show that it does
// not come early.
TEST(DiveBomb, SideDivesComeFirstThenFrontAndBackAndTheMechanicLastsFifteenSeconds) {
    DiveArena a(false);
    a.dive.PlayMechanic();
    EXPECT_FALSE(a.dive._awakeStatus->GetAwake());
    EXPECT_EQ(a.dive.SpawnedDiveBombs(), 1);
    EXPECT_TRUE(a.dive._diveBombRight[0]->ActiveSelf());
    struct Mark {
        double at;
        int dives;
    };
    double now = 0.0;
    for (const Mark m :
         {Mark{2.75, 1}, Mark{2.8, 2}, Mark{5.6, 3}, Mark{8.35, 3}, Mark{8.4, 4}, Mark{14.0, 6}}) {
        // Marks are absolute times, so only the difference from the previous mark is stepped: 2.75
        // s takes 55 frames, then 2.8 s takes one more. Rounding matters because the quotient of
        // two decimals may land just under a whole number, and a plain cast would then lose a
        // frame.
        const int frames = static_cast<int>(std::lround((m.at - now) / 0.05));
        StepTicking(a, a.dive, frames);
        now = m.at;
        EXPECT_EQ(a.dive.SpawnedDiveBombs(), m.dives) << m.at;
    }
    // Lane and side as drawn: right 0, left 1, right 2; back 0, front 1, back 2.
    for (auto* dive : {&a.dive._diveBombLeft[1], &a.dive._diveBombRight[2], &a.dive._diveBombBack[0],
                       &a.dive._diveBombFront[1], &a.dive._diveBombBack[2]})
        EXPECT_TRUE((*dive)->ActiveSelf()) << (*dive)->Name();
    // Left lane 0 was never drawn: lane 0 went to the right side, and the left side got lane 1.
    EXPECT_FALSE(a.dive._diveBombLeft[0]->ActiveSelf());
    EXPECT_TRUE(a.dive.IsPlayingMechanic());
    StepTicking(a, a.dive, 19);  // 14.95 s
    EXPECT_TRUE(a.dive.IsPlayingMechanic());
    // Two frames lead from 14.95 s to 15.05 s, so the end at 15 s is crossed with a frame to spare
    // for rounding in the summed steps.
    StepTicking(a, a.dive, 2);
    EXPECT_FALSE(a.dive.IsPlayingMechanic());
    a.dive.ExitMechanic();
    EXPECT_TRUE(a.dive._awakeStatus->GetAwake());
}

// With both waves together the last dives start at 5.6 s, yet the mechanic keeps playing to 15 s.
// An early finish once the sixth dive has spawned would break the check at 14.6 s.
TEST(DiveBomb, BothWavesTogetherDiveAtZeroAndEveryTwoPointEightSecondsYetStillLastFifteen) {
    DiveArena a(true);
    a.dive.PlayMechanic();
    EXPECT_EQ(a.dive.SpawnedDiveBombs(), 2);
    StepTicking(a, a.dive, 56);  // 2.8 s
    EXPECT_EQ(a.dive.SpawnedDiveBombs(), 4);
    StepTicking(a, a.dive, 56);  // 5.6 s
    EXPECT_EQ(a.dive.SpawnedDiveBombs(), 6);
    // Both containers are static members, so their contents are not tied to one DiveBomb. Three
    // entries in each match the three dives of each wave.
    EXPECT_EQ(DiveBomb::_rightLeft.size(), 3u);
    EXPECT_EQ(DiveBomb::_frontBack.size(), 3u);
    StepTicking(a, a.dive, 180);  // 14.6 s
    EXPECT_TRUE(a.dive.IsPlayingMechanic());
    // Ten more frames bring the total to 302, which is 15.1 s.
    StepTicking(a, a.dive, 10);
    EXPECT_FALSE(a.dive.IsPlayingMechanic());
}

// The expected figures fit 85 minus 80 times the tap ratio, with the ratio held between 0 and 1.
// For 10 of 20 taps that is 85 − 40 = 45; −6 of 20 counts as 0 and 35 of 20 as 1. A target of zero
// must yield the floor of 5 and not divide by zero.
TEST(CutScene, TheBlowLiesBetweenFiveAndEightyFiveWhateverTheTapCount) {
    struct Case {
        float taps;
        int needed;
        int blow;
    };
    const Case cases[] = {
        {10, 20, 45},  // half resisted
        {20, 20, 5},   // fully resisted
        {0, 20, 85},   // no taps
        {-6, 20, 85},  // decayed below zero: no more than the full blow
        {35, 20, 5},   // taps after the prompt: never below the floor, never healing
        {3, 0, 5},     // nothing to resist
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutSceneMechanic::BlowDamage(c.taps, c.needed), c.blow) << c.taps << "/" << c.needed;
}

// Both parts are components of the time, not totals: 61.5 s loses its minute and reads 1:500.
// Neither part is padded, and each carries its own sign, so −0.3 s reads 0:-300 with nothing in
// front of the zero.
TEST(CutScene, TheCountdownReadsAsTheSecondsAndMillisecondsOfATimeSpan) {
    EXPECT_EQ(CutSceneMechanic::TimeLeftText(1.25f), "1:250");
    EXPECT_EQ(CutSceneMechanic::TimeLeftText(-1.25f), "-1:-250");
    EXPECT_EQ(CutSceneMechanic::TimeLeftText(-0.3f), "0:-300");
    EXPECT_EQ(CutSceneMechanic::TimeLeftText(61.5f), "1:500");
    EXPECT_EQ(CutSceneMechanic::TimeLeftText(0.0f), "0:0");
}

// Sits on the player and remembers just the latest call, so a test can see whether actions are on
// but not how often they were switched.
class ActionSwitch final : public platform::engine::Behaviour,
                           public BossFight::BossSystem::IPlayerActionSwitch {
public:
    bool enabled = true;
    void EnablePlayerActions() override { enabled = true; }
    void DisablePlayerActions() override { enabled = false; }
};

// The members need the base's world and player, which exist before they are initialised; the
// constructor body then wires them into the mechanic by hand. The two listeners capture this arena
// and keep each value sent, so tests can look at the first and last one.
struct CutArena : Arena {
    CutSceneMechanic& cut = world.Add<CutSceneMechanic>("Cut");
    ActionSwitch& actions = player->AddComponent<ActionSwitch>();
    platform::engine::GameObject& ui = world.Create("UI");
    platform::engine::GameObject& prompt = world.Create("Prompt");
    platform::engine::GameObject& body = world.Create("Body");
    platform::render::VirtualCamera& camera = world.Add<platform::render::VirtualCamera>("CutCam");
    platform::animation::Animator& rig = world.Add<platform::animation::Animator>("Rig");
    platform::ui::CanvasGroup& flash = world.Add<platform::ui::CanvasGroup>("Flash");
    BossFight::BossSystem::Boss& boss = MakeBoss<BossFight::BossSystem::Boss>({0, 0, 0});
    std::vector<std::string> countdown;
    std::vector<float> slider;
    CutArena() : Arena(1.0f / 60.0f) {
        world->Module<platform::input::InputSystem>();
        rig.SetRuntimeAnimatorController(BossController());
        // Rig, prompt and flash start inactive, so finding the rig and prompt active after
        // PlayMechanic shows that the scene switched them on.
        rig.GetGameObject().SetActive(false);
        prompt.SetActive(false);
        flash.GetGameObject().SetActive(false);
        camera.Priority = 0;
        cut._boss = &boss;
        cut._UI = &ui;
        cut._UIEvent = &prompt;
        cut._player = player;
        // Twenty taps in two seconds are asked for. A ratio of 1 on the slider therefore means 20
        // clicks.
        cut._neededClicks = 20;
        cut._timeToClick = 2.0f;
        cut._cutSceneVirtualCamera = &camera;
        cut._cutSceneAnimator = &rig;
        cut._whiteScreen = &flash;
        cut._normalBoss = &body;
        cut._onTimeLeft.Add([this](std::string t) { countdown.push_back(std::move(t)); });
        cut._sliderValue.Add([this](float v) { slider.push_back(v); });
    }
    // A tap needs two frames, one for the touch beginning and one for it ending, with a tick after
    // each so that the mechanic sees both. At 60 frames a second 25 taps take 50 frames, about
    // 0.83 s, well inside the two-second window.
    void Tap() {
        auto& touch = world->Module<platform::input::InputSystem>().GetTouchscreen();
        touch.QueueBegin(1, {100, 100});
        world.Step();
        cut.Tick();
        touch.QueueEnd(1, {100, 100});
        world.Step();
        cut.Tick();
    }
    // Ticks while the scene plays, then lets the closing routine land the blow.
    void Finish() {
        // The cap of 1200 frames, 20 s here, keeps a scene that never ends from hanging the test.
        // The final RunFor does not tick the mechanic, so what happens there comes from work the
        // world itself runs.
        for (int i = 0; i < 1200 && cut.IsPlayingMechanic(); ++i) {
            world.Step();
            cut.Tick();
        }
        world.RunFor(1.5);
    }
};

TEST(CutScene, TheSceneTakesOverTheScreenAndAnUntappedBlowDealsTheFullEightyFive) {
    CutArena a;
    a.cut.PlayMechanic();
    EXPECT_FALSE(a.ui.ActiveSelf());
    EXPECT_FALSE(a.body.ActiveSelf());
    EXPECT_TRUE(a.prompt.ActiveSelf());
    EXPECT_FALSE(a.actions.enabled);
    EXPECT_TRUE(a.rig.GetGameObject().ActiveSelf());
    EXPECT_EQ(a.camera.Priority, 50);
    a.Finish();
    EXPECT_TRUE(a.cut.CutsceneOver);
    EXPECT_LT(a.cut.CurrentClicks(), 0.0f);  // the count decayed below zero
    // Comparing the whole list also proves that the blow lands once and not on several frames.
    EXPECT_EQ(a.damage->Amounts(), (std::vector<int>{85}));
    EXPECT_EQ(a.damage->received[0].attacker.Get(), &a.boss.GetTransform());
    EXPECT_TRUE(a.ui.ActiveSelf());
    EXPECT_TRUE(a.body.ActiveSelf());
    EXPECT_FALSE(a.prompt.ActiveSelf());
    EXPECT_TRUE(a.actions.enabled);
    EXPECT_FALSE(a.rig.GetGameObject().ActiveSelf());
    EXPECT_EQ(a.camera.Priority, 0);
    EXPECT_FALSE(a.flash.GetGameObject().ActiveSelf());
    EXPECT_FALSE(a.flash.blocksRaycasts);
    // The first text comes after one frame: 2 − 1/60 = 1.983 s.
    EXPECT_EQ(a.countdown.front(), "1:983");
    // A leading minus appears only when the seconds part is negative, since −0.3 s starts with 0.
    // The scene therefore runs at least a full second past the end of the tapping window.
    EXPECT_EQ(a.countdown.back().front(), '-');
    EXPECT_EQ(a.LogLinesStartingWith("Cutscene Over").size(), 1u);
    // Exit sends a closing 0 to the slider, so the last value recorded before it is the one that
    // reflects the taps.
    a.cut.ExitMechanic();
    EXPECT_FLOAT_EQ(a.slider.back(), 0.0f);
    EXPECT_FALSE(a.boss.IsInMechanic);
}

// The blow is clamped but the slider is not. ExitMechanic is left uncalled here, because its
// closing 0 would hide the last ratio.
TEST(CutScene, TapsBeyondTheTargetNeverPushTheBlowBelowFive) {
    CutArena a;
    a.cut.PlayMechanic();
    for (int i = 0; i < 25; ++i)
        a.Tap();  // the prompt hides at 20; the rest still count
    EXPECT_FALSE(a.prompt.ActiveSelf());
    a.Finish();
    EXPECT_GT(a.cut.CurrentClicks(), 20.0f);
    EXPECT_EQ(a.damage->Amounts(), (std::vector<int>{5}));
    EXPECT_GT(a.slider.back(), 1.0f);  // the bar's fill is the raw ratio
}

// Stands in for whatever makes an add die: the test raises the event by hand, and the event's
// listener count shows who is still subscribed.
class DeathCounter final : public platform::engine::Behaviour, public BossFight::BossSystem::IDeathTrigger {
public:
    platform::engine::Event<> deaths;
    platform::engine::Event<>& DeathTrigger() override { return deaths; }
};

// The boss begins awake so that the shield, which is the awake status going false, can be told
// from the starting state. The template add stays in the world next to its copies.
struct SpawnArena : Arena {
    SpawnEnemies& spawn = world.Add<SpawnEnemies>("Summon");
    platform::engine::GameObject& add = world.Create("Add");
    platform::engine::GameObject& point = world.Create("Point");
    BossFight::BossSystem::Boss& boss = MakeBoss<BossFight::BossSystem::Boss>({0, 0, 0});
    int afterSpawn = 0;
    SpawnArena() : Arena(0.05f) {
        world->Registry().Register<DeathCounter>("DeathCounter");
        add.AddComponent<DeathCounter>();  // an active template: its copies start
        point.GetTransform().SetPosition({5, 0, 5});
        boss.AwakeStatus->SetAwake(true);
        spawn._boss = &boss;
        spawn._OnSpawnAfter.Add([this] { ++afterSpawn; });
    }
    std::vector<platform::engine::GameObject*> Adds() {
        std::vector<platform::engine::GameObject*> out;
        // Copies share the template's name, so the template is left out by address. Destroyed
        // objects may still be listed by the world and are skipped.
        for (const auto& go : world->Objects())
            if (go->Name() == "Add" && go.get() != &add && !go->IsDestroyed()) out.push_back(go.get());
        return out;
    }
};

TEST(SpawnEnemies, MakesAddsUpToTheirLimitAndShieldsTheBossUntilTheyAreDead) {
    SpawnArena a;
    // Id 7, three adds wanted, a limit of two: two are made. The id is the key that AliveOf is
    // asked with later.
    a.spawn._addsToSpawn.push_back(SpawnData{7, a.add, 3, 2, &a.point.GetTransform()});
    a.spawn.PlayMechanic();
    const auto adds = a.Adds();
    ASSERT_EQ(adds.size(), 2u);  // the third is over the limit
    EXPECT_EQ(adds[0]->GetTransform().Position(), glm::vec3(5, 0, 5));
    EXPECT_EQ(adds[0]->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(a.boss.AwakeStatus->GetAwake());
    EXPECT_TRUE(a.spawn.IsPlayingMechanic());
    EXPECT_EQ(a.spawn.MechanicType(), 0);
    // The after-spawn event is not raised inside PlayMechanic but in a later frame, hence the
    // steps before the next check.
    EXPECT_EQ(a.afterSpawn, 0);
    a.world.Step(2);  // the adds start (and listen); the spawn's frame has passed
    EXPECT_EQ(a.afterSpawn, 1);
    for (auto* add : adds) {
        // The second raise finds no listener left, so each add is taken off the count once. Two
        // adds raised twice bring AliveOf from 2 to 0 and not below.
        for (int twice = 0; twice < 2; ++twice)
            add->GetComponent<DeathCounter>()->deaths.Raise();  // Notify drops every listener
        EXPECT_EQ(add->GetComponent<DeathCounter>()->deaths.Count(), 0u);
    }
    EXPECT_EQ(a.spawn.AliveOf(7), 0);
    EXPECT_FALSE(a.spawn.IsPlayingMechanic());
    a.spawn.ExitMechanic();
    EXPECT_TRUE(a.boss.AwakeStatus->GetAwake());
}

// Destroying the notifier must remove its subscription, or the event would call into a component
// that is gone. The step gives the destruction time to take effect. The later raise then reaches
// nobody and the count stays at 1.
TEST(SpawnEnemies, AnAddWhoseNotifierWentFirstIsNoLongerCountedDown) {
    SpawnArena a;
    a.spawn._addsToSpawn.push_back(SpawnData{2, a.add, 1, 1, &a.point.GetTransform()});
    a.spawn.PlayMechanic();
    auto* add = a.Adds().at(0);
    a.world.Step(2);
    a.world->Destroy(*add->GetComponent<NotifyBossOfAddDeath>());
    a.world.Step();
    EXPECT_EQ(add->GetComponent<DeathCounter>()->deaths.Count(), 0u);
    add->GetComponent<DeathCounter>()->deaths.Raise();
    EXPECT_EQ(a.spawn.AliveOf(2), 1);
}

// Two adds are wanted under a limit of five, so both appear. Although they are alive, the mechanic
// already reports that it is done and the boss stays awake.
TEST(SpawnEnemies, AQuickSpawnLeavesTheBossVulnerableAndFinishesAtOnce) {
    SpawnArena a;
    a.spawn._quickSpawn = true;
    a.spawn._addsToSpawn.push_back(SpawnData{1, a.add, 2, 5, &a.point.GetTransform()});
    a.spawn.PlayMechanic();
    EXPECT_EQ(a.Adds().size(), 2u);
    EXPECT_TRUE(a.boss.AwakeStatus->GetAwake());
    EXPECT_FALSE(a.spawn.IsPlayingMechanic());
}

// The flag changes the type from 0 to 1. Exit is called without a spawn before it: the clock goes
// from 12 to 0 and the in-mechanic flag is cleared, which lets the timeline count again.
TEST(SpawnEnemies, AsAPhaseUpMechanicItPlaysInPlaceAndRestartsTheClockOnExit) {
    SpawnArena a;
    a.spawn._phaseUpMechanic = true;
    EXPECT_EQ(a.spawn.MechanicType(), 1);
    a.boss.SetCurrentTime(12.0f);
    a.boss.IsInMechanic = true;
    a.spawn.ExitMechanic();
    EXPECT_FLOAT_EQ(a.boss.CurrentTime(), 0.0f);
    EXPECT_FALSE(a.boss.IsInMechanic);
}

}  // namespace
}  // namespace corvel::testing::bosses
