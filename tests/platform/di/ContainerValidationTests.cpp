// Validate: the checks of Build without creating anything, and InjectInto as a check only.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Journal.h"
#include "platform/di/Container.h"

namespace di = platform::di;
using platform::loop::MainLoop;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace platform::di::testing {
namespace {

using platform::di::testing::Journal;
using platform::di::testing::Tracked;

// No test binds this type, so whatever depends on it cannot be made.
struct Missing {};
// A binding with nothing wrong in it, installed ahead of the fault in the missing and circular
// cases. It gives a container something it could construct before the fault is met, so an empty
// journal after Validate means something.
struct Early final : Tracked {
    explicit Early(Journal& j) : Tracked(j, "Early") {}
};
struct NeedsMissing final : Tracked {
    NeedsMissing(Journal& j, Missing&) : Tracked(j, "NeedsMissing") {}
};
// Two steps away from what is missing.
struct Outer final : Tracked {
    Outer(Journal& j, NeedsMissing&) : Tracked(j, "Outer") {}
};
// CycleA's constructor names CycleB before it is defined; a declaration is enough for a reference
// parameter.
struct CycleB;
struct CycleA {
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    explicit CycleB(CycleA&) {}
};
struct Service final : Tracked {
    explicit Service(Journal& j) : Tracked(j, "Service") {}
};
struct AppService {};

// A scene component as the container sees it.
struct View {
    // The fields start as null so that a check that writes nothing can be told from a real
    // injection. Only service and app appear in the Inject specialisation; outer is not injected.
    Service* service = nullptr;
    AppService* app = nullptr;
    Outer* outer = nullptr;
    int configured = 0;
    // Counts calls, which separates not called, called once and called again.
    void Configure(AppService&) { ++configured; }
};
struct ViewOfOuter {
    Outer* outer = nullptr;
};

}  // namespace
}  // namespace platform::di::testing

namespace t = platform::di::testing;
template <>
struct platform::di::Inject<t::Early> {
    using Args = di::Args<platform::di::testing::Journal>;
};
template <>
struct platform::di::Inject<t::NeedsMissing> {
    using Args = di::Args<platform::di::testing::Journal, t::Missing>;
};
template <>
struct platform::di::Inject<t::Outer> {
    using Args = di::Args<platform::di::testing::Journal, t::NeedsMissing>;
};
template <>
struct platform::di::Inject<t::CycleA> {
    using Args = di::Args<t::CycleB>;
};
template <>
struct platform::di::Inject<t::CycleB> {
    using Args = di::Args<t::CycleA>;
};
template <>
struct platform::di::Inject<t::Service> {
    using Args = di::Args<platform::di::testing::Journal>;
};
// AppService is requested in two ways: the field asks under id 7, Configure asks without an id.
// The app container therefore needs both bindings.
template <>
struct platform::di::Inject<t::View> {
    using Fields = di::Fields<di::Field<&t::View::service>, di::Field<&t::View::app, 7>>;
    using ConfigureArgs = di::Args<t::AppService>;
};
template <>
struct platform::di::Inject<t::ViewOfOuter> {
    using Fields = di::Fields<di::Field<&t::ViewOfOuter::outer>>;
};

namespace platform::di::testing {
namespace {

// The fault is a function and not a prepared container, because it is installed twice, into two
// separate containers.
struct BindingFault {
    const char* name;
    std::function<void(di::Container&)> install;
};

class ContainerValidate : public ::testing::TestWithParam<BindingFault> {
protected:
    MainLoop loop;
    Journal journal;
};

// Turns a ContainerError into its text so that two failures can be compared word for word. Any
// other exception type passes through and fails the test.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const di::ContainerError& e) {
        return e.what();
    }
    return "";
}

// Runs the same fault through Build in one container and through Validate in another. The expected
// message is taken from Build, so rewording an error needs no change here as long as both paths
// agree.
TEST_P(ContainerValidate, FindsWhatBuildWouldRaiseWithoutMakingAnything) {
    di::Container built(loop);
    built.BindInstance(journal);
    GetParam().install(built);
    const std::string fromBuild = ErrorOf([&] { built.Build(); });
    // Stops here if Build raised nothing, since there would then be no error to compare with.
    ASSERT_FALSE(fromBuild.empty());
    // Build may have made some objects before it failed. Their lines have to go, so that what is
    // found later can only come from Validate.
    journal.lines.clear();

    di::Container validated(loop);
    validated.BindInstance(journal);
    GetParam().install(validated);
    EXPECT_EQ(ErrorOf([&] { validated.Validate(); }), fromBuild) << "the same error, the same words";
    EXPECT_THAT(journal.lines, IsEmpty()) << "no constructor ran";
    EXPECT_FALSE(validated.IsValidated());
    EXPECT_THROW(validated.Build(), di::ContainerError) << "a failed validation fails the container";
}

// MissingTwoStepsAway runs from Outer to NeedsMissing to Missing. NeedsMissing is lazy there, yet
// it is still checked because Outer, which is not lazy, asks for it. Duplicate binds one contract
// twice without an id; the different lifetime does not make the second binding distinct.
INSTANTIATE_TEST_SUITE_P(Cases, ContainerValidate,
                         ::testing::Values(BindingFault{"Missing",
                                                        [](di::Container& c) {
                                                            c.BindSelf<Early>();
                                                            c.BindSelf<NeedsMissing>();
                                                        }},
                                           BindingFault{"MissingTwoStepsAway",
                                                        [](di::Container& c) {
                                                            c.BindSelf<Early>();
                                                            c.BindSelf<Outer>();
                                                            c.BindSelf<NeedsMissing>().Lazy();
                                                        }},
                                           BindingFault{"Circular",
                                                        [](di::Container& c) {
                                                            c.BindSelf<Early>();
                                                            c.BindSelf<CycleA>();
                                                            c.BindSelf<CycleB>();
                                                        }},
                                           BindingFault{"Duplicate",
                                                        [](di::Container& c) {
                                                            c.BindSelf<Early>();
                                                            c.BindSelf<Early>().AsCached();
                                                        }},
                                           BindingFault{"NoSource",
                                                        [](di::Container& c) { c.Bind<Early>(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pairs a finished parent with a child that is neither validated nor built, so each test adds its
// own scene bindings before choosing Validate or Build.
class ContainerValidated : public ::testing::Test {
protected:
    ContainerValidated() : app(loop), scene(app) {
        app.Bind<AppService>().WithId(7).To<AppService>();
        app.BindSelf<AppService>();
        app.Build();
        scene.BindInstance(journal);
    }
    // Members are initialised in this order, whatever the constructor's list says: app needs the
    // loop and scene needs app. The journal comes before both containers and so outlives them.
    MainLoop loop;
    Journal journal;
    di::Container app;
    di::Container scene;
};

TEST_F(ContainerValidated, ALazyBindingNothingAsksForIsNotChecked) {
    // NeedsMissing could not be made, but it is lazy and nothing requests it, so neither Validate
    // nor Build reaches the gap.
    scene.BindSelf<NeedsMissing>().Lazy();
    EXPECT_NO_THROW(scene.Validate());
    EXPECT_NO_THROW(scene.Build()) << "as Build leaves it alone";
}

TEST_F(ContainerValidated, InjectIntoChecksAndLeavesTheObjectUntouched) {
    scene.BindSelf<Service>();
    // Both broken bindings are lazy so that Validate passes; the gap must show only when an
    // injection asks for Outer.
    scene.BindSelf<Outer>().Lazy();
    scene.BindSelf<NeedsMissing>().Lazy();
    scene.Validate();

    View view;
    // After Validate and before Build, InjectInto looks up the answers without creating or
    // assigning them, so the view keeps its initial values.
    scene.InjectInto(view);
    EXPECT_EQ(view.service, nullptr);
    EXPECT_EQ(view.app, nullptr);
    EXPECT_EQ(view.configured, 0);

    ViewOfOuter needsMore;
    // A try block replaces EXPECT_THROW because the caught error is examined as well.
    try {
        scene.InjectInto(needsMore);
        FAIL() << "what answering the request would create needs a missing binding";
    } catch (const di::ResolveError& e) {
        // The error names the type at the end of the chain, not the one requested: the field asks
        // for Outer, which needs NeedsMissing, which needs Missing.
        EXPECT_EQ(e.Contract(), di::detail::TypeName<Missing>());
    }
    EXPECT_THAT(journal.lines, IsEmpty());

    // Two injections were tried but one record is expected, since the failed one leaves none.
    // ASSERT protects the access to element 0 that follows.
    ASSERT_EQ(scene.ValidatedInjections().size(), 1u);
    const auto& record = scene.ValidatedInjections()[0];
    EXPECT_EQ(record.object, &view);
    // View makes three requests, one for Service and two for AppService. The app answers the last
    // two, so Service stands alone in the list.
    EXPECT_THAT(record.ownAnswers, ElementsAre(std::string(di::detail::TypeName<Service>())))
        << "what the parent answers is not the scene's";
}

TEST_F(ContainerValidated, BuildAfterValidateMakesEverythingAndBindingsAreFrozen) {
    scene.BindSelf<Service>();
    scene.Validate();
    // Validate has already closed the set of bindings, so a later one is refused. Early is
    // accordingly absent from the journal after Build.
    EXPECT_THROW(scene.BindSelf<Early>(), di::BindingError);
    EXPECT_THAT(journal.lines, IsEmpty());
    scene.Build();
    EXPECT_THAT(journal.lines, ElementsAre("new Service", "init Service"));
    View view;
    // The same call as in the check-only test now assigns the fields and runs Configure, because
    // the container has been built; it also leaves no validation record behind.
    scene.InjectInto(view);
    EXPECT_EQ(view.service, &scene.Resolve<Service>());
    EXPECT_EQ(view.app, &app.Resolve<AppService>(7));
    EXPECT_EQ(view.configured, 1);
    EXPECT_THAT(scene.ValidatedInjections(), IsEmpty());
}

}  // namespace
}  // namespace platform::di::testing
