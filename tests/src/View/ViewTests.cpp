#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "View/View.h"
#include "common/TempDir.h"
#include "platform/async/Waits.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/reactive/Disposable.h"

using namespace Corvel;
using namespace Corvel::View;

namespace corvel::testing::view {
namespace {

using platform::reactive::Disposable;

// A screen view as the screens write theirs: it binds to its view model when configured and runs a
// wait that must end with it.
class PanelView final : public Corvel::View::View {
public:
    void Configure(InterfacesAdapters::GenericContainers::ViewModel& model, std::vector<std::string>& log,
                   platform::async::Task<>& waitOut) {
        AddSubscription(
            model.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
        for (const char* name : {"first", "second", "third"}) {
            AddSubscription(Disposable([&log, name] {
                if (std::string(name) == failing) throw std::runtime_error("dispose failed");
                log.push_back(name);
            }));
        }
        waitOut = platform::async::DelayGame(60000, CancellationToken());
    }
    void OnDestroy() override {
        Corvel::View::View::OnDestroy();
        if (left) *left = SubscriptionCount();
    }
    std::size_t* left = nullptr;
    void Bind(std::shared_ptr<platform::reactive::IDisposable> behaviour) {
        SetDisposeBehavior(std::move(behaviour));
    }

    static inline std::string failing;
};

struct Behaviour final : platform::reactive::IDisposable {
    explicit Behaviour(std::vector<std::string>& log) : log(log) {}
    void Dispose() override { log.push_back("behaviour"); }
    std::vector<std::string>& log;
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest()
        : world(loop, [&] {
              platform::engine::WorldSettings settings;
              settings.persistentDataPath = data.Path();
              settings.loadCatalog = false;
              settings.logEcho = platform::engine::EngineLog::Level::None;
              return settings;
          }()) {}
    void SetUp() override { PanelView::failing.clear(); }

    PanelView& MakeView() {
        auto& object = world.CreateGameObject("Panel");
        auto& view = object.AddComponent<PanelView>();
        view.Configure(model, log, wait);
        view.Bind(std::make_shared<Behaviour>(log));
        view.left = &leftAfterDestroy;
        return view;
    }

    // Declared before the world: what the views write to must outlive the world that destroys them.
    corvel::testing::TempDir data{"corvel-view"};
    platform::loop::MainLoop loop;
    InterfacesAdapters::GenericContainers::ViewModel model;
    std::vector<std::string> log;
    platform::async::Task<> wait;
    std::size_t leftAfterDestroy = 99;
    platform::engine::World world;
};

TEST_F(ViewTest, AViewFollowsVisibleFromItsCurrentValue) {
    model.Visible->SetValue(true);
    auto& view = MakeView();
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    model.Visible->SetValue(false);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
}

TEST_F(ViewTest, DestroyingEndsWaitsThenDisposesInOrderThenTheBehaviour) {
    auto& view = MakeView();
    auto& object = view.GetGameObject();
    world.Destroy(object);
    loop.Step(1.0f / 60.0f);
    EXPECT_EQ(leftAfterDestroy, 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third", "behaviour"}));
    loop.Step(1.0f / 60.0f);  // the cancelled wait ends on the loop
    EXPECT_TRUE(wait.IsCanceled());
    model.Visible->SetValue(true);  // no subscriber left to touch the destroyed object
}

TEST_F(ViewTest, AFailingSubscriptionStopsTheWalk) {
    PanelView::failing = "second";
    auto& view = MakeView();
    world.Destroy(view.GetGameObject());
    loop.Step(1.0f / 60.0f);
    // The walk stopped at the error and the behaviour was not disposed; the subscriptions left in
    // the list still end when the view itself is freed, so none outlives it.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(world.Log().Contains("dispose failed"));
}

}  // namespace
}  // namespace corvel::testing::view
