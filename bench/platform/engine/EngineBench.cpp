// What a busy level costs the engine: one frame of 2,000 objects with 10,000 behaviours whose
// Update does nothing (the per-object overhead of the life cycle), and loading a 2,000-object
// scene from JSON (read, parse, check, build, read fields, wake).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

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
