// Behaviour-tree enemies authored in a scene: the tree file named by the runner's field, copied per
// agent and run against the scene's other components; a broken tree file refuses the scene.

#include <gtest/gtest.h>

#include "Installers/GameRegistration.h"
#include "Root/SolvaneAI/Runtime/BehaviorTreeRunner.h"
#include "Root/SolvaneAI/Runtime/Enums/DamageInfo.h"
#include "Root/SolvaneAI/Runtime/Variables/ObjectVariable.h"
#include "engine_testkit/TestWorld.h"

using namespace Corvel;

namespace corvel::testing::ai {
namespace {

using SolvaneAI::Runtime::BehaviorTreeRunner;
using SolvaneAI::Runtime::DamageInfo;

class HitLog final : public platform::engine::Behaviour {
public:
    std::vector<int> damage;
    void GetDamageMessage(DamageInfo info) { damage.push_back(info.damage); }
    void DeclareMessages(platform::engine::MessageBinder& m) override {
        Behaviour::DeclareMessages(m);
        m.On("GetDamageMessage", &HitLog::GetDamageMessage);
    }
};

platform::engine::testing::TestWorld::Options Fixtures(float dt = 1.0f / 60.0f) {
    return {.contentRoot = AI_FIXTURES, .dt = dt, .setup = [](platform::engine::World& world) {
                Root::Installers::RegisterGameTypes(world);
            }};
}

class SceneDataAtStep : public ::testing::TestWithParam<float> {};

TEST_P(SceneDataAtStep, AnAwakeGuardInSightAttacksAfterEachPauseAndASleeperNever) {
    platform::engine::testing::TestWorld w(Fixtures(GetParam()));
    w.LoadScene("Arena");
    auto& hits = w->Find("Player")->AddComponent<HitLog>();
    // One attack soon after the first scan saw the player, then one after each 1 s pause (plus the
    // few ticks the sequence takes to come round again).
    w.RunFor(0.2);
    EXPECT_EQ(hits.damage, (std::vector<int>{7}));
    w.RunFor(2.3);
    EXPECT_EQ(hits.damage, (std::vector<int>{7, 7, 7}));
    auto* sleeper = w->Find("Sleeper")->GetComponent<BehaviorTreeRunner>();
    auto* guard = w->Find("Guard")->GetComponent<BehaviorTreeRunner>();
    const auto playerOf = [](BehaviorTreeRunner* r) {
        return r->GetTree()
            ->GetBlackboard()
            .GetVariable<SolvaneAI::Runtime::Variables::ObjectVariable>("Player")
            ->Value()
            .Get();
    };
    // The sleeper's engage branch fails at its awake check: it only ever finds the player.
    EXPECT_EQ(playerOf(sleeper), w->Find("Player"));
    EXPECT_NE(sleeper->GetTree(), guard->GetTree());
}

INSTANTIATE_TEST_SUITE_P(StepSizes, SceneDataAtStep, ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f));

TEST(SceneData, ABrokenTreeFileRefusesTheSceneNamingTheFieldAndTheFile) {
    platform::engine::testing::TestWorld w(Fixtures());
    try {
        w.LoadScene("BrokenTree");
        ADD_FAILURE() << "the scene loaded";
    } catch (const std::exception& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("_tree"), std::string::npos) << text;
        EXPECT_NE(text.find("trees/Broken.json"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace corvel::testing::ai
