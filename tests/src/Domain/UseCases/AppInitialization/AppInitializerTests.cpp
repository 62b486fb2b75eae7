// The start-up sequence against doubles of every step: the order and time of each step on the real
// clock, the roads that stop it (no connection and both logins failing wait for the no-internet
// window's Retry, a step that throws ends it), a start-up run again by Retry, and what it leaves
// behind (the flags, GameStatus).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "App/Services/Host/LoopHost.h"
#include "Domain/UseCases/AppInitialization/AppInitializationSequenceOver.h"
#include "Domain/UseCases/AppInitialization/AppInitializer.h"
#include "Shared/GameDefault.h"
#include "common/InventoryDouble.h"
#include "common/SilentAudio.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/loop/MainLoop.h"

using namespace Corvel;
using namespace Corvel::Domain;
using namespace Corvel::Domain::UseCases;
using namespace Corvel::Domain::UseCases::AppInitialization;

namespace corvel::testing::domain {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What happened, with the real time of each step in milliseconds: "3500 splash hidden".
class Journal {
public:
    // Keeps a reference to the loop, so the loop has to be declared before the journal and outlive
    // it.
    explicit Journal(platform::loop::MainLoop& loop) : _loop(loop) {}
    // RealTime is in seconds. Rounding to the nearest millisecond instead of truncating lets a
    // time that sums to slightly under 3.5 s still read as "3500", which the exact string
    // comparisons in the tests depend on.
    void Add(const std::string& what) {
        entries.push_back(std::to_string(std::llround(_loop.RealTime() * 1000.0)) + " " + what);
    }
    std::vector<std::string> entries;

private:
    platform::loop::MainLoop& _loop;
};

// The script for one start-up. Doubles holds it by reference, so a test can change a field between
// two presses of Retry and the next run sees the new answer.
struct Steps {
    bool internet = true;
    std::vector<bool> logins = {true};  // the answers of Login, then LoginFallBack
    int preloadMs = 1000;
    bool preloadThrows = false;
};

// One object plays thirteen collaborators, so a single journal shows how their calls interleave.
// Interfaces that declare the same function share one override here: Initialize answers both the
// user set-up and the purchases.
class Doubles final : public SceneLoader::ISceneLoader,
                      public UserInitialization::IUserInitialization,
                      public PreLoader::IPreLoader,
                      public Splash::ISplashScreen,
                      public SceneLoader::IHideLoading,
                      public SceneLoader::IShowLoading,
                      public corvel::testing::SilentAudio,
                      public Login::ILoginRequester,
                      public Services::Debug::IDebugService,
                      public corvel::testing::InventoryDouble,
                      public IAP::IIAPService,
                      public Analytics::IAnalyticsService,
                      public Services::InternetChecker::ICheckInternet {
public:
    // The inherited callbacks are pointed at the journal, so the ammunition and weapon set-up
    // appear in the same timeline as the steps overridden below.
    Doubles(Journal& journal, Steps& steps) : _j(journal), _s(steps) {
        onInitAmmo = [this] { _j.Add("ammunition"); };
        onInitWeapons = [this] { _j.Add("weapons"); };
    }

    // scene loader
    platform::async::Task<> Load(std::string sceneName) override {
        _j.Add("load " + sceneName);
        // The delay makes the load take visible time: "4150 load Main" is followed by "4250 loaded
        // Main". A start-up that finished without awaiting the load would still pass the first
        // entry but not wait for the second.
        co_await platform::async::Delay(100);
        _j.Add("loaded " + sceneName);
    }
    platform::async::Task<> LoadLevelWithLoadingScreen(std::string, bool) override { co_return; }
    platform::async::Task<> ReloadCurrentScene(bool, bool) override { co_return; }
    void ActivateScene() override {}
    // user set-up, preload, splash, loading screen
    platform::async::Task<> Initialize() override {
        // The label follows the order of calls, not the interface used. The first Initialize after
        // ShowLoading is written as "purchases", and clearing the flag makes the next one "user
        // set-up".
        _j.Add(_nextInitializeIsIap ? "purchases" : "user set-up");
        _nextInitializeIsIap = false;
        co_return;
    }
    platform::async::Task<> PreLoad() override {
        _j.Add("preload started");
        // The throw comes after the delay, so the failure happens while the splash is still up.
        // The journal then holds "preload started" without "preload done".
        co_await platform::async::Delay(_s.preloadMs);
        if (_s.preloadThrows) throw std::runtime_error("the title data is unreadable");
        _j.Add("preload done");
    }
    platform::async::Task<> Hide() override {
        _j.Add("splash started");
        // Longer than the default preload of 1000 ms, so "1000 preload done" before "3500 splash
        // hidden" shows that the two run side by side. One after the other they would need 4500
        // ms.
        co_await platform::async::Delay(3500);
        _j.Add("splash hidden");
    }
    void HideLoading() override { _j.Add("loading hidden"); }
    void ShowLoading() override {
        _j.Add("loading shown");
        // Arms the label for the next Initialize call.
        _nextInitializeIsIap = true;
    }
    // logins
    platform::async::Task<bool> Login() override { co_return NextLogin("login"); }
    platform::async::Task<bool> LoginFallBack() override { co_return NextLogin("fallback login"); }
    // log
    void Log(const std::any& message) override {
        // The pointer form of any_cast gives null on another type instead of throwing. Only a
        // payload that is exactly a std::string is kept; a string literal stored as const char*
        // would be dropped.
        if (const auto* text = std::any_cast<std::string>(&message)) logLines.push_back(*text);
    }
    // Errors and plain messages land in one list, so a test can look for a text without knowing
    // its level.
    void LogError(const std::any& message) override { Log(message); }
    // purchases: InitIAPServices calls Initialize, which is shared with the user set-up above
    platform::async::Task<bool> PurchaseProduct(std::string) override { co_return false; }
    void RestorePurchases() override {}
    // analytics
    platform::async::Task<> SendEvent(std::string, std::string, float) override { co_return; }
    platform::async::Task<> SendEvent(std::string, std::string, int) override { co_return; }
    platform::async::Task<> SendAdRewardedVideoEvent(std::string, std::string, std::string) override {
        co_return;
    }
    platform::async::Task<> SendAdInterstitialEvent(std::string, std::string, std::string) override {
        co_return;
    }
    platform::async::Task<> SendAdBannerEvent(std::string, std::string, std::string) override { co_return; }
    platform::async::Task<> SendLevelStartedEvent(std::string area, std::string level,
                                                  Shared::SolvaneLevelDifficulty d) override {
        // The difficulty is written as its integer value, which is the trailing 0 in "started
        // Menus/UserLogin/0".
        events.push_back("started " + area + "/" + level + "/" + std::to_string(static_cast<int>(d)));
        co_return;
    }
    platform::async::Task<> SendLevelCompletedEvent(std::string area, std::string level,
                                                    Shared::SolvaneLevelDifficulty d, int score) override {
        // Two numbers end this entry, first the difficulty and then the score: "completed
        // Menus/UserLogin/0/0". A failed or started entry has only the difficulty.
        events.push_back("completed " + area + "/" + level + "/" + std::to_string(static_cast<int>(d)) + "/" +
                         std::to_string(score));
        co_return;
    }
    platform::async::Task<> SendLevelFailedEvent(std::string area, std::string level,
                                                 Shared::SolvaneLevelDifficulty d) override {
        events.push_back("failed " + area + "/" + level + "/" + std::to_string(static_cast<int>(d)));
        co_return;
    }
    platform::async::Task<> SendInAppPurchaseEvent(std::string, float, std::string, std::string, std::string,
                                                   std::string) override {
        co_return;
    }
    void Init(Entities::Analytics::AnalyticsConfiguration) override {}
    // internet
    bool CheckIfInternet() override { return _s.internet; }
    platform::async::Task<> RetryAfterNoConnection() override {
        ++windowShown;
        // The task is taken from the source in use at this moment. PressRetry later swaps _retry
        // for a new source, yet still completes this task through its copy of the old one.
        platform::async::Task<> pressed = _retry.Task();
        co_await pressed;
    }
    // Stands for the player's press and releases the start-up waiting in RetryAfterNoConnection.
    void PressRetry() {
        platform::async::TaskCompletionSource<> pressed = _retry;
        // The fresh source goes in before the old one is completed. If the resumed start-up
        // reaches the window again at once, it must find an unfinished task; with the old source
        // still in place it would run straight through without a press.
        _retry = {};
        pressed.TrySetResult();
    }

    std::vector<std::string> events;
    int windowShown = 0;  // times the start-up asked for the no-internet window
    std::vector<std::string> logLines;

private:
    bool NextLogin(const std::string& what) {
        // Each call uses up one answer, whichever login asks. With {false, true}, Login takes the
        // false and LoginFallBack the true. Once the list is used up, a login counts as failed.
        const bool ok = _loginsUsed < _s.logins.size() && _s.logins[_loginsUsed];
        ++_loginsUsed;
        _j.Add(what + (ok ? " ok" : " failed"));
        return ok;
    }

    Journal& _j;
    Steps& _s;
    // The source behind the currently open window, replaced on each press.
    platform::async::TaskCompletionSource<> _retry;
    std::size_t _loginsUsed = 0;
    bool _nextInitializeIsIap = false;
};

class StartUpSequence : public ::testing::Test {
protected:
    // GameStatus is shared by the whole test process, so it is cleared here and again in the
    // destructor. Otherwise a start-up that reached 1 would show through in the next test.
    StartUpSequence() {
        Shared::GameDefault::GameStatus = 0;
        // Collects exceptions that nothing awaited or caught. Without this a step that threw
        // unnoticed would only show as missing journal entries.
        loop.AddErrorObserver(
            [this](const platform::loop::UnhandledError& e) { errors.push_back(e.message); });
    }
    ~StartUpSequence() override { Shared::GameDefault::GameStatus = 0; }

    // The purchase service comes first because the initializer is built on a reference to it. The
    // two locals owned here sit in the fixture, so the returned reference is valid until the test
    // ends or Make is called again.
    AppInitializer& Make() {
        iap = std::make_unique<IAP::InitIAPServices>(d);
        app = std::make_unique<AppInitializer>(d, d, d, d, d, d, d, bus, d, d, d, *iap, d, d, host, host);
        return *app;
    }

    // Declaration order matters from here on. The host and journal are built on the loop, and the
    // doubles on the journal and steps. Destruction runs in reverse, so the initializer goes
    // before everything it was given.
    platform::loop::MainLoop loop;
    App::Services::Host::LoopHost host{loop};
    Journal journal{loop};
    Steps steps;
    Doubles d{journal, steps};
    App::Services::EventDispatcher::EventDispatcher bus;
    std::unique_ptr<IAP::InitIAPServices> iap;
    std::unique_ptr<AppInitializer> app;
    std::vector<std::string> errors;
};

TEST_F(StartUpSequence, RunsEveryStepInOrderWithItsWaitsOnTheRealClock) {
    AppInitializer& a = Make();
    a.Initialize();
    EXPECT_FALSE(a.IsInitialized());
    // Three seconds fall inside the 3500 ms splash, so this looks at the flags in the middle of
    // the sequence.
    loop.RunFor(3.0);
    EXPECT_FALSE(a.IsInitialized()) << "false during the whole sequence";
    EXPECT_EQ(Shared::GameDefault::GameStatus, 0);
    loop.RunFor(2.0);
    // After the splash ends at 3500 there are 150 ms before the user set-up at 3650, then 500 ms
    // before the scene load at 4150. The load's own 100 ms end at 4250, within the 5 s run so far.
    EXPECT_THAT(journal.entries,
                ElementsAre("0 login ok", "0 splash started", "0 preload started", "1000 preload done",
                            "3500 splash hidden", "3500 loading shown", "3500 purchases", "3650 user set-up",
                            "3650 ammunition", "3650 weapons", "4150 load Main", "4250 loaded Main"));
    // The login pair lies inside the start-up pair, so its "completed" has to come before the
    // outer one.
    EXPECT_THAT(d.events,
                ElementsAre("started Menus/AppInitialization/0", "started Menus/UserLogin/0",
                            "completed Menus/UserLogin/0/0", "completed Menus/AppInitialization/0/0"));
    EXPECT_TRUE(a.IsInitialized());
    EXPECT_EQ(Shared::GameDefault::GameStatus, 1);
    EXPECT_EQ(loop.TargetFrameRate(), 120);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StartUpSequence, APreloadLongerThanTheSplashIsAwaitedAfterTheLoadingScreenIsShown) {
    // The preload now outlasts the 3500 ms splash. The user set-up follows at exactly 6000, not
    // 6150, so the 150 ms wait has already passed while the preload was running. The 500 ms wait
    // still counts from there and gives 6500.
    steps.preloadMs = 6000;
    Make().Initialize();
    loop.RunFor(7.0);
    EXPECT_THAT(journal.entries,
                ElementsAre("0 login ok", "0 splash started", "0 preload started", "3500 splash hidden",
                            "3500 loading shown", "3500 purchases", "6000 preload done", "6000 user set-up",
                            "6000 ammunition", "6000 weapons", "6500 load Main", "6600 loaded Main"));
}

TEST_F(StartUpSequence, AFailedLoginFallsBackAndGoesOnAsAfterASuccess) {
    // The first answer goes to Login and the second to LoginFallBack. The failed login closes with
    // "failed", and the fallback is then reported under its own level name.
    steps.logins = {false, true};
    AppInitializer& a = Make();
    a.Initialize();
    loop.RunFor(5.0);
    EXPECT_THAT(d.events, ElementsAre("started Menus/AppInitialization/0", "started Menus/UserLogin/0",
                                      "failed Menus/UserLogin/0", "started Menus/UserLoginFallBack/0",
                                      "completed Menus/UserLoginFallBack/0/0",
                                      "completed Menus/AppInitialization/0/0"));
    EXPECT_TRUE(a.IsInitialized());
}

TEST_F(StartUpSequence, RoadsThatStopItLeaveTheGameNotStarted) {
    // One way of stopping, with all it should leave behind. The fields are filled by position in
    // the table, so their order here is part of the table's format.
    struct Case {
        const char* name;
        Steps steps;
        std::vector<std::string> journal;
        std::vector<std::string> events;
        const char* logged;
        // True when an exception reaches the loop's error observers. A refused login or a missing
        // connection is an ordinary outcome and reports nothing there.
        bool reported;
        int windowShown;  // waiting for Retry, or ended
    };
    // In the throwing case the journal still runs to "3500 purchases" although the preload fails
    // at 1000. The exception stays in its task until the sequence awaits it, after the loading
    // screen is shown.
    const std::vector<Case> cases = {
        {"no connection", Steps{false, {true}, 1000, false}, {}, {}, "Internet is not available", false, 1},
        {"both logins fail",
         Steps{true, {false, false}, 1000, false},
         {"0 login failed", "0 fallback login failed"},
         {"started Menus/AppInitialization/0", "started Menus/UserLogin/0", "failed Menus/UserLogin/0",
          "started Menus/UserLoginFallBack/0", "failed Menus/UserLoginFallBack/0"},
         "Login failed",
         false,
         1},
        {"the preload throws",
         Steps{true, {true}, 1000, true},
         {"0 login ok", "0 splash started", "0 preload started", "3500 splash hidden", "3500 loading shown",
          "3500 purchases"},
         {"started Menus/AppInitialization/0", "started Menus/UserLogin/0", "completed Menus/UserLogin/0/0"},
         "Internet is available",
         true,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own loop, so its clock starts at 0 and no pending wait or journal
        // entry carries over from the case before.
        platform::loop::MainLoop caseLoop;
        std::vector<std::string> caseErrors;
        caseLoop.AddErrorObserver(
            [&](const platform::loop::UnhandledError& e) { caseErrors.push_back(e.message); });
        App::Services::Host::LoopHost caseHost{caseLoop};
        Journal j{caseLoop};
        // A copy, because the table is const and Doubles takes a reference it may not bind to a
        // const object.
        Steps s = c.steps;
        Doubles doubles{j, s};
        App::Services::EventDispatcher::EventDispatcher caseBus;
        IAP::InitIAPServices caseIap{doubles};
        AppInitializer a{doubles, doubles, doubles, doubles, doubles, doubles, doubles,  caseBus,
                         doubles, doubles, doubles, caseIap, doubles, doubles, caseHost, caseHost};
        a.Initialize();
        // A full start-up with these delays ends at 4250 ms. After 8 s a missing entry therefore
        // means that the sequence stopped, not that it is still under way.
        caseLoop.RunFor(8.0);
        EXPECT_EQ(j.entries, c.journal);
        EXPECT_EQ(doubles.events, c.events);
        EXPECT_THAT(doubles.logLines, ::testing::Contains(HasSubstr(c.logged)));
        EXPECT_FALSE(a.IsInitialized());
        // This value is shared between the cases and not reset in the loop. A case that wrongly
        // set it to 1 would make the later ones fail too.
        EXPECT_EQ(Shared::GameDefault::GameStatus, 0);
        if (c.reported)
            EXPECT_THAT(caseErrors, ElementsAre(HasSubstr("the title data is unreadable")));
        else
            EXPECT_THAT(caseErrors, IsEmpty());
        // Tells the two kinds of stop apart: 1 means the start-up is waiting for Retry, 0 means
        // the exception ended it without a window.
        EXPECT_EQ(doubles.windowShown, c.windowShown);
    }
}

// A player who starts offline, or whose backend does not answer, gets in once the network is back
// and Retry is pressed: each press runs the start-up again from the connection check.
TEST_F(StartUpSequence, RetryRunsTheStartUpAgainUntilItReachesTheMenu) {
    steps.internet = false;
    // Offline runs stop before any login and use up no answers. The first online run takes both
    // false entries, and the run after it takes the true one for its plain Login.
    steps.logins = {false, false, true};
    AppInitializer& a = Make();
    a.Initialize();
    loop.RunFor(1.0);
    EXPECT_EQ(d.windowShown, 1);

    d.PressRetry();  // still offline
    // Each run of one second moves the clock on, so the next press comes at a whole second. This
    // is why the first login attempt is stamped 2000.
    loop.RunFor(1.0);
    EXPECT_EQ(d.windowShown, 2) << "checked again, and waiting again";
    EXPECT_THAT(d.events, IsEmpty());

    steps.internet = true;  // the network is back, the backend not yet
    d.PressRetry();
    loop.RunFor(1.0);
    EXPECT_EQ(d.windowShown, 3);
    EXPECT_THAT(journal.entries, ElementsAre("2000 login failed", "2000 fallback login failed"));

    // The third press comes at 3000, so the whole normal timeline is shifted by that much: the
    // splash ends at 3000 + 3500 = 6500 and the scene is loaded at 7250. Five more seconds reach
    // 8000 and cover it.
    d.PressRetry();
    loop.RunFor(5.0);
    EXPECT_EQ(d.windowShown, 3);
    EXPECT_THAT(journal.entries,
                ElementsAre("2000 login failed", "2000 fallback login failed", "3000 login ok",
                            "3000 splash started", "3000 preload started", "4000 preload done",
                            "6500 splash hidden", "6500 loading shown", "6500 purchases", "6650 user set-up",
                            "6650 ammunition", "6650 weapons", "7150 load Main", "7250 loaded Main"));
    // "started Menus/AppInitialization" appears twice but "completed" once, because the run whose
    // logins failed never closes its outer event. The two offline runs add nothing.
    EXPECT_THAT(d.events, ElementsAre("started Menus/AppInitialization/0", "started Menus/UserLogin/0",
                                      "failed Menus/UserLogin/0", "started Menus/UserLoginFallBack/0",
                                      "failed Menus/UserLoginFallBack/0", "started Menus/AppInitialization/0",
                                      "started Menus/UserLogin/0", "completed Menus/UserLogin/0/0",
                                      "completed Menus/AppInitialization/0/0"));
    EXPECT_TRUE(a.IsInitialized());
    EXPECT_EQ(Shared::GameDefault::GameStatus, 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StartUpSequence, TheSequenceOverSignalSetsOnlyOneOfTheTwoFlags) {
    steps.internet = false;
    AppInitializer& a = Make();
    a.Initialize();
    // The start-up is waiting in the no-internet window here, so the signal arrives without the
    // sequence having run. IsInitialized must stay false, as the signal alone is not enough.
    bus.Dispatch(AppInitializationSequenceOver());
    EXPECT_FALSE(a.IsInitialized());
}

}  // namespace
}  // namespace corvel::testing::domain
