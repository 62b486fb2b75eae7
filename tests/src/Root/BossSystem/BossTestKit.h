/*
 * Builds the world that the boss tests run in and offers ways to fill it and read it back. An
 * Arena resets the game's static state, lays the floor and creates the player; tests then add
 * bosses and mechanics, step the world and check the recorded damage, call counts and log lines.
 * Objects belong to the world, so the references and pointers handed out last only as long as the
 * arena and the object itself. Because the statics are shared by the whole process, two arenas
 * should not be alive together.
 */
#pragma once

// A small boss arena built in code: a flat navigation floor, a player object named "Player" that
// records the damage it is sent, and bosses made inactive, filled, then woken (their creation step
// reads the references). Mechanics of the tests are ScriptedMechanic: they record their calls and
// report playing for a given number of seconds of frame time.

#include <memory>
#include <string>
#include <vector>

#include "Installers/GameRegistration.h"
#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/BossMechanic.h"
#include "Root/BossSystem/BossMechanics/MoveSphere.h"
#include "Root/BossSystem/Bosses/States/BasicMeleeAttack.h"
#include "Root/BossSystem/Bosses/States/BasicRangeAttack.h"
#include "Root/SolvaneAI/Runtime/Enums/DamageInfo.h"
#include "Shared/GameDefault.h"
#include "engine_testkit/TestWorld.h"
#include "platform/animation/Animator.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace corvel::testing::bosses {

namespace Root = Corvel::Root;
namespace Shared = Corvel::Shared;

// Receives "GetDamageMessage" as the player's health does.
class DamageLog final : public platform::engine::Behaviour {
public:
    std::vector<SolvaneAI::Runtime::DamageInfo> received;
    void GetDamageMessage(SolvaneAI::Runtime::DamageInfo info) { received.push_back(info); }
    void DeclareMessages(platform::engine::MessageBinder& m) override {
        // The base class declares its own messages first; without this call they would be lost to
        // this component.
        Behaviour::DeclareMessages(m);
        m.On("GetDamageMessage", &DamageLog::GetDamageMessage);
    }
    std::vector<int> Amounts() const {
        std::vector<int> out;
        for (const auto& r : received)
            out.push_back(r.damage);
        return out;
    }
};

class ScriptedMechanic final : public BossFight::BossSystem::BossMechanic {
public:
    // The tests use 1 for a mechanic played in place and 0 for one the boss walks to.
    int type = 1;
    float runFor = 0.0f;  // seconds of frame time it reports playing after PlayMechanic
    int plays = 0, ticks = 0, exits = 0;
    float left = 0.0f;
    platform::engine::Transform* marker = nullptr;

    std::string MechanicName() override { return "Scripted"; }
    void PlayMechanic() override {
        ++plays;
        // Each play restarts the full time. With runFor at 0 the mechanic is never reported as
        // playing.
        left = runFor;
    }
    bool IsPlayingMechanic() override { return left > 0.0f; }
    int MechanicType() override { return type; }
    platform::engine::Transform* GetMarker() override { return marker != nullptr ? marker : &GetTransform(); }
    void Tick() override {
        ++ticks;
        // Time passes only through Tick, so a mechanic that nobody ticks goes on playing. With
        // runFor 1 and a step of 0.25 it ends on the fourth tick.
        left -= GetWorld().Loop().DeltaTime();
    }
    void ExitMechanic() override { ++exits; }
    void AnimationDone() override {}
};

// Idle is the sole state and no transitions are declared, so game code can set these parameters
// while the animator stays in Idle.
inline std::shared_ptr<const platform::animation::AnimatorController> BossController() {
    return platform::animation::AnimatorController::FromJsonText(
        R"({"parameters": [{"name": "IsWalking", "type": "bool"}, {"name": "RangeIdle", "type": "bool"},
                           {"name": "Attacking", "type": "bool"}, {"name": "TryComboB", "type": "bool"},
                           {"name": "WakeUp", "type": "bool"}, {"name": "BasicAttack", "type": "trigger"},
                           {"name": "TryCombo", "type": "trigger"}, {"name": "SpecialFire", "type": "trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})",
        "boss");
}

// The base of the other test arenas.
struct Arena {
    explicit Arena(float dt = 1.0f / 60.0f)
        : world({.dt = dt,
                 .setup = [](platform::engine::World& w) { Root::Installers::RegisterGameTypes(w); }}) {
        ::BossSystem::Bosses::States::BasicMeleeAttack::comboMultiplier = 1;
        ::BossSystem::Bosses::States::BasicRangeAttack::comboMultiplier = 1;
        // Status 0 means that the start-up has not finished, which holds back bosses that activate
        // themselves.
        Shared::GameDefault::GameStatus = 0;
        ::BossSystem::BossMechanics::MoveSphere::Player = {};
        auto& floor = world.Create("Floor");
        // The surface is filled while its object is inactive, so the box is already there when it
        // comes up.
        floor.SetActive(false);
        floor.AddComponent<platform::nav::NavMeshSurface>().boxes.push_back(
            platform::nav::NavBox{{0, -0.5f, 0}, {80, 1, 80}, {1, 0, 0, 0}, 0});
        floor.SetActive(true);
        player = &world.Create("Player");
        player->SetTag("Player");
        damage = &player->AddComponent<DamageLog>();
    }
    // Puts the shared status back for the next test, even if this one raised it to 1.
    ~Arena() { Shared::GameDefault::GameStatus = 0; }

    // A boss of class B at `at` facing +z, its fields set by `fill` before it wakes.
    template <typename B, typename F>
    B& MakeBoss(glm::vec3 at, F&& fill) {
        auto& go = world.Create("Boss");
        // An object created active would wake the boss before its references were set.
        go.SetActive(false);
        go.GetTransform().SetPosition(at);
        go.AddComponent<SolvaneAI::Runtime::Components::AIAwakeStatus>();
        auto& agent = go.AddComponent<platform::nav::NavMeshAgent>();
        auto& animator = go.AddComponent<platform::animation::Animator>();
        animator.SetRuntimeAnimatorController(BossController());
        auto& boss = go.AddComponent<B>();
        boss.m_agent = &agent;
        boss.m_animator = &animator;
        boss.m_player = player;
        boss.RangeForMelee = 3.0f;
        boss.RangeForRange = 8.0f;
        // Runs after the defaults above, so a test can override them, and before activation, so
        // the boss wakes with the final values.
        fill(boss);
        go.SetActive(true);
        return boss;
    }
    template <typename B>
    B& MakeBoss(glm::vec3 at) {
        return MakeBoss<B>(at, [](B&) {});
    }

    ScriptedMechanic& MakeMechanic(const std::string& name, int type, float runFor) {
        auto& m = world.Add<ScriptedMechanic>(name);
        m.type = type;
        m.runFor = runFor;
        return m;
    }

    void PlacePlayer(glm::vec3 at) { player->GetTransform().SetPosition(at); }
    std::size_t LogCount(const std::string& line) {
        std::size_t n = 0;
        for (const auto& e : world.Log().Entries())
            if (e.text == line) ++n;
        return n;
    }
    std::vector<std::string> LogLinesStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the line.
        for (const auto& e : world.Log().Entries())
            if (e.text.rfind(prefix, 0) == 0) out.push_back(e.text);
        return out;
    }

    // First of the data members, so it is destroyed last. The two pointers below it do not own
    // what they point to.
    platform::engine::testing::TestWorld world;
    platform::engine::GameObject* player = nullptr;
    DamageLog* damage = nullptr;
};

}  // namespace corvel::testing::bosses
