/*
 * Checks which object a container answers a request with: by id, by lifetime, from a given
 * instance, or through a parent. The tests make a MainLoop, add bindings to a container on it,
 * call Build, and then compare the names or addresses that Resolve returns. Inject specialisations
 * between the test classes and the tests list the constructor arguments the container has to
 * supply. Where the number of constructions matters, the classes write to a Journal bound as an
 * instance, so an object made twice shows up as an extra line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "Journal.h"
#include "platform/di/Container.h"

namespace di = platform::di;
using platform::loop::MainLoop;

namespace platform::di::testing {
namespace {

// Unscoped on purpose of use: the enumerators convert to int for WithId and Resolve and also serve
// as template arguments of di::Id. The table of IdCase rows writes 5 and 23 as plain numbers, so
// changing ExtendedJson or EngineJson here means changing those rows too.
enum Refs { ExtendedJson = 5, EngineJson = 23, Weapon = 22, Currency = 21, LinkToPaidVersion = 57 };

struct ISerializer {
    virtual ~ISerializer() = default;
    virtual std::string Name() const = 0;
};
struct RuntimeSerializer final : ISerializer {
    std::string Name() const override { return "runtime"; }
};
struct ExtendedSerializer final : ISerializer {
    std::string Name() const override { return "extended"; }
};
struct EngineSerializer final : ISerializer {
    std::string Name() const override { return "engine"; }
};

struct IWeaponDataAccess {
    virtual ~IWeaponDataAccess() = default;
    virtual int Weapons() const = 0;
};
struct IPreLoaderService {
    virtual ~IPreLoaderService() = default;
    virtual void PreLoadData() = 0;
};
// Two bases, so the second contract sits at an offset inside the object: a contract reached by a
// plain pointer reinterpretation instead of a cast from the concrete type would call into garbage.
class WeaponRepository final : public IWeaponDataAccess, public IPreLoaderService {
public:
    // The journal line is the only trace of a construction, so the number of lines equals the
    // number of repositories made.
    explicit WeaponRepository(Journal& journal) : _journal(journal) { _journal.Add("new WeaponRepository"); }
    int Weapons() const override { return _loaded; }
    // Counts calls instead of setting a flag, so calls that arrive through different bindings add
    // up when they reach one object and stay apart when they do not.
    void PreLoadData() override { ++_loaded; }

private:
    Journal& _journal;
    int _loaded = 0;
};

// Keeps the reference it was given, which lets a test compare the address of the injected
// serializer with that of a resolved one.
struct ItemMapper {
    explicit ItemMapper(ISerializer& serializer) : serializer(serializer) {}
    ISerializer& serializer;
};

struct IScreen {
    virtual ~IScreen() = default;
    virtual int Number() const = 0;
};
class Screen final : public IScreen {
public:
    explicit Screen(Journal& journal) { journal.Add("new Screen"); }
    int Number() const override { return 1; }
};

struct Asset {
    int value = 7;
};
// Counts Dispose calls, so a test can tell that none happened.
struct DisposableAsset final : di::IDisposable {
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

struct PaidVersionLink {
    explicit PaidVersionLink(const std::string& url) : url(url) {}
    std::string url;
};

}  // namespace
}  // namespace platform::di::testing

// Args lists the constructor parameters in order, as bare types although the constructor takes
// references. The specialisation has to stand in a namespace enclosing the template, and before
// anything instantiates it, which is why the test namespace is closed above and reopened below.
template <>
struct platform::di::Inject<platform::di::testing::WeaponRepository> {
    using Args = di::Args<platform::di::testing::Journal>;
};
// The constructor parameter is a plain ISerializer&; the id exists only here. Without di::Id the
// request would go to the binding that has no id.
template <>
struct platform::di::Inject<platform::di::testing::ItemMapper> {
    using Args = di::Args<di::Id<platform::di::testing::ISerializer, platform::di::testing::EngineJson>>;
};
template <>
struct platform::di::Inject<platform::di::testing::Screen> {
    using Args = di::Args<platform::di::testing::Journal>;
};
// A bare std::string says nothing about which string is meant, so the id is what ties this
// argument to its binding.
template <>
struct platform::di::Inject<platform::di::testing::PaidVersionLink> {
    using Args = di::Args<di::Id<std::string, platform::di::testing::LinkToPaidVersion>>;
};

namespace platform::di::testing {
namespace {

// ---- ids

struct IdCase {
    const char* name;
    bool bindDefault;
    bool bindExtended;  // id 5
    bool bindEngine;    // id 23
    // Empty means asking without an id, which differs from asking with id 0; the
    // IdZeroIsNotTheDefault row depends on that difference.
    std::optional<int> request;
    const char* answer;  // nullptr: no binding answers
    // GoogleTest finds this by argument-dependent lookup and prints the row's name on failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }
};

class ContainerIds : public ::testing::TestWithParam<IdCase> {};

TEST_P(ContainerIds, ARequestIsAnsweredOnlyByTheBindingWithExactlyItsId) {
    const auto& c = GetParam();
    MainLoop loop;
    di::Container container(loop);
    // The bindings differ only in id, so up to three can exist for the same contract without
    // clashing.
    if (c.bindDefault) container.Bind<ISerializer>().To<RuntimeSerializer>();
    if (c.bindExtended) container.Bind<ISerializer>().WithId(ExtendedJson).To<ExtendedSerializer>();
    if (c.bindEngine) container.Bind<ISerializer>().WithId(EngineJson).To<EngineSerializer>();
    container.Build();

    // The return type must be spelled out: a deduced one would drop the reference and try to
    // return the abstract ISerializer by value.
    auto ask = [&]() -> ISerializer& {
        return c.request ? container.Resolve<ISerializer>(*c.request) : container.Resolve<ISerializer>();
    };
    if (c.answer == nullptr) {
        // Build has already succeeded at this point, so the error comes from the request alone. An
        // unanswered id does not fall back to the binding without an id.
        EXPECT_THROW(ask(), di::ResolveError);
    } else {
        EXPECT_EQ(ask().Name(), c.answer);
    }
}

// AllAskedWith5 binds all three serializers and requests 5, so "extended" answers;
// AllAskedWithAnUnboundId has the same bindings but requests 7, and the null answer makes the test
// expect ResolveError.
INSTANTIATE_TEST_SUITE_P(
    Table, ContainerIds,
    ::testing::Values(IdCase{"DefaultOnlyAskedWithoutId", true, false, false, std::nullopt, "runtime"},
                      IdCase{"DefaultOnlyAskedWithId", true, false, false, 5, nullptr},
                      IdCase{"IdOnlyAskedWithoutId", false, true, false, std::nullopt, nullptr},
                      IdCase{"IdOnlyAskedWithIt", false, true, false, 5, "extended"},
                      IdCase{"AllAskedWithoutId", true, true, true, std::nullopt, "runtime"},
                      IdCase{"AllAskedWith5", true, true, true, 5, "extended"},
                      IdCase{"AllAskedWith23", true, true, true, 23, "engine"},
                      IdCase{"AllAskedWithAnUnboundId", true, true, true, 7, nullptr},
                      IdCase{"IdZeroIsNotTheDefault", true, false, false, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainerIds, ConstructorArgumentsAndCompileTimeRequestsCarryTheirId) {
    MainLoop loop;
    di::Container container(loop);
    container.Bind<ISerializer>().To<RuntimeSerializer>();
    container.Bind<ISerializer>().WithId(EngineJson).To<EngineSerializer>();
    container.BindSelf<ItemMapper>();
    container.Build();

    EXPECT_EQ(container.Resolve<ItemMapper>().serializer.Name(), "engine");
    using EngineSerializerRequest = di::Id<ISerializer, EngineJson>;
    // Equal addresses show more than equal names: the id given at compile time leads to the very
    // object that the mapper's constructor received.
    EXPECT_EQ(&container.Resolve<EngineSerializerRequest>(), &container.Resolve<ItemMapper>().serializer);
}

// ---- lifetimes

TEST(ContainerLifetimes, OneSingleClassAnswersAllItsContractsAndBindingsWithOneObject) {
    // Declared before the container so that it is destroyed after it; the repository keeps a
    // reference to the journal.
    Journal journal;
    MainLoop loop;
    di::Container container(loop);
    container.BindInstance(journal);
    container.Bind<IWeaponDataAccess, IPreLoaderService>().WithId(Weapon).To<WeaponRepository>();
    container.Bind<WeaponRepository>().To<WeaponRepository>();                    // same class, own type
    container.Bind<IPreLoaderService>().WithId(Currency).To<WeaponRepository>();  // and under another id
    container.Build();

    auto& repository = container.Resolve<WeaponRepository>();
    // The cast moves the address to the matching base subobject. The two bases lie at different
    // offsets, so the raw address of the repository would not do for both contracts.
    EXPECT_EQ(&container.Resolve<IWeaponDataAccess>(Weapon), static_cast<IWeaponDataAccess*>(&repository));
    EXPECT_EQ(&container.Resolve<IPreLoaderService>(Weapon), static_cast<IPreLoaderService*>(&repository));
    EXPECT_EQ(&container.Resolve<IPreLoaderService>(Currency), static_cast<IPreLoaderService*>(&repository));
    // Three bindings cover four contract and id pairs, yet one line is expected, so one
    // constructor call served them all.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"new WeaponRepository"});

    // The preload contract reaches the same object the data-access contract reads.
    container.Resolve<IPreLoaderService>(Weapon).PreLoadData();
    // The calls come in under different ids but raise the same counter: 0 to 1, then 1 to 2.
    container.Resolve<IPreLoaderService>(Currency).PreLoadData();
    EXPECT_EQ(container.Resolve<IWeaponDataAccess>(Weapon).Weapons(), 2);
}

// Four bindings of one class give three objects: one for each cached binding, and one shared by
// the two bindings that keep the default lifetime.
TEST(ContainerLifetimes, ACachedBindingHasItsOwnObjectSharedOnlyByItsContracts) {
    Journal journal;
    MainLoop loop;
    di::Container container(loop);
    container.BindInstance(journal);
    container.Bind<IWeaponDataAccess, IPreLoaderService>().WithId(1).To<WeaponRepository>().AsCached();
    container.Bind<IWeaponDataAccess, IPreLoaderService>().WithId(2).To<WeaponRepository>().AsCached();
    container.Bind<IWeaponDataAccess>().WithId(3).To<WeaponRepository>();  // single: a third object
    container.Bind<IPreLoaderService>().WithId(4).To<WeaponRepository>();  // shares the single one
    container.Build();

    auto* cached1 = &container.Resolve<IWeaponDataAccess>(1);
    auto* cached2 = &container.Resolve<IWeaponDataAccess>(2);
    auto* single = &container.Resolve<IWeaponDataAccess>(3);
    EXPECT_NE(cached1, cached2);
    EXPECT_NE(cached1, single);
    EXPECT_NE(cached2, single);
    // A dynamic_cast to void* gives the address of the complete object, so pointers to unrelated
    // bases can be compared. It needs polymorphic types, which both interfaces are.
    EXPECT_EQ(dynamic_cast<void*>(&container.Resolve<IPreLoaderService>(1)), dynamic_cast<void*>(cached1));
    EXPECT_EQ(dynamic_cast<void*>(&container.Resolve<IPreLoaderService>(2)), dynamic_cast<void*>(cached2));
    EXPECT_EQ(dynamic_cast<void*>(&container.Resolve<IPreLoaderService>(4)), dynamic_cast<void*>(single));
    // Objects for ids 1 and 2 plus the one behind both 3 and 4; a fourth line would mean that 3
    // and 4 no longer share.
    EXPECT_EQ(journal.lines.size(), 3u);
}

TEST(ContainerLifetimes, SingleMeansOnePerContainerSoAChildMakesItsOwn) {
    Journal journal;
    MainLoop loop;
    di::Container app(loop);
    app.BindInstance(journal);
    app.Bind<IScreen>().To<Screen>();
    app.Build();
    // The parent is built first and, being declared earlier, outlives the child that looks things
    // up in it.
    di::Container scene(app);
    // Binds the class itself and not IScreen, so the scene owns a Screen while a request for
    // IScreen still goes to the parent. The Journal its constructor needs also comes from the
    // parent.
    scene.Bind<Screen>().To<Screen>();
    scene.Build();

    EXPECT_NE(static_cast<IScreen*>(&scene.Resolve<Screen>()), &app.Resolve<IScreen>());
    EXPECT_EQ(&scene.Resolve<IScreen>(), &app.Resolve<IScreen>());  // not bound in the scene: the app's
}

// ---- given instances

TEST(ContainerInstances, BorrowedAndSharedInstancesAreHandedOutAsGivenAndTakeNoPartInTheLifeCycle) {
    MainLoop loop;
    Asset borrowed;
    auto shared = std::make_shared<DisposableAsset>();
    // Observes the object without owning a share, so it can report when the last share is gone.
    std::weak_ptr<DisposableAsset> watch = shared;
    DisposableAsset borrowedDisposable;
    {
        // The inner scope destroys the container before the checks below, which are about what its
        // destruction did to the instances.
        di::Container container(loop);
        container.BindInstance(borrowed).WithId(13);
        // Moving gives up the test's own share. A copy would keep the object alive and the expired
        // check after the scope would fail.
        container.BindInstance(std::move(shared));
        // Bound under IDisposable itself, so the container knows the object by the very contract
        // that could dispose of it, and the count must still be 0 at the end.
        container.Bind<di::IDisposable>().FromInstance(borrowedDisposable);
        container.Build();

        EXPECT_EQ(&container.Resolve<Asset>(13), &borrowed);
        EXPECT_EQ(&container.Resolve<DisposableAsset>(), watch.lock().get());
        EXPECT_EQ(&container.Resolve<di::IDisposable>(), &borrowedDisposable);
        EXPECT_THROW(container.Resolve<Asset>(), di::ResolveError);  // bound only under id 13
    }
    EXPECT_EQ(borrowed.value, 7);  // not deleted by the container
    EXPECT_TRUE(watch.expired());  // the container held the last share
    EXPECT_EQ(borrowedDisposable.disposed, 0);
}

TEST(ContainerInstances, AValueBoundUnderAnIdReachesTheConstructorThatAsksForIt) {
    MainLoop loop;
    auto link = std::make_shared<std::string>("https://example.invalid/paid");
    di::Container container(loop);
    // The instance is given as a shared pointer but answers requests for the plain std::string,
    // which is what the Args of PaidVersionLink ask for.
    container.Bind<std::string>().WithId(LinkToPaidVersion).FromInstance(link);
    container.BindSelf<PaidVersionLink>();
    container.Build();
    EXPECT_EQ(container.Resolve<PaidVersionLink>().url, "https://example.invalid/paid");
}

// ---- parent and child

struct IFeed {
    virtual ~IFeed() = default;
    virtual std::string Source() const = 0;
};
struct AppFeed final : IFeed {
    std::string Source() const override { return "app"; }
};
struct SceneFeed final : IFeed {
    std::string Source() const override { return "scene"; }
};
// Exposes the feed it was built with, which reveals whose bindings supplied its constructor
// argument.
struct FeedReader {
    explicit FeedReader(IFeed& feed) : feed(feed) {}
    IFeed& feed;
};

}  // namespace
}  // namespace platform::di::testing

template <>
struct platform::di::Inject<platform::di::testing::FeedReader> {
    using Args = di::Args<platform::di::testing::IFeed>;
};

namespace platform::di::testing {
namespace {

TEST(ContainerHierarchy, AChildSeesItsParentHidesItWithItsOwnBindingsAndTheParentNeverSeesTheChild) {
    MainLoop loop;
    di::Container app(loop);
    app.Bind<IFeed>().To<AppFeed>();
    // Lazy leaves the reader unmade by Build, so the first request, which comes from the scene
    // below, is what creates it.
    app.Bind<FeedReader>().To<FeedReader>().Lazy();
    app.Build();
    di::Container scene(app);
    scene.Bind<IFeed>().To<SceneFeed>();
    scene.Bind<ISerializer>().To<RuntimeSerializer>();
    scene.Build();

    EXPECT_EQ(scene.Resolve<IFeed>().Source(), "scene");
    EXPECT_EQ(app.Resolve<IFeed>().Source(), "app");
    // Lookup goes from child to parent and not back: the serializer is bound in the scene alone.
    EXPECT_THROW(app.Resolve<ISerializer>(), di::ResolveError);
    // The reader is the app's: made from the app's bindings even though the scene asked first.
    EXPECT_EQ(scene.Resolve<FeedReader>().feed.Source(), "app");
    // Both requests end at the app's single binding, so asking through the scene does not make a
    // second reader.
    EXPECT_EQ(&scene.Resolve<FeedReader>(), &app.Resolve<FeedReader>());
}

}  // namespace
}  // namespace platform::di::testing
