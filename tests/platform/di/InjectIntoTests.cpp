/*
 * Checks injection into objects the container did not create, through member pointers and through
 * a Configure method. An Inject specialisation for each component lists the fields and the
 * Configure arguments, with ids where needed, and InjectInto answers them from the container or
 * its parent. The fixture builds an app container with the shared services, and a scene container
 * below it adds the view model. The same component is then injected once with all bindings present
 * and once with one missing, where it must stay unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/di/Container.h"

namespace di = platform::di;
using platform::loop::MainLoop;

namespace platform::di::testing {
namespace {

enum Refs { FadeInId = 27, FadeOutId = 28, AudioId = 10 };

struct IAudioService {
    virtual ~IAudioService() = default;
    virtual std::string Name() const = 0;
};
struct AudioService final : IAudioService {
    std::string Name() const override { return "audio"; }
};
// Two implementations with different names let a test notice if the fade-in and fade-out arguments
// were swapped.
struct ITransition {
    virtual ~ITransition() = default;
    virtual std::string Name() const = 0;
};
struct Fade final : ITransition {
    std::string Name() const override { return "fade"; }
};
struct Slide final : ITransition {
    std::string Name() const override { return "slide"; }
};
struct IDebugService {
    virtual ~IDebugService() = default;
};
struct DebugService final : IDebugService {};
struct ViewModel {
    int visible = 0;
};

// A scene component: services through Configure and through injected private fields.
class RewardView {
public:
    // Both transitions have the same type, so the compiler cannot catch a mix-up; their order has
    // to match the order of ids in ConfigureArgs. The view stores pointers and owns none of the
    // objects.
    void Configure(ViewModel& model, ITransition& fadeIn, ITransition& fadeOut) {
        ++configured;
        _model = &model;
        _fadeIn = &fadeIn;
        _fadeOut = &fadeOut;
    }
    int configured = 0;
    ViewModel* Model() const { return _model; }
    ITransition* In() const { return _fadeIn; }
    ITransition* Out() const { return _fadeOut; }
    IDebugService* Debug() const { return _debugService; }
    IAudioService* Audio() const { return _audioService; }

private:
    // The specialisation names the private members _debugService and _audioService in its member
    // pointers, which needs this access.
    friend struct platform::di::Inject<RewardView>;
    ViewModel* _model = nullptr;
    ITransition* _fadeIn = nullptr;
    ITransition* _fadeOut = nullptr;
    IDebugService* _debugService = nullptr;
    IAudioService* _audioService = nullptr;
};

// Fields only, as the player controller takes its services.
struct Controller {
    IAudioService* audio = nullptr;
    // Points to const, which covers a field whose pointee is more const than the bound contract.
    const IDebugService* debug = nullptr;
};

// Configure only.
struct Label {
    // Copies the name at once, so the label keeps no link to the service.
    void Configure(IAudioService& audio) { name = audio.Name(); }
    std::string name;
};

}  // namespace
}  // namespace platform::di::testing

// The three entries follow the parameters of Configure. Only the ids 27 and 28 tell the two
// ITransition requests apart.
template <>
struct platform::di::Inject<platform::di::testing::RewardView> {
    using ConfigureArgs =
        di::Args<platform::di::testing::ViewModel,
                 di::Id<platform::di::testing::ITransition, platform::di::testing::FadeInId>,
                 di::Id<platform::di::testing::ITransition, platform::di::testing::FadeOutId>>;
    using Fields = di::Fields<
        di::Field<&platform::di::testing::RewardView::_debugService>,
        di::Field<&platform::di::testing::RewardView::_audioService, platform::di::testing::AudioId>>;
};
// Has no ConfigureArgs: a component may declare fields alone, just as Label below declares only
// Configure.
template <>
struct platform::di::Inject<platform::di::testing::Controller> {
    using Fields =
        di::Fields<di::Field<&platform::di::testing::Controller::audio, platform::di::testing::AudioId>,
                   di::Field<&platform::di::testing::Controller::debug>>;
};
template <>
struct platform::di::Inject<platform::di::testing::Label> {
    using ConfigureArgs =
        di::Args<di::Id<platform::di::testing::IAudioService, platform::di::testing::AudioId>>;
};

namespace platform::di::testing {
namespace {

// Placed after the specialisations because evaluating the trait earlier could instantiate the
// primary template first. Either form of declaration, fields or Configure, is enough to count as
// injectable.
static_assert(di::IsInjectable<RewardView> && di::IsInjectable<Controller> && di::IsInjectable<Label>);
// ViewModel has no specialisation, so it cannot be an injection target, although a container can
// still create it.
static_assert(!di::IsInjectable<ViewModel>);

class ContainerInjectInto : public ::testing::Test {
protected:
    MainLoop loop;
    di::Container app{loop};
    // Leaves ViewModel unbound on purpose of the tests: the scene supplies it in one, and its
    // absence is the failure in the other.
    void SetUp() override {
        app.Bind<IDebugService>().To<DebugService>();
        app.Bind<IAudioService>().WithId(AudioId).To<AudioService>();
        app.Bind<ITransition>().WithId(FadeInId).To<Fade>();
        app.Bind<ITransition>().WithId(FadeOutId).To<Slide>();
        app.Build();
    }
};

TEST_F(ContainerInjectInto, SetsTheFieldsAndCallsConfigureOnceWithTheBindingsOfEachId) {
    di::Container scene(app);
    scene.BindSelf<ViewModel>().AsCached();
    scene.Build();

    RewardView view;
    // Answers come from both levels: the view model from the scene, the transitions and services
    // from the app, as the address checks below confirm.
    scene.InjectInto(view);
    EXPECT_EQ(view.configured, 1);
    EXPECT_EQ(view.Model(), &scene.Resolve<ViewModel>());
    EXPECT_EQ(view.In()->Name(), "fade");
    EXPECT_EQ(view.Out()->Name(), "slide");
    EXPECT_EQ(view.Debug(), &app.Resolve<IDebugService>());
    EXPECT_EQ(view.Audio(), &app.Resolve<IAudioService>(AudioId));

    Controller controller;
    Label label;
    scene.InjectInto(controller);
    scene.InjectInto(label);
    EXPECT_EQ(controller.audio, &app.Resolve<IAudioService>(AudioId));
    EXPECT_EQ(controller.debug, &app.Resolve<IDebugService>());
    EXPECT_EQ(label.name, "audio");
}

TEST_F(ContainerInjectInto, AMissingBindingTouchesNothingAndNamesTheComponent) {
    RewardView view;  // the app has no ViewModel: only the scene binds it
    // Asks the app directly, so no scene can fill the gap. The matcher checks both the exception
    // type and the whole message, built from TypeName so that it does not depend on how a compiler
    // spells the types.
    EXPECT_THAT([&] { app.InjectInto(view); },
                ::testing::ThrowsMessage<di::ResolveError>(::testing::StrEq(
                    "No binding for " + std::string(di::detail::TypeName<ViewModel>()) +
                    " while injecting into " + std::string(di::detail::TypeName<RewardView>()))));
    // Every answer has to be found before the first write. Otherwise a failure on ViewModel could
    // leave a view with its services set but Configure never called.
    EXPECT_EQ(view.configured, 0);
    EXPECT_EQ(view.Debug(), nullptr);  // resolved before the failure, yet not set
    EXPECT_EQ(view.Audio(), nullptr);
}

}  // namespace
}  // namespace platform::di::testing
