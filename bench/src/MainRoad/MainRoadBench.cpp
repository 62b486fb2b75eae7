// The whole game headless, on virtual time, on the embedded backend.
//
// BM_BusiestLevelFrame: one 1/60 s frame of the campaign's busiest level ("Level11", ten enemies
// as shipped) with 40 more behaviour-tree sentinels placed round the player, so 50 enemies see,
// chase and shoot at him, while 200 of his rifle's projectiles fly and the HUD mirrors it all. The
// player's health is made large and refilled between frames, so no volley is fatal and the revive
// offer never stops the fight. The crowd holds for the whole run, so the figure is the same frame
// however long the run: the behaviour-tree enemies have bars enough to outlast it, and the 200
// projectiles fly a metre at a time from where they started (one that is lost is launched anew).
// Counters: the least and most enemies alive and projectiles in flight over the frames measured.
// Beside it (range 0) the same level as shipped, the player standing: the ratio shows what the
// crowd costs.
// BM_BusiestLevelLoad: that level loaded through the scene loader with the loading screen, from the
// level itself, until the player takes over (the loading screen's own waits are virtual seconds,
// reported beside the figure; the time is the work of the frames they span). The figure is a load
// on a warm navigation cache (the mesh read from the data folder); beside it, in each iteration, the
// reference load without a cache (the mesh baked, as every load did before there was one) and the
// first load of the content (cache folder empty: baked and written), each as the process's CPU time,
// with their ratios to the reference.
// BM_MainRoad: the bot's road from a fresh data folder (start-up, daily reward, the weapon store,
// the first level played to the reward screen, the level selector, quit), as fast as it goes.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "BenchGame.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Installers/GameSession.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Hud/JoystickRight.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Projectiles/ProjectilePoolManager.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Shared/GameDefault.h"
#include "Shared/RandomSeeds.h"
#include "View/UI/Footer/FooterView.h"
#include "bot/RoadBot.h"
#include "common/TempDir.h"
#include "platform/di/Container.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/nav/NavMesh.h"
#include "platform/npcai/NpcHealth.h"

namespace {

using namespace ZQ::Scripts::Root::Player;

constexpr const char* Busiest = "Level11";

// What one run of the game in this process leaves behind for the next.
void ForgetTheLastRun() {
    Corvel::Shared::GameDefault::GameStatus = 0;
    Corvel::View::UI::Footer::FooterView::GlobalIAPPromo = false;
    Corvel::View::UI::Footer::FooterViewSimple::GlobalIAPPromo = false;
    Corvel::View::UI::Footer::FooterViewSimple::GlobalDailyReward = false;
    JoystickRight::ResetLookState();
}

struct Game : corvel::bench::BenchGame {
    Game() : BenchGame("corvel-main-road-bench") {
        ForgetTheLastRun();
        Corvel::Shared::RandomSeeds::Fix(1);
        Start();
    }
    ~Game() {
        session.reset();
        Corvel::Shared::RandomSeeds::Unfix();
        ForgetTheLastRun();
    }
    void Until(const std::function<bool()>& done, const char* what) { BenchGame::Until(done, what, 120.0); }
    void ToMenu() {
        Until(
            [&] {
                return Corvel::Shared::GameDefault::GameStatus == 1 &&
                       World().Scenes().ActiveSceneName() == "Main";
            },
            "the menu did not come up");
    }
    // Loads the level with the loading screen and waits until its player has taken over.
    void Load(const char* level) {
        World()
            .Scenes()
            .ApplicationContainer()
            ->Resolve<Corvel::Domain::UseCases::SceneLoader::ISceneLoader>()
            .LoadLevelWithLoadingScreen(level, true)
            .Forget();
        const LevelManager* before = World().FindObjectOfType<LevelManager>();
        Until(
            [&] {
                if (World().Scenes().ActiveSceneName() != level) return false;
                auto* hub = World().FindObjectOfType<LevelManager>();
                return hub != nullptr && hub != before && hub->playerIsReady;
            },
            "the level did not come up");
    }
};

// What stays alive of the busy frame's crowd: the enemies (a behaviour-tree health that is not
// destroyed, a package health that is not dead) and the pool's projectiles in flight.
struct Headcount {
    std::vector<platform::engine::ObjectRef<SolvaneAI::Runtime::Components::AIHealth>> trees;
    std::vector<platform::engine::ObjectRef<platform::npcai::NpcHealth>> packages;
    ProjectilePoolManager* pool = nullptr;

    explicit Headcount(platform::engine::World& world)
        : pool(world.FindObjectOfType<ProjectilePoolManager>()) {
        for (auto* h : world.FindObjectsOfType<SolvaneAI::Runtime::Components::AIHealth>())
            trees.emplace_back(h);
        for (auto* h : world.FindObjectsOfType<platform::npcai::NpcHealth>())
            packages.emplace_back(h);
    }
    int Enemies() const {
        int n = 0;
        for (const auto& t : trees)
            n += t.IsAlive() ? 1 : 0;
        for (const auto& p : packages)
            n += p.IsAlive() && !p->IsDead() ? 1 : 0;
        return n;
    }
    int Projectiles() const {
        if (pool == nullptr || pool->Pool() == nullptr) return 0;
        return static_cast<int>(pool->Pool()->CountAll() - pool->Pool()->CountInactive());
    }
};

// The least and the most of a count over the frames measured.
struct Span {
    int least = std::numeric_limits<int>::max();
    int most = std::numeric_limits<int>::min();
    void Add(int n) {
        least = std::min(least, n);
        most = std::max(most, n);
    }
};

void BM_BusiestLevelFrame(benchmark::State& state) {
    const bool crowd = state.range(0) != 0;
    Game game;
    game.ToMenu();
    game.Load(Busiest);
    auto& world = game.World();
    auto* controller = world.FindObjectOfType<PlayerController>();
    auto* wm = world.FindObjectOfType<WeaponManager>();
    auto* health = world.FindObjectOfType<PlayerHealth>();
    if (controller == nullptr || wm == nullptr || health == nullptr) {
        state.SkipWithError("the level has no player");
        return;
    }
    const glm::vec3 centre = controller->GetTransform().Position();
    health->maxHealth = 1000000;  // no volley in a frame is fatal
    health->health = health->maxHealth;
    const auto frame = [&] {
        health->health = health->maxHealth;
        game.Step();
    };
    // The held projectiles and where each starts; one that comes back to the pool is replaced.
    struct Held {
        ProjectileController* projectile;
        glm::vec3 start;
    };
    std::vector<Held> held;
    auto* pool = world.FindObjectOfType<ProjectilePoolManager>();
    const auto launch = [&](const glm::vec3& at) {
        pool->projectileMode = ProjectileType::Bullet;
        pool->currentDamage = 30;
        ProjectileController* p = pool->Pool()->Get();
        p->GetTransform().SetPosition(at);
        p->speed = {0, 0, 1};
        p->life = 1.0e6f;  // they outlive the run
        p->SetProjectileLife();
        return p;
    };
    if (crowd) {
        const auto sentinel = world.Scenes().GetPrefab("EnemySentinel");
        for (int i = 0; i < 40; ++i) {
            const float angle = static_cast<float>(i) * 0.15707963f;  // a ring round the player
            const glm::vec3 at = centre + glm::vec3(std::cos(angle) * 14.0f, 0.0f, std::sin(angle) * 14.0f);
            auto& enemy = world.Instantiate(sentinel, at, glm::quat(1, 0, 0, 0));
            enemy.GetTransform().LookAt(centre);
        }
        // The behaviour-tree enemies get bars enough to outlast any run: the rifle hits, nobody dies.
        for (auto* h : world.FindObjectsOfType<SolvaneAI::Runtime::Components::AIHealth>())
            h->_lives = std::numeric_limits<int>::max() / 2;
        wm->SetWeaponSlot(1);  // the automatic rifle
        for (int i = 0; i < 30; ++i) {
            wm->swapWeaponNow = true;
            frame();
        }
        for (int i = 0; i < 200; ++i) {
            const int column = i % 20;
            const int row = i / 20;  // whole rows of twenty
            const glm::vec3 at =
                centre + glm::vec3(static_cast<float>(column) - 10.0f, 8.0f + static_cast<float>(row), 0.0f);
            held.push_back(Held{launch(at), at});
        }
        controller->FireChange(true, false);
    }
    for (int i = 0; i < 60; ++i)
        frame();
    const Headcount headcount(world);
    Span enemies, projectiles;
    for (auto _ : state) {
        state.PauseTiming();
        health->health = health->maxHealth;
        if (world.Scenes().ActiveSceneName() != Busiest || controller->GetGameObject().IsDestroyed()) {
            state.SkipWithError("the level ended under the benchmark");
            break;
        }
        if (crowd && !wm->isFiring) {
            wm->currentWeapon.ammo = wm->currentWeapon.clipSize;
            wm->Inventory()->AddAmmo(Corvel::Shared::AmmoType::Rifle, 30);
            controller->FireChange(true, false);
        }
        // The held projectiles fly a metre, then start over where they began: the run's length
        // does not carry them away from the crowd.
        for (Held& h : held) {
            ProjectileController* p = h.projectile;
            if (!p->GetGameObject().ActiveSelf() || p->life != 1.0e6f) {
                h.projectile = launch(h.start);
            } else if (glm::length(p->GetTransform().Position() - h.start) >= 1.0f) {
                p->GetTransform().SetPosition(h.start);
            }
        }
        enemies.Add(headcount.Enemies());
        projectiles.Add(headcount.Projectiles());
        state.ResumeTiming();
        game.Step();
    }
    state.counters["enemies_min"] = enemies.least;
    state.counters["enemies_max"] = enemies.most;
    state.counters["projectiles_min"] = projectiles.least;
    state.counters["projectiles_max"] = projectiles.most;
}
BENCHMARK(BM_BusiestLevelFrame)->ArgName("crowd")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The CPU time of the whole process: the loop's thread and the workers it waits on.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1.0e-9;
}

void BM_BusiestLevelLoad(benchmark::State& state) {
    Game game;
    game.ToMenu();
    game.Load(Busiest);
    auto& nav = game.World().Module<platform::nav::NavMesh>();
    const std::filesystem::path cache = nav.CacheFolder();
    if (cache.empty()) {
        state.SkipWithError("the game keeps no navigation cache");
        return;
    }
    double uncached = 0.0;
    double cold = 0.0;
    double warm = 0.0;
    std::size_t warmBakes = 0;
    const auto load = [&](double& cpu) {
        const double before = ProcessCpuSeconds();
        game.Load(Busiest);
        cpu += ProcessCpuSeconds() - before;
    };
    const double start = game.loop.RealTime();
    for (auto _ : state) {
        state.PauseTiming();
        nav.SetCacheFolder({});
        load(uncached);
        nav.SetCacheFolder(cache);
        std::filesystem::remove_all(cache);
        load(cold);
        const std::size_t bakes = nav.BakeCount();
        state.ResumeTiming();
        load(warm);
        warmBakes += nav.BakeCount() - bakes;
    }
    if (warmBakes != 0) state.SkipWithError("a load on the warm cache baked its mesh");
    const double loads = static_cast<double>(state.iterations());
    state.counters["virtual_seconds_per_load"] = (game.loop.RealTime() - start) / (3.0 * loads);
    state.counters["uncached_cpu_ms"] = uncached * 1000.0 / loads;
    state.counters["cold_cpu_ms"] = cold * 1000.0 / loads;
    state.counters["warm_cpu_ms"] = warm * 1000.0 / loads;
    state.counters["cold_ratio"] = cold / uncached;
    state.counters["warm_ratio"] = warm / uncached;
}
BENCHMARK(BM_BusiestLevelLoad)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_MainRoad(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        Game game;
        std::FILE* quiet = std::fopen("/dev/null", "w");
        corvel::bot::RoadBot bot(game.World(), quiet);
        bot.Start();
        while (!bot.Done() && !game.loop.QuitRequested())
            game.Step();
        const bool succeeded = bot.Succeeded();
        gameSeconds = game.loop.RealTime();
        if (quiet != nullptr) std::fclose(quiet);
        if (!succeeded) {
            state.SkipWithError("the bot's road stopped");
            break;
        }
    }
    state.counters["virtual_seconds"] = gameSeconds;
}
BENCHMARK(BM_MainRoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
