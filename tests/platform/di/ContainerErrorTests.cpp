/*
 * Pins how the container fails: which error is raised, what it says and what state is left after a
 * missing binding, a throwing constructor or start step, a cycle or a misplaced call. The classes
 * under test log to a shared Journal and are described to the container by Inject specialisations.
 * A fixture test binds, calls Build and reads the journal to see how far creation got. Eager
 * bindings fail inside Build, lazy ones at the first Resolve that needs them. Misuse of the
 * interface is covered by a table whose rows each get a fresh container.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Journal.h"
#include "platform/di/Container.h"

namespace di = platform::di;
using platform::loop::MainLoop;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace platform::di::testing {
namespace {

struct IFoo {
    virtual ~IFoo() = default;
    virtual int Value() const = 0;
};
struct Foo final : IFoo {
    int Value() const override { return 1; }
};
struct Foo2 final : IFoo {
    int Value() const override { return 2; }
};

struct First final : Tracked {
    explicit First(Journal& j) : Tracked(j, "First") {}
};
// The constructor only shows an IFoo; that it must be the one bound with id 22 is said in the
// Inject specialisation below.
struct Bar final : Tracked {
    Bar(Journal& j, IFoo&) : Tracked(j, "Bar") {}
};
struct NeedsBar final : Tracked {
    NeedsBar(Journal& j, Bar&) : Tracked(j, "NeedsBar") {}
};
struct AfterBar final : Tracked {
    explicit AfterBar(Journal& j) : Tracked(j, "AfterBar") {}
};
// The Tracked base is complete when the body throws, so C++ still runs the base destructor. That
// is why the journal shows "delete Exploding" after "new Exploding".
struct Exploding final : Tracked {
    explicit Exploding(Journal& j) : Tracked(j, "Exploding") {
        throw std::runtime_error("constructor failed");
    }
};
// Fails one step later than Exploding: construction succeeds and Initialize throws.
struct FailingStart final : di::IInitializable {
    void Initialize() override { throw std::runtime_error("start failed"); }
};

// Each of the two takes the other by reference, so one must be declared before it is defined.
struct CycleB;
struct CycleA {
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    explicit CycleB(CycleA&) {}
};
struct ISelf {
    virtual ~ISelf() = default;
};
// Asks for the interface it is itself bound to, which makes the shortest cycle: one class.
struct Self final : ISelf {
    explicit Self(ISelf&) {}
};

}  // namespace
}  // namespace platform::di::testing

// The specialisations stand outside the test namespaces because a template is specialised in a
// namespace that encloses it. Args lists the constructor's parameters in order and must change
// together with the constructor.
template <>
struct platform::di::Inject<platform::di::testing::First> {
    using Args = di::Args<platform::di::testing::Journal>;
};
// The journal is asked for by its default binding and IFoo by id 22. Tests bind IFoo without an id
// or with 21 to show that neither answers.
template <>
struct platform::di::Inject<platform::di::testing::Bar> {
    using Args = di::Args<platform::di::testing::Journal, di::Id<platform::di::testing::IFoo, 22>>;
};
template <>
struct platform::di::Inject<platform::di::testing::NeedsBar> {
    using Args = di::Args<platform::di::testing::Journal, platform::di::testing::Bar>;
};
template <>
struct platform::di::Inject<platform::di::testing::AfterBar> {
    using Args = di::Args<platform::di::testing::Journal>;
};
template <>
struct platform::di::Inject<platform::di::testing::Exploding> {
    using Args = di::Args<platform::di::testing::Journal>;
};
template <>
struct platform::di::Inject<platform::di::testing::CycleA> {
    using Args = di::Args<platform::di::testing::CycleB>;
};
template <>
struct platform::di::Inject<platform::di::testing::CycleB> {
    using Args = di::Args<platform::di::testing::CycleA>;
};
template <>
struct platform::di::Inject<platform::di::testing::Self> {
    using Args = di::Args<platform::di::testing::ISelf>;
};

namespace platform::di::testing {
namespace {

// Expected messages are built from the same TypeName the container reports with, so they do not
// depend on how a compiler spells a type in an unnamed namespace.
const std::string kFoo(platform::di::detail::TypeName<IFoo>());
const std::string kBar(platform::di::detail::TypeName<Bar>());
const std::string kNeedsBar(platform::di::detail::TypeName<NeedsBar>());

class ContainerErrors : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so app goes first. Its objects write to the journal
    // while they end, and app was built on loop, so both must outlive it.
    Journal journal;
    MainLoop loop;
    di::Container app{loop};
    // The journal is bound for every fixture test, because the tracked classes ask for it in their
    // constructors.
    void SetUp() override { app.BindInstance(journal); }
};

TEST_F(ContainerErrors, AMissingBindingOfAnEagerObjectStopsTheBuildNamingContractIdAndRequester) {
    app.BindSelf<First>();
    app.Bind<IFoo>().To<Foo>();  // the default binding does not answer a request for id 22
    app.BindSelf<Bar>();
    app.BindSelf<AfterBar>();
    try {
        app.Build();
        FAIL() << "Build succeeded without a binding for IFoo id 22";
    } catch (const di::ResolveError& e) {
        // Bar was being built for Build itself and not for another object, so no chain follows the
        // requester. The lazy test below shows the form with a chain.
        EXPECT_EQ(std::string(e.what()), "No binding for " + kFoo + " (id 22) while building " + kBar);
        EXPECT_EQ(e.Contract(), kFoo);
        EXPECT_EQ(e.Id(), 22);
        EXPECT_EQ(e.Requester(), kBar);
    }
    // Eager objects are made in binding order: First exists, Bar fails on its argument before its
    // constructor runs, and AfterBar is not reached. No "init First" appears, as start steps wait
    // until all eager objects are made.
    EXPECT_THAT(journal.lines, ElementsAre("new First"));  // stopped at Bar: no later object, no start step
    EXPECT_FALSE(app.IsBuilt());
    // First does exist, but a container whose build failed hands out nothing.
    EXPECT_THROW(app.Resolve<First>(), di::ContainerError);

    app.Dispose();  // what was made is still ended
    // First gets both end steps although it was never initialised, so the end steps of a bound
    // class must cope with an Initialize that did not run.
    EXPECT_THAT(journal.lines, ElementsAre("new First", "dispose First", "late First", "delete First"));
}

TEST_F(ContainerErrors, AMissingBindingOfALazyObjectIsRaisedWhenItIsFirstAskedForWithTheChain) {
    app.Bind<IFoo>().WithId(21).To<Foo>();  // another id does not answer either
    app.BindSelf<Bar>().Lazy();
    app.BindSelf<NeedsBar>().Lazy();
    // Build passes although id 22 has no binding, because lazy bindings are not followed until
    // someone asks for them.
    app.Build();

    try {
        app.Resolve<NeedsBar>();
        FAIL() << "resolved NeedsBar without a binding for IFoo id 22";
    } catch (const di::ResolveError& e) {
        // The chain runs from the class that was asked for to the one that lacked its argument:
        // NeedsBar wanted Bar, and Bar wanted IFoo. The requester is the last link.
        EXPECT_EQ(std::string(e.what()), "No binding for " + kFoo + " (id 22) while building " + kBar + " (" +
                                             kNeedsBar + " -> " + kBar + ")");
        EXPECT_EQ(e.Requester(), kBar);
    }
    // Arguments are found before a constructor is called, so neither Bar nor NeedsBar wrote a
    // "new" line.
    EXPECT_TRUE(journal.lines.empty());
    // A direct request has no requester and no id, so the message ends after the contract. The
    // binding with id 21 does not answer it.
    EXPECT_THAT([&] { app.Resolve<IFoo>(); },
                ::testing::ThrowsMessage<di::ResolveError>(::testing::StrEq("No binding for " + kFoo)));
}

TEST_F(ContainerErrors, AnExceptionFromAnEagerConstructorReachesTheCallerOfBuildUnchanged) {
    app.BindSelf<First>();
    app.BindSelf<Exploding>();
    app.BindSelf<AfterBar>();
    // The original type and the exact text must come through; a wrapper or an added prefix would
    // fail this match.
    EXPECT_THAT([&] { app.Build(); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq("constructor failed")));
    // AfterBar is not made once Exploding has thrown. First has no "delete" line yet: it stays
    // alive until the container is disposed.
    EXPECT_THAT(journal.lines, ElementsAre("new First", "new Exploding", "delete Exploding"));
    // A failed Build cannot be tried again; the caller needs a new container.
    EXPECT_THROW(app.Build(), di::ContainerError);
}

// Unlike a failing tick or Dispose, which is only reported, a failing Initialize reaches the
// caller and leaves the container unbuilt.
TEST_F(ContainerErrors, AnExceptionFromAStartStepFailsTheBuild) {
    app.BindSelf<FailingStart>();
    EXPECT_THROW(app.Build(), std::runtime_error);
    EXPECT_FALSE(app.IsBuilt());
}

// The bindings are lazy so that Build passes and each cycle is met by a Resolve, where its chain
// can be checked.
TEST_F(ContainerErrors, ACircularDependencyIsNamedNotOverflowed) {
    app.BindSelf<CycleA>().Lazy();
    app.BindSelf<CycleB>().Lazy();
    app.Bind<ISelf>().To<Self>().Lazy();
    app.Build();

    const std::string a(platform::di::detail::TypeName<CycleA>());
    const std::string b(platform::di::detail::TypeName<CycleB>());
    try {
        app.Resolve<CycleA>();
        FAIL() << "a cycle resolved";
    } catch (const di::CircularDependencyError& e) {
        // The chain ends with the class that closes the loop, so its first name appears twice:
        // CycleA, CycleB, CycleA.
        EXPECT_THAT(e.Chain(), ElementsAre(a, b, a));
        EXPECT_EQ(std::string(e.what()), "Circular dependency: " + a + " -> " + b + " -> " + a);
    }
    const std::string self(platform::di::detail::TypeName<Self>());
    try {
        app.Resolve<ISelf>();
        FAIL() << "a cycle resolved";
    } catch (const di::CircularDependencyError& e) {
        // ISelf was asked for, but the chain names the class being built, hence Self twice and no
        // interface.
        EXPECT_THAT(e.Chain(), ElementsAre(self, self));
    }
    // Nothing was left half built: asking again finds the same cycle, not a broken state.
    EXPECT_THROW(app.Resolve<CycleB>(), di::CircularDependencyError);
}

// The same two classes without Lazy: the cycle is found while Build creates them.
TEST_F(ContainerErrors, AnEagerCycleStopsTheBuild) {
    app.BindSelf<CycleA>();
    app.BindSelf<CycleB>();
    EXPECT_THROW(app.Build(), di::CircularDependencyError);
}

// One row of wrong use. The action runs as a whole, so the row does not say which of its calls
// throws, only that one does and with what text.
struct MisuseCase {
    const char* name;
    std::function<void(di::Container& app)> act;
    const char* message;  // a part of the error's text
    // GoogleTest finds this by argument lookup and prints the row's name; otherwise it would print
    // the bytes of the struct.
    friend void PrintTo(const MisuseCase& c, std::ostream* os) { *os << c.name; }
};

class ContainerMisuse : public ::testing::TestWithParam<MisuseCase> {};

TEST_P(ContainerMisuse, RaisesAContainerErrorThatSaysWhatWentWrong) {
    MainLoop loop;
    di::Container app(loop);
    // what() is compared by substring, so a row need not spell out full type names, which vary
    // with the compiler.
    EXPECT_THAT([&] { GetParam().act(app); }, ::testing::Throws<di::ContainerError>(::testing::Property(
                                                  &di::ContainerError::what, HasSubstr(GetParam().message))));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContainerMisuse,
    ::testing::Values(MisuseCase{"TwoBindingsForOneContractAndId",
                                 [](di::Container& c) {
                                     // The id is part of the key: the same contract with two ids
                                     // is fine, but twice with id 5 leaves no way to choose
                                     // between Foo and Foo2.
                                     c.Bind<IFoo>().WithId(5).To<Foo>();
                                     c.Bind<IFoo>().WithId(5).To<Foo2>();
                                     c.Build();
                                 },
                                 "IFoo (id 5): bound to "},
                      MisuseCase{"NoSource",
                                 [](di::Container& c) {
                                     // The contract is named, but neither To nor FromInstance says
                                     // where its object comes from.
                                     c.Bind<IFoo>();
                                     c.Build();
                                 },
                                 "has no source"},
                      MisuseCase{"TwoSources", [](di::Container& c) { c.Bind<IFoo>().To<Foo>().To<Foo2>(); },
                                 "second source"},
                      MisuseCase{"TwoIds", [](di::Container& c) { c.Bind<IFoo>().WithId(1).WithId(2); },
                                 "second id"},
                      MisuseCase{"LifetimeOnAnInstance",
                                 [](di::Container& c) {
                                     // Static, because the container is destroyed after this
                                     // lambda returns and the bound object must still exist then.
                                     static Foo foo;
                                     // A lifetime says how often to create an object, which has no
                                     // meaning for one that already exists.
                                     c.Bind<IFoo>().FromInstance(foo).AsCached();
                                 },
                                 "is an instance"},
                      MisuseCase{"BindAfterBuild",
                                 [](di::Container& c) {
                                     c.Build();
                                     c.Bind<IFoo>().To<Foo>();
                                 },
                                 "after the container was built"},
                      MisuseCase{"BuildTwice",
                                 [](di::Container& c) {
                                     // The first Build succeeds even with nothing bound, so the
                                     // error comes from the second.
                                     c.Build();
                                     c.Build();
                                 },
                                 "Build called twice"},
                      MisuseCase{"ResolveBeforeBuild",
                                 [](di::Container& c) {
                                     c.Bind<IFoo>().To<Foo>();
                                     c.Resolve<IFoo>();
                                 },
                                 "before the container is built"},
                      MisuseCase{"ResolveAfterDispose",
                                 [](di::Container& c) {
                                     c.Bind<IFoo>().To<Foo>();
                                     c.Build();
                                     // Disposal is final: the binding is still correct, but
                                     // Resolve must not create objects that nobody would end.
                                     c.Dispose();
                                     c.Resolve<IFoo>();
                                 },
                                 "on a disposed container"},
                      MisuseCase{"ChildBuiltBeforeItsParent",
                                 [](di::Container& c) {
                                     // The child is declared after its parent and leaves scope
                                     // first, also when the error unwinds this lambda.
                                     di::Container child(c);
                                     child.Build();
                                 },
                                 "before its parent is built"},
                      MisuseCase{"ChildOfADisposedParent",
                                 [](di::Container& c) {
                                     c.Dispose();
                                     di::Container child(c);
                                 },
                                 "disposed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::di::testing
