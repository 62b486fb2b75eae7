// Behaviour-tree ticks on virtual time.
//
// BM_OneAgentTreeTick: one bound tree copy, evaluated alone: under the root's Repeat, a selector
// over two sequences of condition and action leaves on a blackboard flag (the sequences take turns,
// so runs finish, restart and stop nodes all the time).
// BM_FiftyAgentsFrame: 50 agents in a world, each a BehaviorTreeRunner with a sight sensor, an
// animator, its awake flag and its own copy of one tree asset (wake check, look for the player, face it,
// wait; or patrol flag leaves), and a player to see; one frame of 1/60 s of the whole world per iteration, so
// the figure holds the engine's frame and physics step besides the trees.
//
// BM_StateMachineTick: a boss-like machine of three states with an any-transition and two guarded
// transitions, ticked as a boss does once per frame, changing state every few ticks.
//
// All count the heap allocations made inside the timed loop (a counting global operator new of this
// program) and report them per iteration: a steady tick should make none.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Root/BossSystem/Utils/StateMachine.h"
#include "Root/SolvaneAI/Runtime/BehaviorTree.h"
#include "Root/SolvaneAI/Runtime/BehaviorTreeRunner.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/AIVision.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/ConditionalBool.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsAIAwake.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsWithinSight.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/LookAtTarget.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SetBool.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/WaitTime.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Selector.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Sequencer.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Repeat.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/Root.h"
#include "Root/SolvaneAI/Runtime/Variables/BoolVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/ObjectVariable.h"
#include "common/TempDir.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SphereCollider.h"

namespace {

std::atomic<std::uint64_t> g_allocations{0};

}  // namespace

// The replacements pair malloc with free themselves; g++ sees only the free in each delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using namespace SolvaneAI::Runtime;
using namespace SolvaneAI::Runtime::Nodes;

template <typename T>
std::shared_ptr<T> Composite(std::vector<std::shared_ptr<Node>> children) {
    auto node = std::make_shared<T>();
    for (auto& child : children)
        node->AddChildNode(std::move(child));
    return node;
}

std::shared_ptr<Node> FlagIs(bool value) {
    auto node = std::make_shared<ActionNodes::ConditionalBool>();
    node->_value = value;
    node->_bool.SetKey("Flag");
    return node;
}

std::shared_ptr<Node> SetFlag(bool value) {
    auto node = std::make_shared<ActionNodes::SetBool>();
    node->_value = value;
    node->_bool.SetKey("Flag");
    return node;
}

std::shared_ptr<BehaviorTree> WithRoot(std::shared_ptr<Node> child) {
    auto tree = std::make_shared<BehaviorTree>();
    auto root = std::make_shared<System::Root>();
    root->SetChildNode(std::move(child));
    tree->SetRootNode(root);
    auto flag = std::make_unique<Variables::BoolVariable>();
    flag->key = "Flag";
    tree->GetBlackboard().AddVariable(std::move(flag));
    return tree;
}

struct BenchWorld {
    corvel::testing::TempDir data{"corvel-ai-bench"};
    platform::loop::MainLoop loop;
    std::unique_ptr<platform::engine::World> world;

    BenchWorld() {
        platform::engine::WorldSettings settings;
        settings.persistentDataPath = data.Path();
        settings.loadCatalog = false;
        settings.logEcho = platform::engine::EngineLog::Level::None;
        world = std::make_unique<platform::engine::World>(loop, settings);
    }
};

void BM_OneAgentTreeTick(benchmark::State& state) {
    BenchWorld w;
    auto& agent = w.world->CreateGameObject("Agent");
    agent.AddComponent<Components::AIAwakeStatus>().SetAwake(true);
    auto awake = std::make_shared<ActionNodes::IsAIAwake>();
    auto loop = std::make_shared<DecoratorNodes::Repeat>();
    loop->SetChildNode(Composite<CompositeNodes::Selector>(
        {Composite<CompositeNodes::Sequencer>({awake, FlagIs(true), SetFlag(false)}),
         Composite<CompositeNodes::Sequencer>({FlagIs(false), SetFlag(true)})}));
    auto asset = WithRoot(loop);
    auto tree = asset->Clone();
    tree->SetBlackboardOwner(&agent);
    tree->BindBlackboard();
    for (int i = 0; i < 16; ++i)
        tree->Evaluate();  // warm: caches found, lists at their size
    if (tree->GetTreeState() != State::Running) state.SkipWithError("the tree finished");

    const std::uint64_t before = g_allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(tree->Evaluate());
    const std::uint64_t made = g_allocations.load() - before;
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OneAgentTreeTick);

// range(0): 1 with the trees, 0 the same world with every runner disabled (the reference: what the
// frame costs without the trees); range(1): 1 with the sight sensors, 0 without.
void BM_FiftyAgentsFrame(benchmark::State& state) {
    const bool trees = state.range(0) != 0;
    const bool sensors = state.range(1) != 0;
    BenchWorld w;
    auto& player = w.world->CreateGameObject("Player");
    player.SetLayer(3);
    player.GetTransform().SetPosition(glm::vec3(0, 0.5f, 0));
    player.AddComponent<platform::physics::SphereCollider>().SetRadius(0.4f);

    auto seePlayer = std::make_shared<ActionNodes::IsWithinSight>();
    seePlayer->_target.SetKey("Player");
    auto face = std::make_shared<ActionNodes::LookAtTarget>();
    face->_target.SetKey("Player");
    auto wait = std::make_shared<ActionNodes::WaitTime>();
    wait->_waitTime = 0.25f;
    auto asset = WithRoot(std::make_shared<DecoratorNodes::Repeat>());
    static_cast<DecoratorNodes::Repeat&>(*static_cast<System::Root*>(asset->GetRootNode())->GetChildNode())
        .SetChildNode(Composite<CompositeNodes::Selector>(
            {Composite<CompositeNodes::Sequencer>(
                 {std::make_shared<ActionNodes::IsAIAwake>(), seePlayer, face, wait}),
             Composite<CompositeNodes::Sequencer>({FlagIs(false), SetFlag(true)}),
             Composite<CompositeNodes::Sequencer>({FlagIs(true), SetFlag(false)})}));
    auto target = std::make_unique<Variables::ObjectVariable>();
    target->key = "Player";
    asset->GetBlackboard().AddVariable(std::move(target));

    // What the sight leaf drives on each agent: its aim layer and flag.
    const auto controller = platform::animation::AnimatorController::FromJsonText(
        R"({"parameters": [{"name": "Aiming", "type": "bool"}, {"name": "Fire", "type": "trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "loop": true}]},
                       {"name": "Aim", "defaultState": "Idle", "states": [{"name": "Idle", "loop": true}]}]})",
        "enemy");
    constexpr int Agents = 50;
    for (int i = 0; i < Agents; ++i) {
        auto& agent = w.world->CreateGameObject("Enemy");
        const float angle = static_cast<float>(i) * 0.125663706f;  // around the player
        agent.GetTransform().SetPosition(glm::vec3(std::cos(angle) * 6.0f, 0.0f, std::sin(angle) * 6.0f));
        agent.GetTransform().LookAt(glm::vec3(0, 0, 0));
        agent.AddComponent<Components::AIAwakeStatus>().SetAwake(i % 5 != 0);  // some still asleep
        auto& vision = agent.AddComponent<Components::AIVision>();
        vision.VisionLayerMask = 1u << 3;
        vision.SetEnabled(sensors);
        // Every second agent looks away: it patrols instead.
        if (i % 2 == 1) agent.GetTransform().Rotate(glm::vec3(0, 180, 0));
        agent.AddComponent<platform::animation::Animator>().SetRuntimeAnimatorController(controller);
        auto& runner = agent.AddComponent<BehaviorTreeRunner>();
        runner.SetTree(asset);
        runner.SetEnabled(trees);
    }
    for (int i = 0; i < 120; ++i)
        w.loop.Step(1.0f / 60.0f);  // started, scanned, every cache filled

    const std::uint64_t before = g_allocations.load();
    for (auto _ : state)
        w.loop.Step(1.0f / 60.0f);
    const std::uint64_t made = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.counters["agents"] = Agents;
}
BENCHMARK(BM_FiftyAgentsFrame)
    ->ArgNames({"trees", "sensors"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

class CountingState final : public UIScripts::Utils::IState {
public:
    void Tick() override { ++ticks; }
    void OnEnter() override { ticks = 0; }
    void OnExit() override {}
    void UpdateMe() override {}
    int ticks = 0;
};
class Shielded final : public UIScripts::Utils::IState {
public:
    void Tick() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void UpdateMe() override {}
};

void BM_StateMachineTick(benchmark::State& state) {
    UIScripts::Utils::StateMachine machine;
    CountingState idle;
    CountingState attack;
    Shielded shield;
    bool shielded = false;
    machine.AddAnyTransition(shield, [&] { return shielded; });
    machine.AddTransition(idle, attack, [&] { return idle.ticks >= 3; });
    machine.AddTransition(attack, idle, [&] { return attack.ticks >= 5; });
    machine.AddTransition(shield, idle, [&] { return !shielded; });
    machine.SetState(idle);
    std::uint64_t tick = 0;
    const std::uint64_t before = g_allocations.load();
    for (auto _ : state) {
        shielded = (++tick % 64) < 4;
        machine.Tick();
    }
    const std::uint64_t made = g_allocations.load() - before;
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StateMachineTick);

}  // namespace
