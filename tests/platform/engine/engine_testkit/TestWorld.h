#pragma once

// TestWorld: a loop, a world and a private data folder, stepped on virtual time. Build a small
// scene in code (Create, Add) or from JSON fixtures (content root + LoadScene), step it, look.
//
//   TestWorld w({.contentRoot = ENGINE_FIXTURES});
//   w.LoadScene("Arena");
//   w.RunFor(1.0);
//   EXPECT_EQ(w->FindObjectOfType<Spawner>()->spawned, 3);
//
// Restart() shuts the world down (as a quit would: preferences saved, every object destroyed) and
// starts a new one (and a new application container) on the same loop and data folder, for tests
// of what survives a restart.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/TempDir.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoadOperation.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace platform::engine::testing {

class TestWorld {
public:
    struct Options {
        std::filesystem::path contentRoot = {};  // empty: no content
        float dt = 1.0f / 60.0f;                 // the frame step of Step / RunFor / RunUntil
        std::string profile = "default";
        EngineLog::Level logEcho = EngineLog::Level::None;
        // Runs on every new world (registrations of component types, installers, ...).
        std::function<void(World&)> setup = {};
        // When set, an application-wide DI container is made with these bindings and built before
        // the world; scene containers are its children.
        std::function<void(di::Container&)> appInstaller = {};
    };

    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& GetWorld() { return *_world; }
    World* operator->() { return _world.get(); }
    loop::MainLoop& Loop() { return *_loop; }
    const std::filesystem::path& DataPath() const { return _data.Path(); }
    EngineLog& Log() { return _world->Log(); }
    di::Container* AppContainer() { return _app.get(); }

    void Step(int frames = 1);
    void RunFor(double seconds);
    // Steps until pred() holds (checked before and after each frame) or `limitSeconds` pass.
    bool RunUntil(const std::function<bool()>& pred, double limitSeconds = 10.0);

    // Like RunUntil, but before each frame waits until every worker job queued so far has finished
    // (file reads of the asset system), so their results arrive in that frame: deterministic on
    // virtual time.
    bool RunUntilSettled(const std::function<bool()>& pred, double limitSeconds = 10.0);

    // Loads a registered scene, activates it and steps until it is active; throws the load's error.
    void LoadScene(const std::string& name);

    // Reads the content's asset catalogue (assets.json) now, for code that loads assets at once
    // (AssetSystem::LoadAssetNow). The read runs on a worker; the frames that hand its result over
    // take no time, so the test's clocks start where they would without it. Throws the read's error.
    void ReadAssetCatalogue();

    GameObject& Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    template <typename T>
    T& Add(const std::string& name = "GameObject", Transform* parent = nullptr) {
        return Create(name, parent).AddComponent<T>();
    }

    void Restart();

private:
    void MakeWorld();

    Options _options;
    corvel::testing::TempDir _data;
    std::unique_ptr<loop::MainLoop> _loop;
    std::unique_ptr<di::Container> _app;
    std::unique_ptr<World> _world;
};

}  // namespace platform::engine::testing
