// What a busy level costs the engine: one frame of 2,000 objects with 10,000 behaviours whose
// Update does nothing (the per-object overhead of the life cycle), each per-frame walk beside a
// plain loop of virtual calls over as many objects, and loading a 2,000-object scene from JSON
// (read, parse, check, build, read fields, wake).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "PlainObjects.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace {

using namespace platform;

class EmptyUpdate final : public engine::Behaviour {
public:
    void Update() override {}
};

class EmptyUpdateAndLate final : public engine::Behaviour {
public:
    void Update() override {}
    void LateUpdate() override {}
};

class EmptyFixedUpdate final : public engine::Behaviour {
public:
    void FixedUpdate() override {}
};

class EmptyLateUpdate final : public engine::Behaviour {
public:
    void LateUpdate() override {}
};

// A component with a handful of authored fields, as scene components have.
class Marker final : public engine::Behaviour {
public:
    int id = 0;
    float speed = 1.0f;
    glm::vec3 offset{0.0f};
    std::string label;
    engine::ObjectRef<engine::Transform> target;
    void Update() override {}
};

std::filesystem::path TempFolder(const char* name) {
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(rd()));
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

template <typename B>
void FrameOfBusyLevel(benchmark::State& state) {
    const auto folder = TempFolder("corvel-bench-frame");
    {
        loop::MainLoop loop;
        engine::World world(loop, Settings(folder));
        constexpr int objects = 2000;
        constexpr int perObject = 5;
        for (int i = 0; i < objects; ++i) {
            engine::GameObject& go = world.CreateGameObject("Object" + std::to_string(i));
            for (int c = 0; c < perObject; ++c)
                go.AddComponent<B>();
        }
        loop.Step(1.0f / 60.0f);  // every Start runs here, not in the measured frames
        for (auto _ : state)
            loop.Step(1.0f / 60.0f);
        state.counters["behaviours"] = objects * perObject;
        state.counters["ns_per_behaviour"] =
            benchmark::Counter(static_cast<double>(objects * perObject),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK_TEMPLATE(FrameOfBusyLevel, EmptyUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FrameOfBusyLevel, EmptyUpdateAndLate)->Unit(benchmark::kMicrosecond);

// One walk of a phase over range(0) behaviours (range(1) on each object) beside its reference, a
// plain loop of one virtual call per object over a vector of unique_ptr to objects made one by one
// with make_unique, before the world, with nothing allocated between them (so they lie next to
// each other on the heap, 32 bytes apart on this system: the most favourable layout a plain loop
// gets). Ours is timed as the whole frame, so everything else the frame does counts against the
// walk. B overrides exactly one phase; for FixedUpdate the fixed step equals the frame step, so
// every frame has one fixed walk.
//
// Ours and the reference take turns in blocks of a few passes, so a change of machine load
// between them shows in both; the first pass of a block warms the caches for the rest. Time is
// ours per frame. Counters, in ns per pass: ours and reference over all blocks, with
// ratio = ours / reference; and the fastest block of each, with best_ratio = their quotient (the
// least disturbed by other work on the machine, as load only ever adds time).
template <typename B>
void WalkAgainstPlainLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int Block = 8;
    constexpr float dt = 1.0f / 60.0f;
    const auto behaviours = static_cast<int>(state.range(0));
    const auto perObject = static_cast<int>(state.range(1));

    std::vector<std::unique_ptr<bench::engine::PlainObject>> plain;
    plain.reserve(static_cast<std::size_t>(behaviours));
    for (int i = 0; i < behaviours; ++i)
        plain.push_back(bench::engine::MakeEmptyPlainObject());

    const auto folder = TempFolder("corvel-bench-walk");
    {
        loop::MainLoop loop;
        if constexpr ((engine::DetectPhases<B>() & engine::phase::FixedUpdate) != 0)
            loop.SetFixedDeltaTime(dt);
        engine::World world(loop, Settings(folder));
        for (int made = 0; made < behaviours;) {
            engine::GameObject& go = world.CreateGameObject("Object" + std::to_string(made));
            for (int c = 0; c < perObject && made < behaviours; ++c, ++made)
                go.AddComponent<B>();
        }
        loop.Step(dt);  // every Start runs here, not in the measured frames

        Clock::duration ours{};
        Clock::duration reference{};
        Clock::duration bestOurs = Clock::duration::max();
        Clock::duration bestReference = Clock::duration::max();
        for (auto _ : state) {
            const auto t0 = Clock::now();
            for (int i = 0; i < Block; ++i)
                loop.Step(dt);
            const auto t1 = Clock::now();
            for (int i = 0; i < Block; ++i) {
                for (const auto& object : plain)
                    object->Update();
                benchmark::ClobberMemory();
            }
            const auto t2 = Clock::now();
            ours += t1 - t0;
            reference += t2 - t1;
            bestOurs = std::min(bestOurs, t1 - t0);
            bestReference = std::min(bestReference, t2 - t1);
            state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / Block);
        }
        const auto ns = [](Clock::duration d, double passes) {
            return std::chrono::duration<double, std::nano>(d).count() / passes;
        };
        const double passes = static_cast<double>(state.iterations()) * Block;
        state.counters["ours_ns"] = ns(ours, passes);
        state.counters["reference_ns"] = ns(reference, passes);
        state.counters["ratio"] = ns(ours, passes) / ns(reference, passes);
        state.counters["best_ours_ns"] = ns(bestOurs, Block);
        state.counters["best_reference_ns"] = ns(bestReference, Block);
        state.counters["best_ratio"] = ns(bestOurs, Block) / ns(bestReference, Block);
    }
    std::filesystem::remove_all(folder);
}
void WalkShapes(benchmark::internal::Benchmark* b) {
    for (int perObject : {1, 5})
        for (int behaviours : {1'000, 10'000, 100'000})
            b->Args({behaviours, perObject});
    b->ArgNames({"behaviours", "perObject"})->UseManualTime()->MinTime(0.05)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_TEMPLATE(WalkAgainstPlainLoop, EmptyUpdate)->Apply(WalkShapes);
BENCHMARK_TEMPLATE(WalkAgainstPlainLoop, EmptyFixedUpdate)->Apply(WalkShapes);
BENCHMARK_TEMPLATE(WalkAgainstPlainLoop, EmptyLateUpdate)->Apply(WalkShapes);

// 200 roots of 10 objects each (a parent and 9 children), every object with one Marker whose
// fields are all authored and whose target references another object of the scene.
void WriteLevel(const std::filesystem::path& content, int objects) {
    using Json = nlohmann::ordered_json;
    Json roots = Json::array();
    for (int r = 0; r < objects / 10; ++r) {
        auto node = [&](int i) {
            Json marker = {{"type", "Marker"},
                           {"fields",
                            {{"id", i},
                             {"speed", 1.5},
                             {"offset", {1, 2, 3}},
                             {"label", "marker " + std::to_string(i)},
                             {"target", {{"ref", "o" + std::to_string((i * 7) % objects)}}}}}};
            return Json{{"id", "o" + std::to_string(i)},
                        {"name", "Object" + std::to_string(i)},
                        {"position", {i, 0, -i}},
                        {"rotation", {0, (i * 13) % 360, 0}},
                        {"components", Json::array({marker})}};
        };
        Json parent = node(r * 10);
        Json children = Json::array();
        for (int c = 1; c < 10; ++c)
            children.push_back(node(r * 10 + c));
        parent["children"] = std::move(children);
        roots.push_back(std::move(parent));
    }
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "scenes" / "Level.json") << Json{{"objects", roots}}.dump();
    std::ofstream(content / "catalog.json")
        << R"({"scenes": [{"name": "Level", "file": "scenes/Level.json"}]})";
}

void LoadSceneFromJson(benchmark::State& state) {
    const auto folder = TempFolder("corvel-bench-load");
    constexpr int objects = 2000;
    WriteLevel(folder / "content", objects);
    for (auto _ : state) {
        state.PauseTiming();
        auto loop = std::make_unique<loop::MainLoop>();
        auto world = std::make_unique<engine::World>(*loop, Settings(folder));
        world->Registry()
            .Register<Marker>("Marker")
            .Field("id", &Marker::id)
            .Field("speed", &Marker::speed)
            .Field("offset", &Marker::offset)
            .Field("label", &Marker::label)
            .Field("target", &Marker::target);
        state.ResumeTiming();

        auto op = world->Scenes().LoadSceneAsync("Level");
        while (!op->IsDone())
            loop->Step(1.0f / 60.0f);
        if (op->IsFaulted()) state.SkipWithError("the level did not load");
        benchmark::DoNotOptimize(world->ObjectCount());

        state.PauseTiming();
        world.reset();  // unloading is not part of loading
        loop.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    std::filesystem::remove_all(folder);
}
BENCHMARK(LoadSceneFromJson)->Unit(benchmark::kMillisecond);

}  // namespace
