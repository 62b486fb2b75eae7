/*
 * Drives the window service through a real event bus and checks which windows it shows and hides,
 * in what order, and which signals it sends. Windows are registered by type, and showing one that
 * can be hidden puts it on a stack that the back button and the close calls take from the top.
 * Window doubles and the signal handler write to one shared log, so the order between a window
 * call and a signal can be compared. Opening sends WindowOpen, and BackOnMap follows when the last
 * window closes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/Services/Debug/DebugService.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/Services/Input/BackButtonDown.h"
#include "Domain/Services/WindowService/BackOnMap.h"
#include "Domain/Services/WindowService/WindowNotRegisteredException.h"
#include "Domain/Services/WindowService/WindowOpen.h"
#include "Domain/Services/WindowService/WindowService.h"
#include "common/SilentAudio.h"

using namespace Corvel;
using namespace Corvel::Domain::Services::WindowService;
namespace EventDispatcher = Corvel::Domain::Services::EventDispatcher;
namespace Input = Corvel::Domain::Services::Input;

namespace corvel::testing::domain {
namespace {

using EventDispatcher::ISignal;
using EventDispatcher::SignalDelegate;

// A window presenter as the screens write them: shows and hides count, and a shared log keeps the
// order of events across windows and signals.
class WindowDouble : public IShowView, public IHideView {
public:
    // The log is held by reference, so it must outlive the window.
    explicit WindowDouble(std::vector<std::string>& log, std::string name)
        : _log(log), _name(std::move(name)) {}
    void Show() override {
        ++shows;
        _log.push_back("show " + _name);
    }
    void Hide() override {
        ++hides;
        _log.push_back("hide " + _name);
    }
    int shows = 0;
    int hides = 0;

private:
    std::vector<std::string>& _log;
    std::string _name;
};
// The two presenters behave alike, but they must be separate types because the service finds a
// window by its class.
class SettingsPresenter final : public WindowDouble {
    using WindowDouble::WindowDouble;
};
class PrivacyPresenter final : public WindowDouble {
    using WindowDouble::WindowDouble;
};
// Has no Hide, so the service can show it but has nothing to call when closing.
class ShowOnlyPresenter final : public IShowView {
public:
    void Show() override { ++shows; }
    int shows = 0;
};

class WindowServiceTest : public ::testing::Test {
protected:
    // Subscribing in the constructor puts the handler in place before any test acts, so no signal
    // is missed.
    WindowServiceTest() {
        bus.Subscribe<WindowOpen>(SignalDelegate(this, &WindowServiceTest::OnSignal));
        bus.Subscribe<BackOnMap>(SignalDelegate(this, &WindowServiceTest::OnSignal));
    }
    // One handler serves both signals and tells them apart by their dynamic type, writing to the
    // same log as the windows.
    void OnSignal(const ISignal& signal) {
        if (dynamic_cast<const WindowOpen*>(&signal)) log.push_back("WindowOpen");
        if (dynamic_cast<const BackOnMap*>(&signal)) log.push_back("BackOnMap");
    }
    // A window that is both shown and closed needs both registrations, as the two lists are
    // separate.
    template <class T>
    void Register(T& window) {
        service.AddShow(window);
        service.AddHide(window);
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    // Declaration order matters here. The log, bus, audio and debug service come first because the
    // members below are built from them, and destruction runs in reverse, so the windows go before
    // the service.
    std::vector<std::string> log;
    App::Services::EventDispatcher::EventDispatcher bus;
    corvel::testing::SilentAudio audio;
    App::Services::Debug::DebugService debug;
    WindowService service{bus, audio, debug};
    SettingsPresenter settings{log, "settings"};
    PrivacyPresenter privacy{log, "privacy"};
};

// The click sounds on each press, even when there is no window to close and no default to open.
TEST_F(WindowServiceTest, BackButtonWithNoWindowPlaysTheClickAndOpensTheDefault) {
    bus.Dispatch(Input::BackButtonDown());
    EXPECT_EQ(audio.sfx, std::vector<std::string>{"ClickButton"});
    EXPECT_TRUE(log.empty());

    Register(settings);
    service.SetDefaultWindow(settings);
    bus.Dispatch(Input::BackButtonDown());
    EXPECT_EQ(audio.sfx.size(), 2u);
    // The window is shown before the signal goes out, so a listener to WindowOpen finds it already
    // visible.
    EXPECT_EQ(log, (std::vector<std::string>{"show settings", "WindowOpen"}));
}

TEST_F(WindowServiceTest, BackButtonClosesOnlyTheTopWindow) {
    Register(settings);
    Register(privacy);
    service.ShowWindow<SettingsPresenter>();
    service.ShowWindow<PrivacyPresenter>();
    // Drops the entries from opening the windows, so the expected lists below hold the closing
    // alone.
    log.clear();

    bus.Dispatch(Input::BackButtonDown());
    EXPECT_EQ(log, std::vector<std::string>{"hide privacy"});
    bus.Dispatch(Input::BackButtonDown());
    // Closing the privacy window sent no signal because settings was still beneath it. BackOnMap
    // comes with the second press, which empties the stack.
    EXPECT_EQ(log, (std::vector<std::string>{"hide privacy", "hide settings", "BackOnMap"}));
    EXPECT_EQ(audio.sfx, (std::vector<std::string>{"ClickButton", "ClickButton"}));
}

// Showing the same window again is not merged with the first time: it is shown, signalled and
// pushed twice. One close therefore leaves one entry, and BackOnMap waits for the second.
TEST_F(WindowServiceTest, AWindowShownTwiceStandsOnTheStackTwice) {
    Register(settings);
    service.ShowWindow<SettingsPresenter>();
    service.ShowWindow<SettingsPresenter>();
    EXPECT_EQ(settings.shows, 2);
    EXPECT_EQ(Count("WindowOpen"), 2);
    service.CloseWindow();
    EXPECT_EQ(Count("BackOnMap"), 0);
    service.CloseWindow();
    EXPECT_EQ(settings.hides, 2);
    EXPECT_EQ(Count("BackOnMap"), 1);
    service.CloseWindow();  // empty stack: nothing, no signal
    EXPECT_EQ(Count("BackOnMap"), 1);
}

// Opening it still sends WindowOpen, but since nothing is pushed the back button has no window to
// close and no BackOnMap follows.
TEST_F(WindowServiceTest, AShowOnlyWindowIsNeverOnTheStack) {
    ShowOnlyPresenter splash;
    service.AddShow(splash);
    service.ShowWindow<ShowOnlyPresenter>();
    EXPECT_EQ(splash.shows, 1);
    EXPECT_EQ(Count("WindowOpen"), 1);
    EXPECT_FALSE(service.AnyWindowShow());
    service.BackButton();
    EXPECT_EQ(Count("BackOnMap"), 0);
}

// Both objects have the same class, so they compete for one registration. The later one is ignored
// without an error.
TEST_F(WindowServiceTest, TheFirstRegistrationStays) {
    SettingsPresenter second{log, "second"};
    Register(settings);
    Register(second);
    service.ShowWindow<SettingsPresenter>();
    EXPECT_EQ(settings.shows, 1);
    EXPECT_EQ(second.shows, 0);
}

// Settings is open but lies under privacy, so asking to close it does nothing, and the sum of 0
// shows that neither window was hidden. Once privacy is closed, settings becomes the top and takes
// the focus.
TEST_F(WindowServiceTest, CloseWindowOfATypeActsOnlyOnTheTop) {
    Register(settings);
    Register(privacy);
    service.ShowWindow<SettingsPresenter>();
    service.ShowWindow<PrivacyPresenter>();
    service.CloseWindow<SettingsPresenter>();
    EXPECT_EQ(settings.hides + privacy.hides, 0);
    EXPECT_TRUE(service.IsFocus(typeid(PrivacyPresenter)));
    EXPECT_FALSE(service.IsFocus(typeid(IHideView)));  // an interface never matches the concrete class
    service.CloseWindow<PrivacyPresenter>();
    EXPECT_EQ(privacy.hides, 1);
    EXPECT_TRUE(service.IsFocus(typeid(SettingsPresenter)));
}

TEST_F(WindowServiceTest, AnUnregisteredWindowRaisesWithItsNameInRed) {
    try {
        service.ShowWindow<PrivacyPresenter>();
        // Reached only if nothing was thrown, which would otherwise let the test pass without
        // checking the message.
        FAIL();
    } catch (const WindowNotRegisteredException& error) {
        EXPECT_STREQ(error.what(), "<color=#de5757>PrivacyPresenter is not registered</color>\n");
    }
    // The error comes before any effect: nothing is shown, signalled or pushed.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(service.AnyWindowShow());
}

// Removing a registration affects later lookups and not windows already open. The open window is
// still hidden once by the close, while showing it again raises an error because its show
// registration is gone.
TEST_F(WindowServiceTest, RemovingAHideViewLeavesItOnTheStack) {
    Register(settings);
    service.ShowWindow<SettingsPresenter>();
    service.RemoveHide<SettingsPresenter>();
    service.RemoveShow<SettingsPresenter>();
    service.CloseWindow();
    EXPECT_EQ(settings.hides, 1);
    EXPECT_THROW(service.ShowWindow<SettingsPresenter>(), WindowNotRegisteredException);
}

// BackOnMap comes once after the last hide and not once per window. A second call finds the stack
// empty and sends nothing, so the count stays at 1.
TEST_F(WindowServiceTest, CloseAllHidesTopFirstAndSignalsOnce) {
    Register(settings);
    Register(privacy);
    service.ShowWindow<SettingsPresenter>();
    service.ShowWindow<PrivacyPresenter>();
    log.clear();
    service.CloseAllWindow();
    EXPECT_EQ(log, (std::vector<std::string>{"hide privacy", "hide settings", "BackOnMap"}));
    service.CloseAllWindow();
    EXPECT_EQ(Count("BackOnMap"), 1);
}

// The view goes straight onto the stack without being registered, so the next back press hides it.
// WindowOpen is sent even though Show is never called.
TEST_F(WindowServiceTest, OverrideBackButtonPushesWithoutShowing) {
    service.OverrideBackButton(settings);
    EXPECT_EQ(settings.shows, 0);
    EXPECT_EQ(log, std::vector<std::string>{"WindowOpen"});
    service.BackButton();
    EXPECT_EQ(settings.hides, 1);
}

TEST_F(WindowServiceTest, AWindowDestroyedOnTheStackIsDroppedWithoutACall) {
    // Held by a pointer so that the test can destroy it while it is open. The fixture's own
    // privacy window is left unregistered, so showing that type reaches this one.
    auto scenePresenter = std::make_unique<PrivacyPresenter>(log, "scene");
    Register(settings);
    Register(*scenePresenter);
    service.ShowWindow<SettingsPresenter>();
    service.ShowWindow<PrivacyPresenter>();
    scenePresenter.reset();  // its scene unloaded without closing it
    log.clear();
    // The first close uses up the entry of the destroyed window and leaves no trace in the log. It
    // does not go on to the window beneath, so settings needs a second close.
    service.CloseWindow();
    EXPECT_TRUE(log.empty());
    service.CloseWindow();
    EXPECT_EQ(log, (std::vector<std::string>{"hide settings", "BackOnMap"}));
}

}  // namespace
}  // namespace corvel::testing::domain
