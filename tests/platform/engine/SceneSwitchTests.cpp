// The order of a scene switch (the old scene and its container end before anything of the new one
// is made), failures before and after the switch, persistent objects holding scene bindings, the
// raw progress of a load, and installers authored as scene components.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/di/Container.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Errors.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneInstaller.h"
#include "platform/engine/SceneManager.h"

namespace platform::engine::testing::switchtest {

// Application-wide: windows register their presenter by name, and a later registration of a name
// already taken is ignored; withdrawing goes by name.
class WindowService {
public:
    // The pointer is kept for identity only. It is compared with the live presenter's address and
    // not followed.
    std::map<std::string, const void*> presenters;
    int ignored = 0;
    // emplace leaves an existing entry as it is. If a new presenter registered before the old one
    // withdrew, it would be ignored, and the old one's withdrawal would then leave no entry at
    // all.
    void Register(const std::string& name, const void* presenter) {
        if (!presenters.emplace(name, presenter).second) ++ignored;
    }
    // Erases whatever holds the name without checking who asks, so a late call could remove a
    // successor's entry.
    void Unregister(const std::string& name) { presenters.erase(name); }
};

// Application-wide: a signal bus with one listener at a time.
class Signals {
public:
    std::function<void(const std::string&)> listener;
    // A signal sent while nobody listens is dropped and not kept for a later listener.
    void Send(const std::string& signal) {
        if (listener) listener(signal);
    }
};

// Scene-wide: registers itself when made, withdraws when disposed.
class LevelPresenter final : public di::IDisposable {
public:
    // Registering in the constructor makes the moment of construction visible to the test: it has
    // to come after the predecessor's Dispose.
    explicit LevelPresenter(WindowService& windows) : _windows(&windows) {
        _windows->Register("Levels", this);
    }
    void Dispose() override { _windows->Unregister("Levels"); }

private:
    WindowService* _windows;
};

// A behaviour of the old scene that announces its end on the bus.
class Marker final : public Behaviour {
public:
    // Static, so it outlives worlds and tests. The fixture sets it back to 0 before each test.
    static inline int alive = 0;
    Signals* signals = nullptr;
    void Awake() override { ++alive; }
    // The count goes down before the signal is sent, so a listener would already see this marker
    // as gone. The pointer stays null if the marker was not injected.
    void OnDestroy() override {
        --alive;
        if (signals != nullptr) signals->Send("marker gone");
    }
};

// What the new scene's first service sees while its container is built.
struct Sighting {
    std::string activeScene;
    // -1 means that no spy was made, so a test expecting 0 can't pass merely because the
    // constructor did not run.
    int markersAlive = -1;
    std::vector<std::string> signalsHeard;
};

class SceneSpy final : public di::IDisposable {
public:
    // The world and the place to write to are static because the constructor gets only what the
    // container injects. Both have to be set before a scene with the spy is loaded.
    static inline World* world = nullptr;
    static inline Sighting* sighting = nullptr;
    explicit SceneSpy(Signals& signals) : _signals(&signals) {
        sighting->activeScene = world->ActiveScene().Name();
        sighting->markersAlive = Marker::alive;
        // The lambda captures nothing and writes through the static pointer, so it does not depend
        // on the spy itself. Dispose takes it off the bus again.
        _signals->listener = [](const std::string& s) { sighting->signalsHeard.push_back(s); };
    }
    void Dispose() override { _signals->listener = nullptr; }

private:
    Signals* _signals;
};

// Tells whether a container got as far as running constructors. It stands next to a failing
// service in two of the installers.
class Counted {
public:
    static inline int made = 0;
    Counted() { ++made; }
};

class Missing {};

// Its dependency is bound nowhere, and its Inject specialization declares it, so the gap can be
// found without calling a constructor.
class NeedsMissing {
public:
    explicit NeedsMissing(Missing&) {}
};

// Has no dependencies to miss, so a check of bindings passes it and the failure appears only on
// construction, which comes after the old scene has gone.
class Exploding {
public:
    Exploding() { throw std::runtime_error("the reactor is offline"); }
};

// Injected with a counter and moved to the persistent scene when it starts.
class ICounter {
public:
    virtual ~ICounter() = default;
};
class Counter final : public ICounter {};

class Keeper final : public Behaviour {
public:
    // Points into the container that bound the counter. If that is the scene's container, the
    // pointer would dangle once the scene ends, while its owner lives on.
    ICounter* counter = nullptr;
    void Start() override;
};

// Binds the two templates it holds under ids, as given instances.
class TemplateInstaller final : public SceneInstaller {
public:
    static inline int runs = 0;
    // Both are filled from the component's authored fields, so those must be read before
    // InstallBindings is called.
    ObjectTemplate first;
    ObjectTemplate second;
    void InstallBindings(di::Container& container) override {
        ++runs;
        // The ids tell two bindings of the same type apart and must match the numbers in the
        // Inject specializations of Spawner and BossDirector. make_shared copies the template, so
        // the container shares ownership of that copy and does not depend on this component.
        container.Bind<ObjectTemplate>().WithId(30).FromInstance(std::make_shared<ObjectTemplate>(first));
        container.Bind<ObjectTemplate>().WithId(59).FromInstance(std::make_shared<ObjectTemplate>(second));
    }
};

class Spawner final : public Behaviour {
public:
    ObjectTemplate* enemy = nullptr;
    ObjectTemplate* boss = nullptr;
};

class BossDirector {
public:
    // Kept in a static so the test can read it without resolving the service.
    static inline std::string seen;
    explicit BossDirector(ObjectTemplate& boss) { seen = boss.Name(); }
};

}  // namespace platform::engine::testing::switchtest

// Args lists the constructor's parameters in order. Such a specialization has to be declared
// before anything makes the compiler use the template for that type.
template <>
struct platform::di::Inject<platform::engine::testing::switchtest::LevelPresenter> {
    using Args = di::Args<platform::engine::testing::switchtest::WindowService>;
};
template <>
struct platform::di::Inject<platform::engine::testing::switchtest::SceneSpy> {
    using Args = di::Args<platform::engine::testing::switchtest::Signals>;
};
template <>
struct platform::di::Inject<platform::engine::testing::switchtest::NeedsMissing> {
    using Args = di::Args<platform::engine::testing::switchtest::Missing>;
};
// Behaviours are injected through member pointers and not through a constructor. The pointer is
// set after the component exists.
template <>
struct platform::di::Inject<platform::engine::testing::switchtest::Marker> {
    using Fields = di::Fields<di::Field<&platform::engine::testing::switchtest::Marker::signals>>;
};
template <>
struct platform::di::Inject<platform::engine::testing::switchtest::Keeper> {
    using Fields = di::Fields<di::Field<&platform::engine::testing::switchtest::Keeper::counter>>;
};
// The number after each member is the binding id: enemy takes the template bound under 30 and boss
// the one under 59.
template <>
struct platform::di::Inject<platform::engine::testing::switchtest::Spawner> {
    using Fields = di::Fields<di::Field<&platform::engine::testing::switchtest::Spawner::enemy, 30>,
                              di::Field<&platform::engine::testing::switchtest::Spawner::boss, 59>>;
};
template <>
struct platform::di::Inject<platform::engine::testing::switchtest::BossDirector> {
    using Args = di::Args<di::Id<platform::engine::ObjectTemplate, 59>>;
};

namespace platform::engine::testing::switchtest {

// Runs after injection, so the object takes its counter pointer along into the persistent scene.
void Keeper::Start() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TestWorld;

// A content folder of small scenes, a world over it, and application-wide services.
class SceneSwitch : public ::testing::Test {
protected:
    // Sets the static counters back, since they outlive a test, and writes every scene before the
    // world exists. The world itself is built on first use by TheWorld.
    SceneSwitch() : content("corvel-scene-switch") {
        Marker::alive = 0;
        Counted::made = 0;
        TemplateInstaller::runs = 0;
        BossDirector::seen.clear();
        SceneSpy::sighting = &sighting;
        std::filesystem::create_directories(content / "scenes");
        Write("Level", R"({"installers": ["Level"], "objects": [{"name": "Window"}]})");
        Write("Old", R"({"objects": [{"name": "M", "components": [{"type": "Marker"}]}]})");
        Write("Spied", R"({"installers": ["Spy"], "objects": [{"name": "S"}]})");
        Write("Broken", R"({"installers": ["CountedThenMissing"], "objects": [{"name": "B"}]})");
        Write("Exploding", R"({"installers": ["Exploding"], "objects": [{"name": "E"}]})");
        Write("Plain", R"({"objects": [{"name": "P"}]})");
        // Cut off in the middle of the array, so the load fails when the text is parsed.
        Write("BadJson", R"({"objects": [)");
        Write("KeepScene", R"({"installers": ["SceneCounter"],
                               "objects": [{"name": "K", "components": [{"type": "Keeper"}]}]})");
        Write("KeepApp", R"({"objects": [{"name": "K", "components": [{"type": "Keeper"}]}]})");
        Write("Templates", R"({"installers": ["Boss"], "objects": [
            {"name": "Spawner", "components": [{"type": "Spawner"}]},
            {"name": "Installers", "components": [{"type": "TemplateInstaller",
                "fields": {"first": {"prefab": "Grunt"}, "second": {"prefab": "Ogre"}}}]}]})");
        // Comes last because each Write adds its entry to the catalogue in memory.
        std::ofstream(content / "catalog.json") << catalog.dump();
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(content / "scenes" / (name + ".json")) << text;
        catalog["scenes"].push_back({{"name", name}, {"file", "scenes/" + name + ".json"}});
    }

    // Builds the world on the first call and returns the same one after that. A test that wants
    // counterInApp has to set it before this call, as the installer reads it while the world is
    // made.
    TestWorld& TheWorld() {
        if (!world) {
            world = std::make_unique<TestWorld>(TestWorld::Options{
                .contentRoot = content.Path(),
                .setup = [](engine::World& w) { Setup(w); },
                .appInstaller =
                    [this](di::Container& c) {
                        // Binds the fixture's own objects, so tests can look straight at the state
                        // that services inside the world change.
                        c.BindInstance(windows);
                        c.BindInstance(signals);
                        if (counterInApp) c.Bind<ICounter>().To<Counter>();
                    },
            });
            // Set as soon as the world exists, because SceneSpy's constructor reads it during a
            // load.
            SceneSpy::world = &world->GetWorld();
        }
        return *world;
    }

    static void Setup(engine::World& w) {
        auto& r = w.Registry();
        r.Register<Marker>("Marker");
        r.Register<Keeper>("Keeper");
        r.Register<Spawner>("Spawner");
        r.Register<TemplateInstaller>("TemplateInstaller")
            .Field("first", &TemplateInstaller::first)
            .Field("second", &TemplateInstaller::second);
        w.Scenes().RegisterPrefab("Grunt", Json::parse(R"({"name": "Grunt"})"));
        w.Scenes().RegisterPrefab("Ogre", Json::parse(R"({"name": "Ogre"})"));
        auto& s = w.Scenes();
        s.RegisterSceneInstaller("Level", [](di::Container& c) { c.BindSelf<LevelPresenter>(); });
        s.RegisterSceneInstaller("Spy", [](di::Container& c) { c.BindSelf<SceneSpy>(); });
        // Counted could be built without trouble, so a count of 0 afterwards shows that the check
        // for bindings came before any construction.
        s.RegisterSceneInstaller("CountedThenMissing", [](di::Container& c) {
            c.BindSelf<Counted>();
            c.BindSelf<NeedsMissing>();
        });
        s.RegisterSceneInstaller("Exploding", [](di::Container& c) {
            c.BindSelf<Counted>();
            c.BindSelf<Exploding>();
        });
        // The same binding as the one made with counterInApp, but owned by the scene's container.
        // The persistent-object cases differ in just this.
        s.RegisterSceneInstaller("SceneCounter", [](di::Container& c) { c.Bind<ICounter>().To<Counter>(); });
        s.RegisterSceneInstaller("Boss", [](di::Container& c) { c.BindSelf<BossDirector>(); });
    }

    corvel::testing::TempDir content;
    Json catalog = Json::object();
    WindowService windows;
    Signals signals;
    Sighting sighting;
    bool counterInApp = false;
    // Declared last and so destroyed first: the services, the sighting and the folder are still
    // there while the world shuts down.
    std::unique_ptr<TestWorld> world;
};

// Loads the same scene three times. On each reload the old presenter has to withdraw "Levels"
// before the new one registers, or the name would be missing and ignored would be above 0.
TEST_F(SceneSwitch, APresenterThatRegistersWhenMadeStaysRegisteredAcrossRestarts) {
    auto& w = TheWorld();
    for (int load = 0; load < 3; ++load) {
        w.LoadScene("Level");
        SCOPED_TRACE("load " + std::to_string(load));
        ASSERT_EQ(windows.presenters.count("Levels"), 1u);
        EXPECT_EQ(windows.presenters.at("Levels"),
                  &w->Scenes().ActiveSceneContainer()->Resolve<LevelPresenter>())
            << "the live presenter, not its predecessor";
    }
    EXPECT_EQ(windows.ignored, 0) << "no registration met the old scene's one";
}

TEST_F(SceneSwitch, TheNewScenesConstructorsSeeNothingOfTheOldScene) {
    auto& w = TheWorld();
    w.LoadScene("Old");
    ASSERT_EQ(Marker::alive, 1);
    // The marker sends "marker gone" as it is destroyed. The spy does not exist yet, so no
    // listener is set and the signal is dropped. Were the order reversed, it would appear in
    // signalsHeard.
    w.LoadScene("Spied");
    EXPECT_EQ(sighting.activeScene, "Spied");
    EXPECT_EQ(sighting.markersAlive, 0) << "the old scene's objects were destroyed first";
    EXPECT_THAT(sighting.signalsHeard, ::testing::IsEmpty())
        << "what the old scene sends while it goes does not reach the new one";
}

TEST_F(SceneSwitch, AMissingBindingIsFoundBeforeAnythingIsMadeAndTheCurrentSceneStays) {
    auto& w = TheWorld();
    w.LoadScene("Old");
    // The asynchronous form keeps the failure in the operation, where its type can be checked
    // after the frames have run.
    auto op = w->Scenes().LoadSceneAsync("Broken");
    w.RunUntil([&] { return op->IsDone(); });
    ASSERT_TRUE(op->IsFaulted());
    EXPECT_THROW(std::rethrow_exception(op->Error()), di::ResolveError);
    EXPECT_EQ(Counted::made, 0) << "no constructor of the new scene ran";
    EXPECT_EQ(w->ActiveScene().Name(), "Old");
    EXPECT_EQ(Marker::alive, 1);
    EXPECT_NE(w->Find("M"), nullptr);
    EXPECT_NE(w->Scenes().ActiveSceneContainer(), nullptr);
    EXPECT_TRUE(w.Log().Contains("No binding for", EngineLog::Level::Error));
}

TEST_F(SceneSwitch, AFailureAfterTheSwitchIsReportedAndLeavesTheNewSceneEmpty) {
    auto& w = TheWorld();
    w.LoadScene("Old");
    auto op = w->Scenes().LoadSceneAsync("Exploding");
    // Taken before the load ends, to show that a completion handed out early reports the fault
    // too.
    auto completion = op->Completion();
    w.RunUntil([&] { return op->IsDone(); });
    ASSERT_TRUE(completion.IsFaulted());
    try {
        std::rethrow_exception(op->Error());
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("the reactor is offline"));
    }
    EXPECT_TRUE(w.Log().Contains("the reactor is offline", EngineLog::Level::Error));
    EXPECT_EQ(Marker::alive, 0) << "the old scene went before the new container was built";
    EXPECT_EQ(w->ActiveScene().Name(), "Exploding");
    EXPECT_EQ(w->Find("E"), nullptr) << "the new scene's objects never woke";
    EXPECT_EQ(w->Scenes().ActiveSceneContainer(), nullptr);
    // After one more frame no object of either scene may be left, though the failed scene stays
    // the active one and has no container.
    w.Step();
    EXPECT_EQ(w->ObjectCount(), 0u);
    w.LoadScene("Plain");
    EXPECT_NE(w->Find("P"), nullptr) << "the next load works";
}

TEST_F(SceneSwitch, AnUnknownSceneEndsTheLoadAtOnce) {
    auto& w = TheWorld();
    w.LoadScene("Plain");
    auto op = w->Scenes().LoadSceneAsync("Nowhere");
    auto completion = op->Completion();
    // No Step has run since the call, so the name was looked up at once. That is also why the
    // history holds just the starting 0.
    EXPECT_TRUE(op->IsDone()) << "before any frame";
    EXPECT_TRUE(op->IsFaulted());
    EXPECT_TRUE(completion.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(op->Error()), UnknownContentError);
    EXPECT_THAT(op->ProgressHistory(), ElementsAre(0.0f));
    EXPECT_FALSE(w->Scenes().IsLoading());
    EXPECT_TRUE(w.Log().Contains("not in the scene registry", EngineLog::Level::Error));
    w.Step();
    EXPECT_EQ(w->ActiveScene().Name(), "Plain");
}

struct PersistentCase {
    const char* name;
    const char* scene;
    bool counterInApp;
    bool loadFails;
};

class SceneSwitchPersistent : public SceneSwitch, public ::testing::WithParamInterface<PersistentCase> {};

TEST_P(SceneSwitchPersistent, APersistentObjectMayHoldOnlyApplicationBindings) {
    // Has to be set before TheWorld, which builds the world and its application bindings.
    counterInApp = GetParam().counterInApp;
    auto& w = TheWorld();
    w.LoadScene(GetParam().scene);
    w.Step();  // the keeper moves to the persistent scene when it starts
    GameObject* keeper = w->Find("K");
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(keeper->GetScene().IsPersistent());
    if (GetParam().loadFails) {
        try {
            // The counter lives in the scene's container, which this load would end while the
            // Keeper goes on. The load is refused, and the message names the object, the component
            // and the type it holds.
            w.LoadScene("Plain");
            FAIL() << "the load went ahead";
        } catch (const ContentError& e) {
            EXPECT_THAT(e.what(), HasSubstr("object 'K' component 'Keeper'"));
            EXPECT_THAT(e.what(), HasSubstr("survives scene loads but holds"));
            EXPECT_THAT(e.what(), HasSubstr("ICounter"));
        }
        // A refusal comes before the switch, so both the scene and the container that owns the
        // counter are still in place.
        EXPECT_EQ(w->ActiveScene().Name(), GetParam().scene);
        EXPECT_NE(w->Scenes().ActiveSceneContainer(), nullptr) << "what the keeper holds still lives";
    } else {
        w.LoadScene("Plain");
        EXPECT_EQ(w->ActiveScene().Name(), "Plain");
        EXPECT_NE(w->Find("K"), nullptr);
    }
}

// SceneBinding takes its counter from KeepScene's own installer and must fail. AppBinding uses a
// scene without an installer, so its counter comes from the application and the load goes ahead.
INSTANTIATE_TEST_SUITE_P(Cases, SceneSwitchPersistent,
                         ::testing::Values(PersistentCase{"SceneBinding", "KeepScene", false, true},
                                           PersistentCase{"AppBinding", "KeepApp", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneSwitch, ProgressHistoryRecordsEveryValueInOrder) {
    auto& w = TheWorld();
    auto held = w->Scenes().LoadSceneAsync("Plain");
    // Set before any frame runs, so the load can't reach activation first.
    held->SetAllowSceneActivation(false);
    // More frames than the load needs. The extra ones add nothing, so a value that stays the same
    // is not recorded again.
    w.Step(6);
    EXPECT_THAT(held->ProgressHistory(), ElementsAre(0.0f, 0.3f, 0.6f, 0.9f)) << "held at 0.9";
    held->SetAllowSceneActivation(true);
    w.Step();
    EXPECT_THAT(held->ProgressHistory(), ElementsAre(0.0f, 0.3f, 0.6f, 0.9f, 1.0f));

    auto bad = w->Scenes().LoadSceneAsync("BadJson");
    w.RunUntil([&] { return bad->IsDone(); });
    EXPECT_TRUE(bad->IsFaulted());
    // 0.3 was reached before the text was parsed. The fault adds no further value, not even a
    // closing 1.
    EXPECT_THAT(bad->ProgressHistory(), ElementsAre(0.0f, 0.3f)) << "stops where the load failed";
}

// The installer component has to be read and run before the container is built, and injection
// comes after that. In the document the Spawner stands ahead of the installer, so injecting
// objects as they are read would find no templates.
TEST_F(SceneSwitch, ASceneInstallerComponentBindsItsTemplatesBeforeInjection) {
    auto& w = TheWorld();
    w.LoadScene("Templates");
    EXPECT_EQ(TemplateInstaller::runs, 1);
    auto* spawner = w->FindObjectOfType<Spawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->enemy, nullptr);
    ASSERT_NE(spawner->boss, nullptr);
    EXPECT_EQ(spawner->enemy->Name(), "Grunt") << "an object earlier in the document is injected too";
    EXPECT_EQ(spawner->boss->Name(), "Ogre");
    EXPECT_EQ(BossDirector::seen, "Ogre") << "an eager service of a named installer sees them";
    auto& c = *w->Scenes().ActiveSceneContainer();
    // Comparing addresses shows that both ways of asking for id 30 give the one shared instance
    // and not two equal copies.
    EXPECT_EQ(&c.Resolve<ObjectTemplate>(30), spawner->enemy);
}

}  // namespace
}  // namespace platform::engine::testing::switchtest
