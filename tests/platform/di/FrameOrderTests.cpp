// The order of container ticks and behaviour updates within a frame, whichever was made first.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "platform/di/Container.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace platform::di::testing {

using Lines = std::vector<std::string>;

// Records the two container-driven phases into the same list the behaviour writes to, so the
// position of each entry shows the order across both systems.
class Clock final : public platform::di::ITickable, public platform::di::ILateTickable {
public:
    explicit Clock(Lines& lines) : _lines(lines) {}
    void Tick() override { _lines.push_back("Tick"); }
    void LateTick() override { _lines.push_back("LateTick"); }

private:
    Lines& _lines;
};

}  // namespace platform::di::testing

// Lines is an alias, so the contract is really std::vector<std::string>; the fixture's
// BindInstance(lines) provides it.
template <>
struct platform::di::Inject<platform::di::testing::Clock> {
    using Args = platform::di::Args<platform::di::testing::Lines>;
};

namespace platform::di::testing {
namespace {

namespace di = platform::di;
namespace engine = platform::engine;
using platform::loop::MainLoop;
using ::testing::ElementsAre;

// The pointer is null until the test sets it, and the update methods use it unchecked, so it has
// to be assigned before the first Step that runs them.
class Walker final : public engine::Behaviour {
public:
    Lines* lines = nullptr;
    void FixedUpdate() override { lines->push_back("FixedUpdate"); }
    void Update() override { lines->push_back("Update"); }
    void LateUpdate() override { lines->push_back("LateUpdate"); }
};

struct Made {
    const char* name;
    bool worldFirst;
};

class FrameOrder : public ::testing::TestWithParam<Made> {
protected:
    // Declared first and so destroyed last: both the clock and the walker write into this list.
    // The loop likewise comes before the container and the world that are made on it.
    Lines lines;
    corvel::testing::TempDir data;
    MainLoop loop;
    std::unique_ptr<di::Container> container;
    std::unique_ptr<engine::World> world;

    // Gives the world a temporary data directory and turns off the catalog and the log echo, so
    // the test brings along only what frame order needs.
    void MakeWorld() {
        engine::WorldSettings settings;
        settings.persistentDataPath = data.Path();
        settings.loadCatalog = false;
        settings.logEcho = engine::EngineLog::Level::None;
        world = std::make_unique<engine::World>(loop, settings);
    }
    // Binding the clock to itself is enough to have it ticked; the test registers it with the loop
    // nowhere.
    void MakeContainer() {
        container = std::make_unique<di::Container>(loop);
        container->BindInstance(lines);
        container->BindSelf<Clock>();
        container->Build();
    }
    // Tears down the world before the container in both cases, so the order of making varies while
    // the order of destruction stays fixed.
    void TearDown() override {
        world.reset();
        container.reset();
    }
};

TEST_P(FrameOrder, BehaviourUpdatesComeBeforeTheContainersTicksOfTheSamePhase) {
    if (GetParam().worldFirst) {
        MakeWorld();
        MakeContainer();
    } else {
        MakeContainer();
        MakeWorld();
    }
    world->CreateGameObject("walker").AddComponent<Walker>().lines = &lines;
    loop.Step(0.02f);  // the behaviour starts in this frame's Update
    // Drops what the starting frame recorded, so the expectation covers one complete frame.
    lines.clear();
    loop.Step(0.02f);
    // One step of 0.02 yields one entry for each phase. Within a phase the behaviour comes first:
    // Update before Tick, LateUpdate before LateTick. ElementsAre also rejects missing or repeated
    // entries.
    EXPECT_THAT(lines, ElementsAre("FixedUpdate", "Update", "Tick", "LateUpdate", "LateTick"));
}

// Runs both orders of making against one expected list, so an order that merely followed
// registration would fail in one of them.
INSTANTIATE_TEST_SUITE_P(Making, FrameOrder,
                         ::testing::Values(Made{"WorldBeforeContainer", true},
                                           Made{"ContainerBeforeWorld", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::di::testing
