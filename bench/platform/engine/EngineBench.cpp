// What a busy level costs the engine: one frame of 2,000 objects with 10,000 behaviours whose
// Update does nothing (the per-object overhead of the life cycle), each per-frame walk beside a
// plain loop of virtual calls over as many objects, and loading a 2,000-object scene from JSON
// (read, parse, check, build, read fields, wake), alone and beside parsing its text alone.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "PlainObjects.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/json/Tree.h"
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

std::unique_ptr<engine::World> MakeLevelWorld(loop::MainLoop& loop, const std::filesystem::path& folder) {
    auto world = std::make_unique<engine::World>(loop, Settings(folder));
    world->Registry()
        .Register<Marker>("Marker")
        .Field("id", &Marker::id)
        .Field("speed", &Marker::speed)
        .Field("offset", &Marker::offset)
        .Field("label", &Marker::label)
        .Field("target", &Marker::target);
    return world;
}

bool LoadLevel(loop::MainLoop& loop, engine::World& world) {
    auto op = world.Scenes().LoadSceneAsync("Level");
    while (!op->IsDone())
        loop.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(world.ObjectCount());
    return !op->IsFaulted();
}

void LoadSceneFromJson(benchmark::State& state) {
    const auto folder = TempFolder("corvel-bench-load");
    constexpr int objects = 2000;
    WriteLevel(folder / "content", objects);
    for (auto _ : state) {
        state.PauseTiming();
        auto loop = std::make_unique<loop::MainLoop>();
        auto world = MakeLevelWorld(*loop, folder);
        state.ResumeTiming();

        if (!LoadLevel(*loop, *world)) state.SkipWithError("the level did not load");

        state.PauseTiming();
        world.reset();  // unloading is not part of loading
        loop.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    std::filesystem::remove_all(folder);
}
BENCHMARK(LoadSceneFromJson)->Unit(benchmark::kMillisecond);

// The same load (from the scene's file to every object awake) beside parsing the scene's text
// alone, taking turns so that a change of machine load shows in all: with nlohmann::ordered_json
// (the tree the scene reader walks), with the platform parser into that tree, and with RapidJSON's
// DOM. Time is the load's; counters in ms per pass and the load's ratio to each parse, over the
// whole run and for the fastest pass of each (best_*).
void LoadSceneAgainstParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto folder = TempFolder("corvel-bench-load-parse");
    constexpr int objects = 2000;
    WriteLevel(folder / "content", objects);
    std::string text;
    {
        std::ifstream in(folder / "content" / "scenes" / "Level.json", std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    constexpr std::size_t Load = 0, Nlohmann = 1, Platform = 2, RapidJson = 3;
    std::array<Clock::duration, 4> total{};
    std::array<Clock::duration, 4> best{Clock::duration::max(), Clock::duration::max(),
                                        Clock::duration::max(), Clock::duration::max()};
    const auto timed = [&](std::size_t which, auto&& run) {
        const auto t0 = Clock::now();
        run();
        const auto took = Clock::now() - t0;
        total[which] += took;
        best[which] = std::min(best[which], took);
        return took;
    };
    for (auto _ : state) {
        auto loop = std::make_unique<loop::MainLoop>();
        auto world = MakeLevelWorld(*loop, folder);
        bool loaded = false;
        const auto took = timed(Load, [&] { loaded = LoadLevel(*loop, *world); });
        if (!loaded) state.SkipWithError("the level did not load");
        world.reset();
        loop.reset();
        timed(Nlohmann, [&] {
            auto tree = nlohmann::ordered_json::parse(text);
            benchmark::DoNotOptimize(tree);
        });
        timed(Platform, [&] {
            auto tree = json::ParseOrderedTree(text);
            benchmark::DoNotOptimize(tree);
        });
        timed(RapidJson, [&] {
            rapidjson::Document document;
            document.Parse(text.c_str(), text.size());
            benchmark::DoNotOptimize(document);
        });
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    const auto ms = [](Clock::duration d, double passes) {
        return std::chrono::duration<double, std::milli>(d).count() / passes;
    };
    const auto passes = static_cast<double>(state.iterations());
    state.counters["load_ms"] = ms(total[Load], passes);
    state.counters["nlohmann_ms"] = ms(total[Nlohmann], passes);
    state.counters["platform_ms"] = ms(total[Platform], passes);
    state.counters["rapidjson_ms"] = ms(total[RapidJson], passes);
    state.counters["vs_nlohmann"] = ms(total[Load], passes) / ms(total[Nlohmann], passes);
    state.counters["vs_platform"] = ms(total[Load], passes) / ms(total[Platform], passes);
    state.counters["vs_rapidjson"] = ms(total[Load], passes) / ms(total[RapidJson], passes);
    state.counters["best_vs_nlohmann"] = ms(best[Load], 1) / ms(best[Nlohmann], 1);
    state.counters["best_vs_platform"] = ms(best[Load], 1) / ms(best[Platform], 1);
    state.counters["best_vs_rapidjson"] = ms(best[Load], 1) / ms(best[RapidJson], 1);
    state.counters["text_bytes"] = static_cast<double>(text.size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(LoadSceneAgainstParse)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
