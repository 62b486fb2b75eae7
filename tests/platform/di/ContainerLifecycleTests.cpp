/*
 * Pins the order in which containers create, start, tick and end their objects. Tracked classes
 * write each step to one Journal, and a test drains it with Take to compare the exact sequence.
 * Bindings come first, then Build creates and initialises, MainLoop::Step drives the ticks, and
 * Dispose runs the end steps and deletes. A child container is built over an already built parent,
 * can use the parent's objects and ends only its own. Exceptions from ticks and disposals go to
 * the loop's error sink, which the fixture records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Journal.h"
#include "platform/di/Container.h"

namespace di = platform::di;
using platform::loop::MainLoop;
using platform::loop::Phase;
using ::testing::ElementsAre;

namespace platform::di::testing {
namespace {

using Lines = std::vector<std::string>;

struct Leaf final : Tracked {
    explicit Leaf(Journal& j) : Tracked(j, "Leaf") {}
};
// Leaf, Mid and Top form a chain through their constructor arguments: Top needs Mid, and Mid needs
// Leaf. Other and Later stand outside it.
struct Mid final : Tracked {
    Mid(Journal& j, Leaf&) : Tracked(j, "Mid") {}
};
struct Top final : Tracked {
    Top(Journal& j, Mid&) : Tracked(j, "Top") {}
};
struct Other final : Tracked {
    explicit Other(Journal& j) : Tracked(j, "Other") {}
};
struct Later final : Tracked {
    explicit Later(Journal& j) : Tracked(j, "Later") {}
};

struct IService {
    virtual ~IService() = default;
    virtual int Calls() const = 0;
};
struct IOtherService {
    virtual ~IOtherService() = default;
};
// Two interfaces on one class let a test bind one object under several contracts and count how
// often it is started.
struct Service final : Tracked, IService, IOtherService {
    explicit Service(Journal& j) : Tracked(j, "Service") {}
    int Calls() const override { return 0; }
};
struct LazyService final : Tracked {
    explicit LazyService(Journal& j) : Tracked(j, "LazyService") {}
};
// The tests bind Screen in a scene while its service arguments are bound in the parent, so
// building it crosses from child to parent.
struct Screen final : Tracked {
    Screen(Journal& j, IService&, LazyService&) : Tracked(j, "Screen") {}
};
struct Popup final : Tracked {
    explicit Popup(Journal& j) : Tracked(j, "Popup") {}
};

// One object serves both tick interfaces, so a single binding must register it for two phases.
class Ticker final : public di::ITickable, public di::ILateTickable {
public:
    // Each instance takes the next number, so two objects of this class can be told apart in the
    // journal as T1 and T2.
    Ticker(Journal& j) : _journal(j), _name("T" + std::to_string(++count)) {}
    void Tick() override { _journal.Add("tick " + _name); }
    void LateTick() override { _journal.Add("late tick " + _name); }
    // Static and so shared by the whole test run; a test that expects T1 must set it back to 0
    // first.
    static inline int count = 0;

private:
    Journal& _journal;
    std::string _name;
};
struct FaultyTicker final : di::ITickable {
    void Tick() override { throw std::runtime_error("tick failed"); }
};
struct FaultyDisposal final : di::IDisposable {
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

}  // namespace
}  // namespace platform::di::testing

template <>
struct platform::di::Inject<platform::di::testing::Leaf> {
    using Args = di::Args<platform::di::testing::Journal>;
};
template <>
struct platform::di::Inject<platform::di::testing::Mid> {
    using Args = di::Args<platform::di::testing::Journal, platform::di::testing::Leaf>;
};
template <>
struct platform::di::Inject<platform::di::testing::Top> {
    using Args = di::Args<platform::di::testing::Journal, platform::di::testing::Mid>;
};
template <>
struct platform::di::Inject<platform::di::testing::Other> {
    using Args = di::Args<platform::di::testing::Journal>;
};
template <>
struct platform::di::Inject<platform::di::testing::Later> {
    using Args = di::Args<platform::di::testing::Journal>;
};
template <>
struct platform::di::Inject<platform::di::testing::Service> {
    using Args = di::Args<platform::di::testing::Journal>;
};
template <>
struct platform::di::Inject<platform::di::testing::LazyService> {
    using Args = di::Args<platform::di::testing::Journal>;
};
// IService is requested as an interface and LazyService as a class; each needs a binding under
// exactly that contract.
template <>
struct platform::di::Inject<platform::di::testing::Screen> {
    using Args = di::Args<platform::di::testing::Journal, platform::di::testing::IService,
                          platform::di::testing::LazyService>;
};
template <>
struct platform::di::Inject<platform::di::testing::Popup> {
    using Args = di::Args<platform::di::testing::Journal>;
};
template <>
struct platform::di::Inject<platform::di::testing::Ticker> {
    using Args = di::Args<platform::di::testing::Journal>;
};

namespace platform::di::testing {
namespace {

// A fixture with the journal declared first, so that it outlives the containers of each test.
class ContainerLifecycle : public ::testing::Test {
protected:
    Journal journal;
    MainLoop loop;
    di::Container app{loop};

    void SetUp() override {
        app.BindInstance(journal);
        // Only the context is kept, the text that says which step of which class failed.
        loop.SetErrorSink([this](const platform::loop::UnhandledError& e) { errors.push_back(e.context); });
    }
    // Swapping with an empty list also clears the journal, so each expectation sees only what
    // happened since the last Take.
    Lines Take() {
        Lines out;
        out.swap(journal.lines);
        return out;
    }
    std::vector<std::string> errors;
};

TEST_F(ContainerLifecycle, BuildCreatesInBindingOrderDependenciesFirstThenInitialisesInBindingOrder) {
    // Bound so that creation order (Leaf, Mid, Top, Other) differs from binding order.
    app.BindSelf<Top>();
    app.BindSelf<Leaf>();
    app.BindSelf<Mid>();
    app.BindSelf<Other>();
    app.BindSelf<Later>().Lazy();
    app.Build();
    // Top is bound first but needs Mid, which needs Leaf, so they are made as Leaf, Mid, Top, and
    // the later bindings reuse those objects. Start steps follow binding order instead, so "init
    // Top" comes before "init Mid": an Initialize cannot count on its dependencies having been
    // initialised.
    EXPECT_THAT(Take(), ElementsAre("new Leaf", "new Mid", "new Top", "new Other",  //
                                    "init Top", "init Leaf", "init Mid", "init Other"));

    // A lazy binding is made on its first request and starts at once.
    app.Resolve<Later>();
    // The second request gives back the object already made and adds no line.
    app.Resolve<Later>();
    EXPECT_THAT(Take(), ElementsAre("new Later", "init Later"));

    // Reverse creation order (not reverse binding order), every Dispose before any LateDispose.
    app.Dispose();
    // Later was created last and so ends first. The three passes do not overlap, so during Dispose
    // and LateDispose all the container's objects still exist.
    EXPECT_THAT(Take(),
                ElementsAre("dispose Later", "dispose Other", "dispose Top", "dispose Mid", "dispose Leaf",
                            "late Later", "late Other", "late Top", "late Mid", "late Leaf",  //
                            "delete Later", "delete Other", "delete Top", "delete Mid", "delete Leaf"));
    // A repeated Dispose does nothing, so an explicit call and a later one do not end objects
    // twice.
    app.Dispose();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContainerLifecycle, ASingleClassBoundManyTimesStartsAndEndsOnce) {
    app.Bind<IService, IOtherService>().To<Service>();
    app.Bind<Service>().To<Service>();
    // A further id for the same class leads to the same object: no second "new Service" appears,
    // whether the binding is lazy or not.
    app.Bind<IService>().WithId(10).To<Service>().Lazy();
    app.Build();
    di::Container scene(app);
    scene.BindSelf<Popup>();
    scene.Build();
    // The scene's build adds only its own Popup; the parent's Service is not started again.
    EXPECT_THAT(Take(), ElementsAre("new Service", "init Service", "new Popup", "init Popup"));

    // The scene is still in scope, so the parent has to end its child itself before its own
    // objects go.
    app.Dispose();
    EXPECT_THAT(Take(), ElementsAre("dispose Popup", "late Popup", "delete Popup",  // the scene first
                                    "dispose Service", "late Service", "delete Service"));
}

TEST_F(ContainerLifecycle, DisposingAChildEndsOnlyWhatItMadeEvenWhenItAskedTheParentToMakeIt) {
    app.Bind<IService>().To<Service>();
    app.BindSelf<LazyService>().Lazy();
    app.Build();
    Take();

    {
        // The inner block ends the scene: its destructor disposes it, without a call to Dispose.
        di::Container scene(app);
        scene.BindSelf<Screen>().AsCached();
        scene.Build();
        // The scene's request makes LazyService, but the object belongs to the app container,
        // where it is bound. So it is missing from the scene's end steps below.
        EXPECT_THAT(Take(), ElementsAre("new LazyService", "init LazyService", "new Screen", "init Screen"));
    }
    EXPECT_THAT(Take(), ElementsAre("dispose Screen", "late Screen", "delete Screen"));

    app.Dispose();
    // LazyService was created after Service, during the scene's build, and so comes first in each
    // pass.
    EXPECT_THAT(Take(), ElementsAre("dispose LazyService", "dispose Service", "late LazyService",
                                    "late Service", "delete LazyService", "delete Service"));
}

TEST_F(ContainerLifecycle, EachSceneLoadedAfterAnotherGetsFreshCachedObjectsOverTheSameAppObjects) {
    app.Bind<IService>().To<Service>();
    app.BindSelf<LazyService>();
    app.Build();
    Take();

    // Each load builds its own screen (the journal shows two), over the one app-wide service.
    for (int load = 0; load < 2; ++load) {
        di::Container scene(app);
        scene.BindSelf<Screen>().AsCached();
        scene.Build();
        // Addresses are compared: the scene must hand out the parent's very object, not an equal
        // one.
        EXPECT_EQ(&scene.Resolve<IService>(), &app.Resolve<IService>());
    }
    // The second "new Screen" shows that a cached object lives as long as its container and is not
    // carried over to the next scene.
    EXPECT_THAT(Take(),
                ElementsAre("new Screen", "init Screen", "dispose Screen", "late Screen", "delete Screen",
                            "new Screen", "init Screen", "dispose Screen", "late Screen", "delete Screen"));
}

TEST_F(ContainerLifecycle, DisposingTheParentFirstEndsItsLiveChildrenNewestFirst) {
    app.BindSelf<Other>();
    app.Build();
    di::Container menu(app);
    menu.BindSelf<Popup>();
    menu.Build();
    di::Container overlay(app);
    overlay.BindSelf<Leaf>();
    overlay.Build();
    Take();

    app.Dispose();
    // The overlay was made after the menu and ends first. Each container goes through all its
    // steps, deletion included, before the next one begins; only within one container are the
    // passes shared.
    EXPECT_THAT(Take(), ElementsAre("dispose Leaf", "late Leaf", "delete Leaf",     //
                                    "dispose Popup", "late Popup", "delete Popup",  //
                                    "dispose Other", "late Other", "delete Other"));
    EXPECT_TRUE(menu.IsDisposed());
    // The menu variable lives on after the parent disposed it, so its link to the parent is
    // cleared and Resolve refuses.
    EXPECT_EQ(menu.Parent(), nullptr);
    EXPECT_THROW(menu.Resolve<Popup>(), di::ContainerError);
}

TEST_F(ContainerLifecycle, TicksRunInUpdateAndLateTicksInLateUpdateUntilTheirContainerEnds) {
    // Other tests also create Tickers, and the names T1 and T2 depend on starting from 0.
    Ticker::count = 0;
    app.BindSelf<Ticker>();
    app.Build();
    di::Container scene(app);
    // The scene's own binding wins over the parent's for the same class, so a second Ticker, T2,
    // is made.
    scene.BindSelf<Ticker>().AsCached();
    scene.Build();
    // A marker in the phase between Update and LateUpdate. It shows that every Tick runs before
    // any LateTick, which the order of the tick lines alone would not tie to phases.
    loop.Add(Phase::Continuations, [this] { journal.Add("between"); });

    loop.Step(0.02f);
    EXPECT_THAT(Take(), ElementsAre("tick T1", "tick T2", "between", "late tick T1", "late tick T2"));

    scene.Dispose();
    loop.Step(0.02f);
    // T2 is gone from both phases at once, while the parent's T1 goes on ticking.
    EXPECT_THAT(Take(), ElementsAre("tick T1", "between", "late tick T1"));

    app.Dispose();
    loop.Step(0.02f);
    // The loop outlives the container and still runs the marker, but no longer calls a deleted
    // Ticker.
    EXPECT_THAT(Take(), ElementsAre("between"));
}

TEST_F(ContainerLifecycle, AFailingTickOrDisposeIsReportedAndTheOthersStillRun) {
    Ticker::count = 0;
    app.BindSelf<Leaf>();  // created before the faulty disposal: still disposed after it threw
    app.BindSelf<FaultyTicker>();
    app.BindSelf<Ticker>();
    app.BindSelf<FaultyDisposal>();
    // Created last and so disposed first, before the faulty one, while Leaf comes after it;
    // together they show both sides of the exception.
    app.BindSelf<Other>();
    app.Build();
    Take();

    loop.Step(0.02f);
    // FaultyTicker is bound before Ticker and throws first, yet T1 still ticks in both phases.
    EXPECT_THAT(Take(), ElementsAre("tick T1", "late tick T1"));
    app.Dispose();
    // The late and delete passes are complete as well, despite the exception in the first pass.
    // The faulty classes and Ticker write no lines of their own when they end.
    EXPECT_THAT(Take(), ElementsAre("dispose Other", "dispose Leaf", "late Other", "late Leaf",
                                    "delete Other", "delete Leaf"));
    // One Step gives one tick error and the disposal gives the other, in that order; neither
    // exception reaches the caller.
    EXPECT_THAT(errors, ElementsAre(::testing::HasSubstr("Tick of"), ::testing::HasSubstr("Dispose of")));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("FaultyTicker"));
    EXPECT_THAT(errors[1], ::testing::HasSubstr("FaultyDisposal"));
}

}  // namespace
}  // namespace platform::di::testing
