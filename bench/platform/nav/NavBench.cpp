// Path queries of the module beside the same queries made on raw Detour over the very same mesh,
// and a frame of a level with 50 walking agents.

#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "MeshData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace {

using namespace platform;

// The random number in the name gives each call a folder of its own, so two runs side by side are
// very unlikely to share one. Removing it is left to the caller; ~Level does so.
std::filesystem::path TempFolder() {
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() / ("corvel-bench-nav-" + std::to_string(rd()));
    std::filesystem::create_directories(p);
    return p;
}

engine::WorldSettings Settings(const std::filesystem::path& folder) {
    engine::WorldSettings s;
    s.contentRoot = folder / "content";
    s.persistentDataPath = folder / "data";
    s.logEcho = engine::EngineLog::Level::Error;
    return s;
}

// A 60 x 60 m floor with a grid of pillars: paths bend round several of them.
struct Level {
    // folder and loop come before world because members are initialised in this order and world's
    // initialiser reads both.
    std::filesystem::path folder = TempFolder();
    loop::MainLoop loop;
    engine::World world{loop, Settings(folder)};
    nav::NavMeshSurface* surface = nullptr;
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;

    Level() {
        auto& go = world.CreateGameObject("Level");
        // The object is inactive while the component is added and its boxes are filled in, and
        // goes active only when the list is complete.
        go.SetActive(false);
        surface = &go.AddComponent<nav::NavMeshSurface>();
        surface->boxes.push_back(nav::NavBox{{0, -0.5f, 0}, {60, 1, 60}, {1, 0, 0, 0}, 0});
        // x and z each take -25, -19 and so on up to 23: nine values, so 81 pillars of 2 x 2 m
        // with 4 m gaps. Centred at 1.5 and 3 m high, they stand on the floor, whose top is at y =
        // 0.
        for (int x = -25; x <= 25; x += 6)
            for (int z = -25; z <= 25; z += 6)
                surface->boxes.push_back(nav::NavBox{{float(x), 1.5f, float(z)}, {2, 3, 2}, {1, 0, 0, 0}, 0});
        go.SetActive(true);
        // A fixed seed, so each Level in a run draws the same pairs and the benchmarks time the
        // same queries.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> coord(-28.0f, 28.0f);
        auto& nav = world.Module<nav::NavMesh>();
        // Ends only at 1000 pairs, so the mesh must be ready by now, though no loop step has run
        // since SetActive(true).
        while (pairs.size() < 1000) {
            glm::vec3 a(coord(rng), 0, coord(rng));
            glm::vec3 b(coord(rng), 0, coord(rng));
            nav::NavMeshHit ha, hb;
            // A pair counts only if both ends have mesh within 0.5 m, and the snapped positions
            // are what is stored.
            if (nav.SamplePosition(a, ha, 0.5f, nav::AllAreas) &&
                nav.SamplePosition(b, hb, 0.5f, nav::AllAreas))
                pairs.emplace_back(ha.position, hb.position);
        }
    }
    ~Level() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void RunOurs(Level& level, nav::NavMeshPath& path) {
    auto& nav = level.world.Module<nav::NavMesh>();
    for (const auto& [a, b] : level.pairs) {
        nav.CalculatePath(a, b, nav::AllAreas, path);
        benchmark::DoNotOptimize(path.Corners().data());
    }
}

struct Raw {
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(nav::detail::MaxPathPolys);
    std::vector<float> corners = std::vector<float>(static_cast<std::size_t>(nav::detail::MaxCorners) * 3);
    dtQueryFilter filter;
};

void RunRaw(Level& level, Raw& raw) {
    auto* data = level.world.Module<nav::NavMesh>().FindMesh(level.surface->MeshId());
    const float ext[3] = {1.0f, 2.0f, 1.0f};
    for (const auto& [a, b] : level.pairs) {
        dtPolyRef s = 0, e = 0;
        float sp[3], ep[3];
        data->query->findNearestPoly(&a.x, ext, &raw.filter, &s, sp);
        data->query->findNearestPoly(&b.x, ext, &raw.filter, &e, ep);
        // findPath fills n, and findStraightPath reads it as the length of the corridor. If an end
        // finds no polygon its ref stays 0, the path fails and n remains 0.
        int n = 0;
        data->query->findPath(s, e, sp, ep, &raw.filter, raw.polys.data(), &n, nav::detail::MaxPathPolys);
        int c = 0;
        // The two nulls leave out the flags and polygon refs of the corners; option 0 asks for
        // turning points only, with no extra ones at polygon borders.
        data->query->findStraightPath(sp, ep, raw.polys.data(), n, raw.corners.data(), nullptr, nullptr, &c,
                                      nav::detail::MaxCorners, 0);
        benchmark::DoNotOptimize(c);
    }
}

void BM_ThousandPathQueries_Ours(benchmark::State& state) {
    Level level;
    nav::NavMeshPath path;
    for (auto _ : state)
        RunOurs(level, path);
}
BENCHMARK(BM_ThousandPathQueries_Ours)->Unit(benchmark::kMillisecond);

void BM_ThousandPathQueries_RawDetour(benchmark::State& state) {
    Level level;
    Raw raw;
    for (auto _ : state)
        RunRaw(level, raw);
}
BENCHMARK(BM_ThousandPathQueries_RawDetour)->Unit(benchmark::kMillisecond);

// Both in one run, alternating, so the ratio is not skewed by the machine's load drifting.
void BM_ThousandPathQueries_Ratio(benchmark::State& state) {
    Level level;
    nav::NavMeshPath path;
    Raw raw;
    double ours = 0, reference = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        RunOurs(level, path);
        const auto t1 = std::chrono::steady_clock::now();
        RunRaw(level, raw);
        const auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        reference += std::chrono::duration<double>(t2 - t1).count();
    }
    // Total over total: 30 ms of ours against 20 ms gives 1.5. With no time measured it reports 0
    // instead of dividing by zero.
    state.counters["ours_over_detour"] = reference > 0 ? ours / reference : 0;
}
BENCHMARK(BM_ThousandPathQueries_Ratio)->Unit(benchmark::kMillisecond);

// One frame of the level with 50 agents walking between random points (a new one on arrival).
void BM_FrameOfFiftyWalkingAgents(benchmark::State& state) {
    Level level;
    std::vector<nav::NavMeshAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        auto& go = level.world.CreateGameObject("Agent");
        go.GetTransform().SetPosition(level.pairs[static_cast<std::size_t>(i)].first);
        agents.push_back(&go.AddComponent<nav::NavMeshAgent>());
    }
    // The first 50 pairs gave the start points, so destinations begin at pair 50 and wrap round
    // after the last.
    std::size_t next = 50;
    auto retarget = [&] {
        for (nav::NavMeshAgent* a : agents)
            if (!a->HasPath() || a->RemainingDistance() < 0.1f)
                a->SetDestination(level.pairs[next++ % level.pairs.size()].second);
    };
    level.loop.Step(1.0f / 60.0f);
    retarget();
    // One simulated second, untimed, so the agents are already under way when measuring starts.
    for (int i = 0; i < 60; ++i)
        level.loop.Step(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        level.loop.Step(1.0f / 60.0f);
        // Every 30th frame, half a simulated second, arrived agents get new targets with the clock
        // stopped. One that arrives in between waits for the next round.
        if (++frame % 30 == 0) {
            state.PauseTiming();
            retarget();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameOfFiftyWalkingAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
