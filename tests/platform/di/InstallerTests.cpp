// A small application wired the way the real one is: installers of one line per binding, ids for
// alternates, a start step, a ticked input handler, and a scene installer whose screens end with
// their scene. The classes are made up and minimal; what is checked is the wiring.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/Container.h"

namespace di = platform::di;
using platform::loop::MainLoop;
using ::testing::ElementsAre;

namespace platform::di::testing {
namespace {

namespace Refs {
// Unscoped enumerators inside their own namespace: Refs::Audio and the class Audio can coexist,
// and each value still converts to int, both as a WithId argument and as the template argument of
// di::Id. The numbers must stay distinct within one contract, since IPreLoader alone is bound
// under five of them.
enum : int { Audio = 10, LocalStore = 8, RemoteStore = 511, Profile = 4, Score = 24, Loading = 1 };
enum : int { Pretty = 5, Compact = 23, FallbackLogin = 510, StoreLink = 57 };
}  // namespace Refs

// The one observable result of the wiring. ConsoleLog appends here through the reference the
// container hands it, while the tests read the same object directly from the fixture.
struct Journal {
    std::vector<std::string> lines;
};

// ---- contracts
struct ILog {
    virtual ~ILog() = default;
    virtual void Write(const std::string& line) = 0;
};
struct IEventBus {
    virtual ~IEventBus() = default;
    virtual int Listeners() const = 0;
};
struct ISerializer {
    virtual ~ISerializer() = default;
    virtual std::string Style() const = 0;
};
struct IWindowService {
    virtual ~IWindowService() = default;
    virtual int Windows() const = 0;
};
// Frames is what the test reads. The counting itself arrives through di::ITickable, which this
// contract doesn't mention.
struct IInputHandler {
    virtual ~IInputHandler() = default;
    virtual int Frames() const = 0;
};
// Shared by five classes, so a request for it always carries an id; InstallBindings makes no
// binding of it without one.
struct IPreLoader {
    virtual ~IPreLoader() = default;
    virtual void PreLoad() = 0;
};
struct IAudio {
    virtual ~IAudio() = default;
    virtual void Play(const std::string& clip) = 0;
};
struct IStore {
    virtual ~IStore() = default;
    virtual std::string Read(const std::string& key) = 0;
};
struct IProfileAccess {
    virtual ~IProfileAccess() = default;
    virtual std::string Name() const = 0;
};
struct IScoreAccess {
    virtual ~IScoreAccess() = default;
    virtual int Best() const = 0;
};
struct ILogin {
    virtual ~ILogin() = default;
    virtual std::string Method() const = 0;
};
struct ISession {
    virtual ~ISession() = default;
    virtual bool Open() const = 0;
};
struct IShowView {
    virtual ~IShowView() = default;
    virtual void Show() = 0;
};
struct IHideView {
    virtual ~IHideView() = default;
    virtual void Hide() = 0;
};
struct IProgress {
    virtual ~IProgress() = default;
    virtual void Report(float progress) = 0;
};
struct IShowLoading {
    virtual ~IShowLoading() = default;
    virtual void Run() = 0;
};
struct IHideLoading {
    virtual ~IHideLoading() = default;
    virtual void Run() = 0;
};
struct ISceneLoader {
    virtual ~ISceneLoader() = default;
    virtual void Load(const std::string& scene) = 0;
};
struct IPreLoadAll {
    virtual ~IPreLoadAll() = default;
    virtual void PreLoadAll() = 0;
};
struct IStartUp {
    virtual ~IStartUp() = default;
    virtual bool Started() const = 0;
};

// ---- application-wide classes
struct Settings {
    float volume = 0.5f;
};
// Every class that logs does so through ILog, so the journal holds one common order across all of
// them. The order checks in the tests depend on that.
struct ConsoleLog final : ILog {
    explicit ConsoleLog(Journal& j) : journal(j) {}
    void Write(const std::string& line) override { journal.lines.push_back(line); }
    // Borrowed, so the Journal has to outlive the container that makes this object.
    Journal& journal;
};
struct EventBus final : IEventBus {
    int Listeners() const override { return 0; }
};
struct PlainSerializer final : ISerializer {
    std::string Style() const override { return "plain"; }
};
struct PrettySerializer final : ISerializer {
    std::string Style() const override { return "pretty"; }
};
struct CompactSerializer final : ISerializer {
    std::string Style() const override { return "compact"; }
};
struct WindowService final : IWindowService {
    explicit WindowService(IEventBus&) {}
    int Windows() const override { return 0; }
};
// Bound only as IInputHandler, yet the menu test expects its frames to be counted. The container
// therefore has to find di::ITickable on the concrete class without it being listed in the
// binding.
struct InputHandler final : IInputHandler, di::ITickable {
    explicit InputHandler(IEventBus&) {}
    void Tick() override { ++frames; }
    int Frames() const override { return frames; }
    int frames = 0;
};
// A store or repository that preloads, logging which one it is.
struct Preloading : IPreLoader {
    Preloading(ILog& log, std::string name) : log(log), name(std::move(name)) {}
    void PreLoad() override { log.Write("preload " + name); }
    // Visible to the derived classes too: Audio::Play writes its own line through this member, not
    // through the constructor parameter of the same name.
    ILog& log;
    std::string name;
};
// Has two unrelated polymorphic bases, so its IPreLoader and IAudio parts lie at different
// addresses inside one object. The tests need SameObject to compare them.
struct Audio final : Preloading, IAudio {
    Audio(ILog& log, Settings&) : Preloading(log, "audio") {}
    void Play(const std::string& clip) override { log.Write("play " + clip); }
};
struct LocalStore final : Preloading, IStore {
    LocalStore(ILog& log, ISerializer&) : Preloading(log, "local") {}
    std::string Read(const std::string& key) override { return "local:" + key; }
};
struct RemoteStore final : Preloading, IStore {
    RemoteStore(ILog& log, ISerializer&) : Preloading(log, "remote") {}
    std::string Read(const std::string& key) override { return "remote:" + key; }
};
// Which store it gets is decided by its DI_TEST_INJECT line, not here: both stores implement
// IStore, and only the "remote:" prefix in the result of Name tells them apart.
struct ProfileRepository final : Preloading, IProfileAccess {
    ProfileRepository(ILog& log, IStore& remote) : Preloading(log, "profile"), remote(remote) {}
    // Name is const while Read is not. This compiles because constness of the repository doesn't
    // extend to the object behind a reference member.
    std::string Name() const override { return remote.Read("name"); }
    IStore& remote;
};
// The store is taken but not kept. The parameter is there so that the container must resolve the
// id for it.
struct ScoreRepository final : Preloading, IScoreAccess {
    ScoreRepository(ILog& log, IStore&) : Preloading(log, "score") {}
    int Best() const override { return 0; }
};
struct DeviceLogin final : ILogin {
    std::string Method() const override { return "device"; }
};
struct AccountLogin final : ILogin {
    std::string Method() const override { return "account"; }
};
// Takes the same contract twice, so the types alone can't tell the two logins apart; the order in
// its inject line does. Open always returns true, which means StartUp always goes on to load
// "Menu".
struct SessionUseCase final : ISession {
    SessionUseCase(ILogin&, ILogin&) {}
    bool Open() const override { return true; }
};
struct LoadingModel {
    float progress = 0;
};
// One object behind three contracts. What SceneLoader reports through IProgress lands in the
// shared LoadingModel, where the first test reads it back.
struct LoadingPresenter final : IShowView, IHideView, IProgress {
    explicit LoadingPresenter(LoadingModel& model) : model(model) {}
    void Show() override {}
    void Hide() override {}
    void Report(float progress) override { model.progress = progress; }
    LoadingModel& model;
};
// The view is accepted but not called; the line written to the log is the only trace of Run.
struct ShowLoading final : IShowLoading {
    ShowLoading(IShowView&, ILog& log) : log(log) {}
    void Run() override { log.Write("show loading"); }
    ILog& log;
};
struct HideLoading final : IHideLoading {
    explicit HideLoading(IHideView&) {}
    void Run() override {}
};
struct SceneLoader final : ISceneLoader {
    SceneLoader(IProgress& progress, ILog& log) : progress(progress), log(log) {}
    // Progress goes to 1 before the log line is written, so by the time "load Menu" is in the
    // journal the model already holds 1.0.
    void Load(const std::string& scene) override {
        progress.Report(1.0f);
        log.Write("load " + scene);
    }
    IProgress& progress;
    ILog& log;
};
struct SettingsModel {
    bool open = false;
};
struct SettingsPresenter {
    explicit SettingsPresenter(SettingsModel&, IWindowService&) {}
};
struct SettingsController {
    explicit SettingsController(SettingsModel&, Settings&) {}
};
struct RewardModel {
    int day = 0;
};
struct RewardPresenter {
    explicit RewardPresenter(RewardModel&) {}
};
// The five parameters have one type, so swapping two of them still compiles. The order of the
// constructor, of the list it fills and of the ids in the inject line must match, and the expected
// journal of the first test is what catches a mismatch.
struct PreLoadUseCase final : IPreLoadAll {
    PreLoadUseCase(IPreLoader& audio, IPreLoader& local, IPreLoader& remote, IPreLoader& profile,
                   IPreLoader& score)
        : all{&audio, &local, &remote, &profile, &score} {}
    void PreLoadAll() override {
        for (auto* p : all)
            p->PreLoad();
    }
    // Borrowed pointers, taken from references the container resolved; they are neither owned nor
    // deleted here.
    std::vector<IPreLoader*> all;
};
struct StartUp final : IStartUp, di::IInitializable {
    StartUp(IPreLoadAll& preload, IShowLoading& show, ISceneLoader& loader, ISession& session)
        : preload(preload), show(show), loader(loader), session(session) {}
    // The order is what the first test checks: the loading view first, then the five preloads,
    // then the scene. The flag is set last, so an exception in any step leaves Started() false.
    void Initialize() override {
        show.Run();
        preload.PreLoadAll();
        if (session.Open()) loader.Load("Menu");
        started = true;
    }
    bool Started() const override { return started; }
    IPreLoadAll& preload;
    IShowLoading& show;
    ISceneLoader& loader;
    ISession& session;
    bool started = false;
};
// Asks for two repositories by id, but no test resolves it; its binding is marked Lazy.
struct DebugConsole {
    explicit DebugConsole(IProfileAccess&, IScoreAccess&) {}
};

// ---- menu scene classes
struct CurrencyModel {
    int coins = 0;
};
struct CurrencyPresenter final : IShowView {
    CurrencyPresenter(CurrencyModel&, IWindowService&) {}
    void Show() override {}
};
// The log belongs to the application's container, so the menu's container has to go first for this
// last line to have somewhere to go.
struct CurrencyController final : di::IDisposable {
    CurrencyController(CurrencyModel&, IAudio&, ILog& log) : log(log) {}
    void Dispose() override { log.Write("currency controller released"); }
    ILog& log;
};
// Counts late ticks per object. A new menu container makes a new ticker that starts from 0.
struct BoostTicker final : di::ILateTickable {
    explicit BoostTicker(IScoreAccess&) {}
    void LateTick() override { ++lateTicks; }
    int lateTicks = 0;
};

}  // namespace
}  // namespace platform::di::testing

// One line per class: what its constructor takes.
#define DI_TEST_INJECT(Class, ...)                              \
    template <>                                                 \
    struct platform::di::Inject<platform::di::testing::Class> { \
        using Args = di::Args<__VA_ARGS__>;                     \
    }

// Args lists the types without the reference, in constructor order: Journal here stands for
// Journal&. The specialisations come after the classes and before the installers because one has
// to be declared before anything uses the template for that class. Classes without constructor
// parameters, such as EventBus, have no line.
DI_TEST_INJECT(ConsoleLog, platform::di::testing::Journal);
DI_TEST_INJECT(WindowService, platform::di::testing::IEventBus);
DI_TEST_INJECT(InputHandler, platform::di::testing::IEventBus);
DI_TEST_INJECT(Audio, platform::di::testing::ILog, platform::di::testing::Settings);
// The comma inside di::Id splits the macro argument in two, but the variadic part puts the pieces
// back together with their commas, so the id reaches Args whole.
DI_TEST_INJECT(LocalStore, platform::di::testing::ILog,
               di::Id<platform::di::testing::ISerializer, platform::di::testing::Refs::Pretty>);
DI_TEST_INJECT(RemoteStore, platform::di::testing::ILog,
               di::Id<platform::di::testing::ISerializer, platform::di::testing::Refs::Compact>);
// Both repositories name the RemoteStore id. Pointing this one at LocalStore would still compile
// and would turn "remote:name" into "local:name".
DI_TEST_INJECT(ProfileRepository, platform::di::testing::ILog,
               di::Id<platform::di::testing::IStore, platform::di::testing::Refs::RemoteStore>);
DI_TEST_INJECT(ScoreRepository, platform::di::testing::ILog,
               di::Id<platform::di::testing::IStore, platform::di::testing::Refs::RemoteStore>);
// The first login is asked for without an id and becomes DeviceLogin; the second carries
// FallbackLogin and becomes AccountLogin.
DI_TEST_INJECT(SessionUseCase, platform::di::testing::ILogin,
               di::Id<platform::di::testing::ILogin, platform::di::testing::Refs::FallbackLogin>);
DI_TEST_INJECT(LoadingPresenter, platform::di::testing::LoadingModel);
DI_TEST_INJECT(ShowLoading, di::Id<platform::di::testing::IShowView, platform::di::testing::Refs::Loading>,
               platform::di::testing::ILog);
DI_TEST_INJECT(HideLoading, di::Id<platform::di::testing::IHideView, platform::di::testing::Refs::Loading>);
DI_TEST_INJECT(SceneLoader, di::Id<platform::di::testing::IProgress, platform::di::testing::Refs::Loading>,
               platform::di::testing::ILog);
DI_TEST_INJECT(SettingsPresenter, platform::di::testing::SettingsModel,
               platform::di::testing::IWindowService);
DI_TEST_INJECT(SettingsController, platform::di::testing::SettingsModel, platform::di::testing::Settings);
DI_TEST_INJECT(RewardPresenter, platform::di::testing::RewardModel);
// The ids stand in the order of the constructor parameters, and so in the order of the preloading:
// audio, local, remote, profile, score.
DI_TEST_INJECT(PreLoadUseCase, di::Id<platform::di::testing::IPreLoader, platform::di::testing::Refs::Audio>,
               di::Id<platform::di::testing::IPreLoader, platform::di::testing::Refs::LocalStore>,
               di::Id<platform::di::testing::IPreLoader, platform::di::testing::Refs::RemoteStore>,
               di::Id<platform::di::testing::IPreLoader, platform::di::testing::Refs::Profile>,
               di::Id<platform::di::testing::IPreLoader, platform::di::testing::Refs::Score>);
DI_TEST_INJECT(StartUp, platform::di::testing::IPreLoadAll,
               di::Id<platform::di::testing::IShowLoading, platform::di::testing::Refs::Loading>,
               platform::di::testing::ISceneLoader, platform::di::testing::ISession);
DI_TEST_INJECT(DebugConsole,
               di::Id<platform::di::testing::IProfileAccess, platform::di::testing::Refs::Profile>,
               di::Id<platform::di::testing::IScoreAccess, platform::di::testing::Refs::Score>);
// Mixes two containers: CurrencyModel is bound by the menu, IWindowService only by the
// application, so the second is found through the parent.
DI_TEST_INJECT(CurrencyPresenter, platform::di::testing::CurrencyModel,
               platform::di::testing::IWindowService);
DI_TEST_INJECT(CurrencyController, platform::di::testing::CurrencyModel,
               di::Id<platform::di::testing::IAudio, platform::di::testing::Refs::Audio>,
               platform::di::testing::ILog);
DI_TEST_INJECT(BoostTicker, di::Id<platform::di::testing::IScoreAccess, platform::di::testing::Refs::Score>);

namespace platform::di::testing {
namespace {

// Used as a temporary that is gone before Build runs. Bindings may therefore refer to the
// fixture's journal and settings or share the string, but not to the installer itself.
class TestAppInstaller {
public:
    TestAppInstaller(Journal& journal, Settings& settings, std::shared_ptr<std::string> storeLink)
        : _journal(journal), _settings(settings), _storeLink(std::move(storeLink)) {}

    void InstallBindings(di::Container& c) {
        // A plain std::string says nothing about its purpose, so it is bound under an id. The
        // shared pointer keeps the text alive after the installer is destroyed.
        c.Bind<std::string>().WithId(Refs::StoreLink).FromInstance(_storeLink);
        // Bound by reference and not copied: the lines written through the container show up in
        // the fixture's own journal.
        c.BindInstance(_journal);
        c.BindInstance(_settings);
        // services
        c.Bind<ILog>().To<ConsoleLog>();
        c.Bind<IEventBus>().To<EventBus>();
        // Three bindings of one contract live side by side. A request without an id gets this one,
        // "plain"; the ids 5 and 23 give "pretty" and "compact".
        c.Bind<ISerializer>().To<PlainSerializer>();
        c.Bind<ISerializer>().WithId(Refs::Pretty).To<PrettySerializer>();
        c.Bind<ISerializer>().WithId(Refs::Compact).To<CompactSerializer>();
        c.Bind<IWindowService>().To<WindowService>();
        c.Bind<IInputHandler>().To<InputHandler>();
        // Both contracts and the id belong to a single binding, so IAudio and IPreLoader under
        // this id lead to one object. Two separate bindings could each make their own.
        c.Bind<IAudio, IPreLoader>().WithId(Refs::Audio).To<Audio>();
        // user data
        c.Bind<IStore, IPreLoader>().WithId(Refs::LocalStore).To<LocalStore>();
        // The same pair of contracts as the line above, told apart by the id alone. IStore has no
        // binding without an id, so each user must say which store it means.
        c.Bind<IStore, IPreLoader>().WithId(Refs::RemoteStore).To<RemoteStore>();
        c.Bind<IProfileAccess, IPreLoader>().WithId(Refs::Profile).To<ProfileRepository>();
        c.Bind<IScoreAccess, IPreLoader>().WithId(Refs::Score).To<ScoreRepository>();
        c.Bind<ILogin>().To<DeviceLogin>();
        c.Bind<ILogin>().WithId(Refs::FallbackLogin).To<AccountLogin>();
        c.BindSelf<SessionUseCase, ISession>();
        // loading
        c.BindSelf<LoadingModel>();
        // The Loading id also keeps this IShowView apart from the one the menu binds without an
        // id.
        c.Bind<IShowView, IHideView, IProgress>().WithId(Refs::Loading).To<LoadingPresenter>();
        c.Bind<IShowLoading>().WithId(Refs::Loading).To<ShowLoading>();
        c.Bind<IHideLoading>().WithId(Refs::Loading).To<HideLoading>();
        c.Bind<ISceneLoader>().To<SceneLoader>();
        // windows and start-up
        c.BindSelf<SettingsModel>();
        c.BindSelf<SettingsPresenter>();
        c.BindSelf<SettingsController>();
        c.BindSelf<RewardModel>().AsCached();
        c.BindSelf<RewardPresenter>().AsCached();
        c.BindSelf<PreLoadUseCase, IPreLoadAll>();
        // IInitializable isn't listed, and neither test code nor installer calls Initialize; the
        // container picks it up from the class.
        c.BindSelf<StartUp, IStartUp>();
        // Bindings without this mark are made by Build: the menu test counts frames on the input
        // handler before anything there has resolved it.
        c.BindSelf<DebugConsole>().Lazy();
    }

private:
    Journal& _journal;
    Settings& _settings;
    std::shared_ptr<std::string> _storeLink;
};

// Binds only what belongs to the scene. Windows, audio, log and scores are missing here on purpose
// of the wiring: they resolve through the parent, so this installer works only on a container
// created over the application's.
void InstallMenu(di::Container& c) {
    c.BindSelf<CurrencyModel>().AsCached();
    c.BindSelf<CurrencyPresenter, IShowView>().AsCached();
    c.BindSelf<CurrencyController>().AsCached();
    c.BindSelf<BoostTicker>().AsCached();
}

class ContainerInstallers : public ::testing::Test {
protected:
    // The order of the members matters. They are destroyed in reverse, so the container goes
    // first, while the loop it was built with and the journal and settings it refers to still
    // exist.
    Journal journal;
    Settings settings;
    MainLoop loop;
    di::Container app{loop};
    void SetUp() override {
        TestAppInstaller(journal, settings, std::make_shared<std::string>("https://example.invalid/store"))
            .InstallBindings(app);
        // Runs the whole start step, so each test begins with seven lines already in the journal.
        app.Build();
    }
};

// Casting to void pointer with dynamic_cast yields the start of the complete object, whichever
// base the reference names. Both types must be polymorphic. For the Audio object, the IPreLoader
// and IAudio references differ in address, yet both casts give the same pointer.
template <typename A, typename B>
bool SameObject(A& a, B& b) {
    return dynamic_cast<void*>(&a) == dynamic_cast<void*>(&b);
}

TEST_F(ContainerInstallers, TheStartStepRunsOnceOverTheWholeAppBuiltFromItsInstaller) {
    EXPECT_TRUE(app.Resolve<IStartUp>().Started());
    // ElementsAre demands exactly these seven lines in this order, so a second run of the start
    // step would fail here as well.
    EXPECT_THAT(journal.lines, ElementsAre("show loading", "preload audio", "preload local", "preload remote",
                                           "preload profile", "preload score", "load Menu"));
    EXPECT_EQ(app.Resolve<LoadingModel>().progress, 1.0f);
    // Goes through two ids: Profile finds the repository, and the repository's own inject line has
    // led it to the remote store.
    EXPECT_EQ(app.Resolve<IProfileAccess>(Refs::Profile).Name(), "remote:name");
    EXPECT_EQ(app.Resolve<std::string>(Refs::StoreLink), "https://example.invalid/store");
}

TEST_F(ContainerInstallers, EachPreloadIdIsTheSameObjectAsTheDataContractBoundBesideIt) {
    EXPECT_TRUE(SameObject(app.Resolve<IPreLoader>(Refs::Audio), app.Resolve<IAudio>(Refs::Audio)));
    EXPECT_TRUE(SameObject(app.Resolve<IPreLoader>(Refs::LocalStore), app.Resolve<IStore>(Refs::LocalStore)));
    EXPECT_TRUE(
        SameObject(app.Resolve<IPreLoader>(Refs::RemoteStore), app.Resolve<IStore>(Refs::RemoteStore)));
    EXPECT_TRUE(
        SameObject(app.Resolve<IPreLoader>(Refs::Profile), app.Resolve<IProfileAccess>(Refs::Profile)));
    EXPECT_TRUE(SameObject(app.Resolve<IPreLoader>(Refs::Score), app.Resolve<IScoreAccess>(Refs::Score)));
    EXPECT_TRUE(SameObject(app.Resolve<IShowView>(Refs::Loading), app.Resolve<IProgress>(Refs::Loading)));
    EXPECT_EQ(app.Resolve<ISerializer>().Style(), "plain");
    EXPECT_EQ(app.Resolve<ISerializer>(Refs::Pretty).Style(), "pretty");
    EXPECT_EQ(app.Resolve<ISerializer>(Refs::Compact).Style(), "compact");
    EXPECT_EQ(app.Resolve<ILogin>().Method(), "device");
    EXPECT_EQ(app.Resolve<ILogin>(Refs::FallbackLogin).Method(), "account");
}

TEST_F(ContainerInstallers, AMenuSceneTicksWithTheAppAndEndsWithoutTouchingIt) {
    // Drops the seven start-up lines, so that the check after the scope sees only what the end of
    // the menu wrote.
    journal.lines.clear();
    {
        di::Container menu(app);
        InstallMenu(menu);
        menu.Build();
        // The presenter is converted to IShowView first, so that both sides are addresses of the
        // same base part. It also shows that the request without an id finds the menu's binding.
        EXPECT_EQ(&menu.Resolve<IShowView>(), static_cast<IShowView*>(&menu.Resolve<CurrencyPresenter>()));
        // One loop drives both containers: these three frames count for the menu's ticker and for
        // the application's input handler.
        loop.RunFrames(3);
        EXPECT_EQ(menu.Resolve<BoostTicker>().lateTicks, 3);
    }
    // The scope has just destroyed the menu container. A single line means the controller was
    // disposed once and no application object logged anything.
    EXPECT_THAT(journal.lines, ElementsAre("currency controller released"));
    loop.RunFrames(2);
    // 3 frames with the menu and 2 after it make 5: the application kept ticking throughout, and
    // the loop ran on without the menu's ticker.
    EXPECT_EQ(app.Resolve<IInputHandler>().Frames(), 5);
}

}  // namespace
}  // namespace platform::di::testing
