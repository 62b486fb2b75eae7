// Waking behaviour-tree bosses: the boss manager's reports, the once-only condition, the wake-up
// actions (texts on game time, the colour tween and its chain, the delayed event and destination,
// the armed trigger) and the weapon handler's muzzle flash.

#include <gtest/gtest.h>

#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/AIWeaponHandler.h"
#include "Root/SolvaneAI/Runtime/Components/BossManager.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/AllowDetectionTrigger.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ChangeEnviromentAction.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/PlayWakeUpAnimation.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/SaturationChangeAction.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/SetDestination.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ShowHealthAction.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ShowTextAction.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpByEnemyCount.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "src/Root/BossSystem/BossTestKit.h"

namespace corvel::testing::bosses {
namespace {

using namespace SolvaneAI::Runtime::Components;
using namespace SolvaneAI::Runtime::Components::WakeUpActions;

// Checks how a sleeping boss is woken and what each wake-up stage then does, using an action that
// merely counts its runs to show whether a condition, a chain or a trigger reached it. In the
// waking tests, reports of remaining enemies go to the boss manager, which passes them to its
// listed condition, which in turn runs its actions. The stage tests call Execute() directly and
// then step a world with frames of 0.05 s, because the waits run on game time. Animation events
// are imitated by sending their message to the object.
class CountingAction final : public WakeUpAction {
public:
    int runs = 0;
    void Execute() override { ++runs; }
};

// The members are initialised in the order they are declared, and each one is made from those
// above it, so world must stay first and boss must precede awake. The awake status sits on a child
// of the boss while the condition sits on the boss itself.
struct WakeWorld {
    platform::engine::testing::TestWorld world{{.dt = 0.05f}};
    BossManager& manager = world.Add<BossManager>("BossManager");
    platform::engine::GameObject& boss = world.Create("Boss");
    AIAwakeStatus& awake = world.Create("Body", &boss.GetTransform()).AddComponent<AIAwakeStatus>();
    WakeUpByEnemyCount& condition = boss.AddComponent<WakeUpByEnemyCount>();
    CountingAction& first = boss.AddComponent<CountingAction>();
    CountingAction& second = boss.AddComponent<CountingAction>();
    WakeWorld() {
        manager._wakeUpConditions.push_back(&condition);
        condition._wakeUpActions = {&first, &second};
    }
};

TEST(WakeUp, TheConditionFiresOnceAtTheFirstReportOfFewEnoughEnemies) {
    WakeWorld w;
    w.condition._enemyCount = 2;
    EXPECT_EQ(BossManager::Instance(), &w.manager);
    // The threshold is inclusive: with _enemyCount at 2, reports of 5 and 3 do nothing and the
    // report of 2 fires.
    for (const int remaining : {5, 3})
        w.manager.EnemyDeath(remaining);
    EXPECT_EQ(w.first.runs, 0);
    w.manager.EnemyDeath(2);
    EXPECT_EQ(w.first.runs, 1);
    EXPECT_EQ(w.second.runs, 1);
    EXPECT_TRUE(w.condition.IsAwake());
    // These counts also meet the threshold, but a condition that has fired stays quiet. The
    // manager still records them, hence the final count of 0.
    for (const int remaining : {1, 0})
        w.manager.EnemyDeath(remaining);
    EXPECT_EQ(w.first.runs, 1);
    EXPECT_EQ(w.manager.GetEnemyCount(), 0);
}

TEST(WakeUp, ABossAlreadyAwakeNeverRunsItsActions) {
    WakeWorld w;
    w.awake.SetAwake(true);
    w.manager.EnemyDeath(0);
    EXPECT_EQ(w.first.runs, 0);
    // The condition's IsAwake() tells whether this condition has fired, not whether the boss is
    // awake, so it stays false here.
    EXPECT_FALSE(w.condition.IsAwake());
}

TEST(WakeUp, TheManagerOfTheSceneIsTheLatestAndNoneOnceDestroyed) {
    WakeWorld w;
    auto& later = w.world.Add<BossManager>("Later");
    EXPECT_EQ(BossManager::Instance(), &later);
    // The manager destroyed is the earlier one, not the current instance. Its end clears the
    // shared instance all the same, although the later manager is still in the world.
    w.world->Destroy(w.manager.GetGameObject());
    w.world.Step();
    EXPECT_EQ(BossManager::Instance(), nullptr);
    w.condition.TryToWakeUp();  // without a manager: nothing, and said so
    EXPECT_EQ(w.first.runs, 0);
    EXPECT_TRUE(w.world.Log().Contains("needs a boss manager"));
}

TEST(WakeUpActions, TextsWithinAHundredthAreShownTogetherAndLaterGroupsCountFromTheLast) {
    platform::engine::testing::TestWorld world({.dt = 0.05f});
    auto& a = world.Add<platform::ui::Text>("A");
    auto& b = world.Add<platform::ui::Text>("B");
    auto& c = world.Add<platform::ui::Text>("C");
    auto& action = world.Add<ShowTextAction>("Texts");
    // Listed out of order on purpose: the action has to sort by time. 2.0 and 2.005 differ by
    // 0.005, so they form one group.
    action._textConfigs = {{&c, "third", 3.0f}, {&a, "first", 2.0f}, {&b, "second", 2.005f}};
    action.Execute();
    world.RunFor(1.95);
    EXPECT_EQ(a.GetText(), "");
    world.Step();  // 2 s
    EXPECT_EQ(a.GetText(), "first");
    EXPECT_EQ(b.GetText(), "second");
    EXPECT_EQ(c.GetText(), "");
    // The third text's 3 s start when the first group is shown at 2 s, so it appears at about 5 s
    // and not at 3 s.
    world.RunFor(2.95);  // 3 s after the first group, plus its frame
    EXPECT_EQ(c.GetText(), "");
    world.RunFor(0.1);
    EXPECT_EQ(c.GetText(), "third");
    // Executing uses the list up; another run would need its texts set again.
    EXPECT_TRUE(action._textConfigs.empty());
}

TEST(WakeUpActions, TheColourChangeTweensEveryRendererFromTheFirstsValueThenRunsItsChain) {
    platform::engine::testing::TestWorld world({.dt = 0.05f});
    auto shared = std::make_shared<platform::render::Material>("Boss");
    shared->SetFloat("_Saturation", 1.0f);
    auto& r1 = world.Add<platform::render::MeshRenderer>("R1");
    auto& r2 = world.Add<platform::render::MeshRenderer>("R2");
    // Both renderers begin with the same material, so a tween that wrote to the shared one would
    // change its value, which is checked below.
    r1.SetSharedMaterial(shared);
    r2.SetSharedMaterial(shared);
    auto& chained = world.Add<CountingAction>("Next");
    auto& action = world.Add<SaturationChangeAction>("Colour");
    action._meshRenderer = {&r1, &r2};
    action._wakeUpActions = {&chained};
    action.Execute();
    world.RunFor(1.0);
    const float half = r1.GetMaterial()->GetFloat("_Saturation");
    // Only bounds are checked midway, so the test does not depend on the shape of the easing.
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    EXPECT_FLOAT_EQ(r2.GetMaterial()->GetFloat("_Saturation"), half);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Saturation"), 1.0f);  // each renderer's own copy
    EXPECT_EQ(chained.runs, 0);
    // Brings the total to 2.05 s, one frame past the 2 s at which the tween should be over. The
    // chained action runs only after that end.
    world.RunFor(1.05);
    EXPECT_FLOAT_EQ(r1.GetMaterial()->GetFloat("_Saturation"), 0.0f);
    EXPECT_EQ(chained.runs, 1);
}

TEST(WakeUpActions, TheEnvironmentEventComesATenthOfASecondLaterAndTheWalkAfterItsWait) {
    Arena a(0.05f);
    auto& raised = a.world.Add<CountingAction>("Listener");
    auto& env = a.world.Add<ChangeEnviromentAction>("Env");
    env._changeEnviromentEvent.Add([&] { raised.Execute(); });
    env.Execute();
    a.world.Step();
    EXPECT_EQ(raised.runs, 0);
    // One frame is 0.05 s, short of the tenth; three frames make 0.15 s, safely past it whatever
    // the rounding.
    a.world.Step(2);
    EXPECT_EQ(raised.runs, 1);

    auto& walker = a.world.Create("Walker");
    auto& agent = walker.AddComponent<platform::nav::NavMeshAgent>();
    auto& goal = a.world.Create("Goal");
    goal.GetTransform().SetPosition({5, 0, 5});
    auto& walk = a.world.Add<SetDestination>("Walk");
    walk._navMeshAgent = &agent;
    walk._destination = &goal.GetTransform();
    walk._waitTime = 1.0f;
    walk.Execute();
    // The two runs bracket the wait of 1 s: no path at 0.9 s, a path at 1.1 s.
    a.world.RunFor(0.9);
    EXPECT_FALSE(agent.HasPath());
    a.world.RunFor(0.2);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.Destination().x, 5.0f, 0.3f);
}

TEST(WakeUpActions, TheAnimationHealthAndArmedTriggerStages) {
    Arena a(0.05f);
    auto& boss = a.MakeBoss<BossFight::BossSystem::Boss>({0, 0, 0});
    auto& play = a.world.Add<PlayWakeUpAnimation>("Wake");
    play._animator = boss.AnimatorBoss();
    play._aiAwakeStatus = boss.AwakeStatus;
    play.Execute();
    // Execute only raises the animator's flag. The boss counts as awake once the SetAwake message
    // arrives, so the animation can decide the moment.
    EXPECT_TRUE(boss.AnimatorBoss()->GetBool("WakeUp"));
    EXPECT_FALSE(boss.AwakeStatus->GetAwake());
    play.GetGameObject().SendMessage("SetAwake");  // the animation's event
    EXPECT_TRUE(boss.AwakeStatus->GetAwake());

    auto& bar = a.world.Create("Bar");
    bar.SetActive(false);
    auto& health = a.world.Add<ShowHealthAction>("Health");
    health._healthObject = &bar;
    health.Execute();
    EXPECT_TRUE(bar.ActiveSelf());

    auto& playerCollider = a.player->AddComponent<platform::physics::SphereCollider>();
    auto& other = a.world.Create("Crate");
    auto& crateCollider = other.AddComponent<platform::physics::SphereCollider>();
    auto& stage = a.world.Add<AllowDetectionTrigger>("Stage");
    auto& staged = a.world.Add<CountingAction>("Staged");
    stage._wakeUpActions = {&staged};
    // An inactive object does not stop a direct call to OnTriggerEnter, so the call below tests
    // the stage's own armed state.
    stage.GetGameObject().SetActive(false);
    stage.OnTriggerEnter(playerCollider);  // not armed yet
    EXPECT_EQ(staged.runs, 0);
    stage.Execute();
    EXPECT_TRUE(stage.GetGameObject().ActiveSelf());
    stage.OnTriggerEnter(crateCollider);  // not the player
    EXPECT_EQ(staged.runs, 0);
    stage.OnTriggerEnter(playerCollider);
    EXPECT_EQ(staged.runs, 1);
    // Firing switches the stage's object off and disarms it, so the same player entering again
    // runs nothing.
    EXPECT_FALSE(stage.GetGameObject().ActiveSelf());
    stage.OnTriggerEnter(playerCollider);
    EXPECT_EQ(staged.runs, 1);
}

TEST(WeaponHandler, EquipsAndShowsTheMuzzleFlashForATenthOfASecondOfGameTime) {
    platform::engine::testing::TestWorld world({.dt = 0.05f});
    auto& holder = world.Create("Holder");
    auto& weapon = world.Create("Weapon");
    weapon.SetActive(false);
    auto& flash = world.Add<platform::render::MeshRenderer>("Flash");
    flash.SetEnabled(false);
    auto& handler = world.Add<AIWeaponHandler>("Enemy");
    handler._weaponHolder = &holder;
    handler._weapon = &weapon;
    handler._meshRenderer = &flash;
    // Goes through the message name, so the test also covers the handler's binding of that name,
    // not just the method.
    handler.GetGameObject().SendMessage("EquipWeapon");
    EXPECT_FALSE(holder.ActiveSelf());
    EXPECT_TRUE(weapon.ActiveSelf());
    handler.GetGameObject().SendMessage("Attack");
    EXPECT_TRUE(flash.IsEnabled());
    // The flash lasts 0.1 s: still lit after the first frame at 0.05 s, dark after the second at
    // 0.1 s.
    world.Step();
    EXPECT_TRUE(flash.IsEnabled());
    world.Step();
    EXPECT_FALSE(flash.IsEnabled());
}

}  // namespace
}  // namespace corvel::testing::bosses
