// A drawn frame of Level1 on the whole game (the start-up on the embedded backend, then the level
// loaded through the scene loader), on virtual time:
//   - the game's side: the draw lists built from the world, for the level as authored and for
//     its busiest form (50 enemies, 200 projectiles in flight, the HUD);
//   - the whole frame in a window at 1280 x 720 (lists, OpenGL calls, the wait for the picture),
//     where a window opens; under xvfb-run that is Mesa's software renderer.
// Counters: shapes drawn, draw calls a frame.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "BenchGame.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Installers/GameSession.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "Shared/GameDefault.h"
#include "Shared/RandomSeeds.h"
#include "common/TempDir.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/screen/DrawList.h"
#include "platform/screen/GlyphAtlas.h"
#include "platform/screen/Window.h"
#include "platform/ui/CanvasSystem.h"

namespace {

using namespace ZQ::Scripts::Root::Player;

// Building one of these brings the level all the way up, so a benchmark that declares it before
// its timing loop measures none of the loading. The session and the global status are put back on
// destruction, because several benchmarks run in one process.
struct BenchLevel : corvel::bench::BenchGame {
    void Until(const std::function<bool()>& done) { BenchGame::Until(done, "Level1 did not come up", 60.0); }

    explicit BenchLevel(bool busiest) : BenchGame("corvel-screen-bench") {
        // The status is global and the wait below tests it for 1, so it is cleared before Start; a
        // 1 left from an earlier run would meet that half of the condition too early.
        Corvel::Shared::GameDefault::GameStatus = 0;
        Corvel::Shared::RandomSeeds::Fix(1);
        Start();
        // The application and the canvas system are each told the size, and it matches the 1280 x
        // 720 that DrawLists builds for and WholeFrame opens its window at.
        World().App().SetScreenSize(1280, 720);
        World().Module<platform::ui::CanvasSystem>().SetScreenSize({1280.0f, 720.0f});
        Until([&] {
            return Corvel::Shared::GameDefault::GameStatus == 1 &&
                   World().Scenes().ActiveSceneName() == "Main";
        });
        // Forget drops the load's task, so the wait that follows watches the active scene's name
        // instead.
        World()
            .Scenes()
            .ApplicationContainer()
            ->Resolve<Corvel::Domain::UseCases::SceneLoader::ISceneLoader>()
            .LoadLevelWithLoadingScreen("Level1", true)
            .Forget();
        Until([&] { return World().Scenes().ActiveSceneName() == "Level1"; });
        for (int i = 0; i < 60; ++i)
            Step();
        if (busiest) {
            // 50 enemies: copies of the first sentinel in rows behind the authored ones.
            platform::engine::GameObject* sentinel = World().Find("SentinelA");
            if (sentinel == nullptr) throw std::runtime_error("Level1 has no SentinelA");
            // Ten to a row, two units apart: i = 45 gives row 4 and column 5, so x = 1 and z = 52.
            // The total of 50 holds only while the level itself has four enemies.
            for (int i = 0; i < 46; ++i) {
                const int row = i / 10;
                const glm::vec3 at{static_cast<float>(i % 10) * 2.0f - 9.0f, 0.0f,
                                   40.0f + static_cast<float>(row) * 3.0f};
                World().Instantiate(*sentinel, at, sentinel->GetTransform().Rotation());
            }
            auto* pool = World().FindObjectOfType<ProjectilePoolManager>();
            // Ten rows of twenty: i = 199 gives column 19 and row 9, so x = 9 and y = 5.7.
            for (int i = 0; i < 200; ++i) {
                pool->projectileMode = ProjectileType::Bullet;
                ProjectileController* p = pool->Pool()->Get();
                const int row = i / 20;
                p->GetTransform().SetPosition(glm::vec3(static_cast<float>(i % 20) - 10.0f,
                                                        3.0f + static_cast<float>(row) * 0.3f, 20.0f));
                // The tiny speed and huge life keep the projectiles in place and in flight; the
                // life is set before SetProjectileLife is called.
                p->speed = {0, 0, 0.01f};
                p->life = 1.0e6f;
                p->SetProjectileLife();
            }
            Step();
        }
    }
    ~BenchLevel() {
        // The session goes first, so its teardown still sees the status the level ran with.
        session.reset();
        Corvel::Shared::GameDefault::GameStatus = 0;
    }
};

// Adds up the lengths of the opaque and blended lists; lines, particles and canvas batches are not
// counted as shapes.
int Instances(const platform::screen::FrameDraw& frame) {
    int n = 0;
    for (const auto& l : frame.scene.opaque)
        n += static_cast<int>(l.size());
    for (const auto& l : frame.scene.blended)
        n += static_cast<int>(l.size());
    return n;
}

// Counts one draw for each canvas batch and for each list that is not empty. Three batches, two
// filled opaque lists, one filled blended list and some lines, with no particles, make 3 + 2 + 1 +
// 1 = 7.
int Draws(const platform::screen::FrameDraw& frame) {
    int n = static_cast<int>(frame.canvas.batches.size());
    for (const auto& l : frame.scene.opaque)
        n += l.empty() ? 0 : 1;
    for (const auto& l : frame.scene.blended)
        n += l.empty() ? 0 : 1;
    return n + (frame.scene.lines.empty() ? 0 : 1) + (frame.scene.particles.empty() ? 0 : 1);
}

// Needs no window. The world is not stepped inside the loop, so each pass rebuilds the lists from
// the same state, and the counters describe the last build.
void DrawLists(benchmark::State& state, bool busiest) {
    BenchLevel level(busiest);
    platform::screen::GlyphAtlas atlas;
    platform::screen::DrawListBuilder builder;
    platform::screen::FrameDraw frame;
    builder.Build(level.World(), {1280, 720}, atlas, frame);  // the glyphs drawn once
    for (auto _ : state) {
        builder.Build(level.World(), {1280, 720}, atlas, frame);
        benchmark::DoNotOptimize(frame.canvas.vertices.data());
    }
    state.counters["shapes"] = Instances(frame);
    state.counters["draw_calls"] = Draws(frame);
}

void BM_DrawListsLevel1(benchmark::State& state) {
    DrawLists(state, false);
}

void BM_DrawListsBusiestLevel(benchmark::State& state) {
    DrawLists(state, true);
}

void WholeFrame(benchmark::State& state, bool busiest) {
    std::string whyNot;
    // The window is opened before the level is built, so a machine without a display skips at
    // once. The level, declared later, is also destroyed while the window still exists.
    auto window = platform::screen::Window::Open({"Corvel bench", 1280, 720, false}, whyNot);
    if (!window) {
        state.SkipWithError(("no window: " + whyNot).c_str());
        return;
    }
    BenchLevel level(busiest);
    window->PollEvents(level.World());
    for (auto _ : state) {
        window->Draw(level.World());
        glFinish();  // the picture made, not only asked for
        window->Present();
    }
    state.counters["draw_calls"] = window->Stats().drawCalls;
    state.counters["shapes"] = window->Stats().instances;
    // A rate counter divides by the elapsed time: 120 iterations in 2 seconds report 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_WholeFrameLevel1(benchmark::State& state) {
    WholeFrame(state, false);
}

void BM_WholeFrameBusiestLevel(benchmark::State& state) {
    WholeFrame(state, true);
}

BENCHMARK(BM_DrawListsLevel1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawListsBusiestLevel)->Unit(benchmark::kMicrosecond);
// Real time is measured because glFinish and Present can wait without using this thread's
// processor time.
BENCHMARK(BM_WholeFrameLevel1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeFrameBusiestLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
