// What animated characters cost a frame: 50 animators, each with a two-layer controller like the
// player's (locomotion with an any-state death, a weapon layer with fire, reload and swap, state
// behaviours and footstep events), their parameters driven every frame as gameplay code does, and
// one loop frame stepped. Beside it, the same frame with the animators standing still (no events,
// no transitions), so the difference shows what events and transitions add.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/animation/StringToHash.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace {

using namespace platform;

// The names in this text tie the bench together: the parameters must match the strings hashed in
// Drive, the event functions those bound in Receiver, and the behaviour "Reload" the one
// registered in Scene. A name changed on one side only would quietly drop that work from the
// measurement.
constexpr const char* Character = R"({
  "parameters": [{"name": "Run", "type": "bool"}, {"name": "Walk", "type": "trigger"}, {"name": "Dead", "type": "bool"},
                 {"name": "Attack", "type": "bool"}, {"name": "Reload", "type": "bool"}, {"name": "Swap", "type": "trigger"},
                 {"name": "WeaponSize", "type": "float"}, {"name": "MoveSpeed", "type": "float", "default": 1}],
  "layers": [
    {"name": "Base Layer", "states": [
      {"name": "Idle", "loop": true, "length": 2,
       "transitions": [{"to": "Walk", "duration": 0.1, "conditions": [{"parameter": "Walk", "mode": "if"}]},
                       {"to": "Run", "duration": 0.1, "conditions": [{"parameter": "Run", "mode": "if"}]}]},
      {"name": "Walk", "loop": true, "length": 0.8, "speedParameter": "MoveSpeed",
       "events": [{"time": 0.25, "function": "StepSound", "int": 0}, {"time": 0.75, "function": "StepSound", "int": 1}],
       "transitions": [{"to": "Run", "duration": 0.1, "conditions": [{"parameter": "Run", "mode": "if"}]}]},
      {"name": "Run", "loop": true, "length": 0.5,
       "events": [{"time": 0.25, "function": "StepSound", "int": 0}, {"time": 0.75, "function": "StepSound", "int": 1}],
       "transitions": [{"to": "Idle", "duration": 0.2, "conditions": [{"parameter": "Run", "mode": "ifNot"}]}]},
      {"name": "Death", "length": 1.5}],
     "anyStateTransitions": [{"to": "Death", "conditions": [{"parameter": "Dead", "mode": "if"}]}]},
    {"name": "Weapon Layer", "states": [
      {"name": "Aim", "loop": true,
       "transitions": [{"to": "Fire", "conditions": [{"parameter": "Attack", "mode": "if"}]},
                       {"to": "Reloading", "conditions": [{"parameter": "Reload", "mode": "if"}]},
                       {"to": "SwapOut", "conditions": [{"parameter": "Swap", "mode": "if"}]}]},
      {"name": "Fire", "hash": 2067508392, "length": 0.2, "events": [{"time": 0.9, "function": "FireAfterEvent"}],
       "transitions": [{"to": "Aim", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Reloading", "length": 1.2, "behaviours": ["Reload"],
       "transitions": [{"to": "Aim", "hasExitTime": true, "exitTime": 1}]},
      {"name": "SwapOut", "length": 0.4, "events": [{"time": 0.5, "function": "SwapWeapon"}],
       "transitions": [{"to": "Aim", "hasExitTime": true, "exitTime": 1}]}]}
  ]
})";

// Takes the clips' events by name and does next to nothing with them, so that the bench measures
// their delivery and not the handlers.
class Receiver final : public engine::Behaviour {
public:
    int steps = 0;
    int others = 0;
    void DeclareMessages(engine::MessageBinder& m) override {
        // Keeps whatever messages the base class declares; the three below are added to them.
        Behaviour::DeclareMessages(m);
        m.On("StepSound", &Receiver::StepSound);
        m.On("FireAfterEvent", &Receiver::Other);
        m.On("SwapWeapon", &Receiver::Other);
    }
    // The index comes from the event's "int": 0 adds 1 and 1 adds 2, so a full Walk or Run cycle
    // adds 3.
    void StepSound(int index) { steps += index + 1; }
    void Other() { ++others; }
};

class ReloadBehaviour final : public animation::StateMachineBehaviour {
public:
    void OnStateExit(animation::Animator& a, const animation::AnimatorStateInfo&, int) override {
        // Drive only ever sets Reload to true, so this is what ends a reload. Without it Aim's
        // condition would hold again on return and the weapon layer would go back to Reloading
        // over and over.
        a.SetBool(Reload, false);
    }
    static constexpr int Reload = animation::StringToHash("Reload");
};

// The world refers to the loop, so the loop is declared first and destroyed last. The animators
// are plain pointers to components the world owns, valid only as long as it lives.
struct Scene {
    loop::MainLoop loop;
    std::unique_ptr<engine::World> world;
    std::vector<animation::Animator*> animators;

    explicit Scene(int count) {
        engine::WorldSettings settings;
        // The controller comes from the text above, so the bench needs neither the catalog nor a
        // content folder.
        settings.loadCatalog = false;
        settings.contentRoot = "/nonexistent";
        settings.persistentDataPath = std::filesystem::temp_directory_path() / "corvel-animation-bench";
        settings.logEcho = engine::EngineLog::Level::None;
        world = std::make_unique<engine::World>(loop, settings);
        // Registered before any animator gets the controller, which knows the behaviour only by
        // this name.
        world->Module<animation::AnimatorSystem>().StateBehaviours().Register<ReloadBehaviour>("Reload");
        // Parsed once and shared by all the animators, so parsing is not repeated per character.
        const auto controller = animation::AnimatorController::FromJsonText(Character, "bench");
        for (int i = 0; i < count; ++i) {
            engine::GameObject& go = world->CreateGameObject("Character");
            go.AddComponent<Receiver>();
            auto& a = go.AddComponent<animation::Animator>();
            a.SetRuntimeAnimatorController(controller);
            animators.push_back(&a);
        }
        // One untimed frame, so that the work of a first frame stays out of the measurements.
        loop.Step(1.0f / 60.0f);
    }
};

// Gameplay writes what its Update would: movement flags every frame, fire and reload now and then.
void Drive(Scene& s, std::uint64_t frame) {
    // Hashed once, on the first call, so that later frames pay for setting parameters and not for
    // hashing names.
    static const int run = animation::StringToHash("Run");
    static const int walk = animation::StringToHash("Walk");
    static const int attack = animation::StringToHash("Attack");
    static const int reload = animation::StringToHash("Reload");
    // This is WeaponSize, which no transition tests; MoveSpeed, the speed parameter of Walk, keeps
    // its default of 1.
    static const int speed = animation::StringToHash("WeaponSize");
    for (std::size_t i = 0; i < s.animators.size(); ++i) {
        animation::Animator* a = s.animators[i];
        // Shifts each animator by 7 frames from the one before, so that transitions and events
        // spread over the frames instead of all falling on one.
        const std::uint64_t phase = frame + i * 7;
        // On for phases 0 to 89, off for 90 to 179, and so on: 1.5 s each way at 60 frames a
        // second.
        a->SetBool(run, (phase / 90) % 2 == 0);
        if (phase % 45 == 0) a->SetTrigger(walk);
        // Held for 3 frames in 30. Fire lasts 0.2 s, or 12 frames, so Attack is off again when Aim
        // returns and each press gives one shot.
        a->SetBool(attack, (phase % 30) < 3);
        // Every 240th phase also starts an attack, as 240 is a multiple of 30. Reload is a bool
        // that stays set, so it is not lost if the shot goes first.
        if (phase % 240 == 0) a->SetBool(reload, true);
        a->SetFloat(speed, 0.5f);
        (void)a->GetCurrentAnimatorStateInfo(1).shortNameHash;
    }
}

void BM_FrameOf50Animators(benchmark::State& state) {
    Scene s(50);
    std::uint64_t frame = 0;
    for (auto _ : state) {
        // Inside the timed loop on purpose: writing the parameters is part of the cost being
        // measured.
        Drive(s, frame++);
        s.loop.Step(1.0f / 60.0f);
    }
    // Counts animators, not frames, so the reported rate is animators per second.
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_FrameOf50Animators)->Unit(benchmark::kMicrosecond);

void BM_FrameOf50IdleAnimators(benchmark::State& state) {
    // Without Drive no parameter changes, and every way out of Idle and Aim needs one, so both
    // layers stay in those states, which have no events.
    Scene s(50);
    for (auto _ : state)
        s.loop.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_FrameOf50IdleAnimators)->Unit(benchmark::kMicrosecond);

// The loop frame without animators: what the two above pay for the frame itself.
void BM_EmptyFrame(benchmark::State& state) {
    // The world and its animator system are still there, only with nothing to animate.
    Scene s(0);
    for (auto _ : state)
        s.loop.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
