// The menu's footer on the shipped menu: the repeat guard, the lives gate before play (a refill
// after 24 hours or on a later day of the month), play loading the level selector, and the weapon
// store opened by itself after a scene load that asked for it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <typeindex>

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/DailyReward/LogRewardViewModel.h"
#include "InterfacesAdapters/Footer/FooterController.h"
#include "InterfacesAdapters/IAP/IAPWeaponPromotionModel.h"
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayPresenter.h"
#include "InterfacesAdapters/WeaponStore/WeaponStorePresenter.h"
#include "Shared/GameDefault.h"
#include "Shared/GlobalState.h"
#include "View/UI/Footer/FooterView.h"
#include "common/MenuSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

using InterfacesAdapters::Footer::FooterButton;
using platform::loop::DateTime;

// The fixture brings the shipped menu to a quiet state, with no window open and the repeat guard
// run out, so each test begins with its own first press. Time is moved in two ways: RunFor
// advances the loop, which the guard and the delayed opening follow, while the calendar is set by
// hand for the lives rule.
class Footer : public testing::MenuSession {
protected:
    // The static window request is cleared before the base set-up, since a menu load acts on it. A
    // fatal failure here, such as a missing footer view, keeps the test body from running.
    void SetUp() override {
        Shared::GameDefault::ShouldOpenWindow = Shared::ForceLoad::None;
        MenuSession::SetUp();
        view = World().FindObjectOfType<View::UI::Footer::FooterViewSimple>(true);
        ASSERT_NE(view, nullptr);
        Shared::GlobalState::IsNewGame = false;
        Windows().CloseAllWindow();  // the promotion and the daily reward of the first menu
        RunFor(0.6);
    }
    // The request is static, so one left by a failed test would reach the next test's menu.
    void TearDown() override {
        Shared::GameDefault::ShouldOpenWindow = Shared::ForceLoad::None;
        MenuSession::TearDown();
    }
    bool StoreOpen() {
        return Windows().IsFocus(typeid(InterfacesAdapters::WeaponStore::WeaponStorePresenter));
    }
    bool NoLivesOpen() {
        return Windows().IsFocus(typeid(InterfacesAdapters::NoLivesPlay::NoLivesPlayPresenter));
    }
    // The stored lives: `lives` left since the refill at `lastRefill`.
    void Lives(int lives, DateTime lastRefill) {
        // The refill is made with the calendar turned back to lastRefill, and the calendar is then
        // returned to the time it had. The caller must set its own "now" before calling this.
        auto& store = App().Resolve<Domain::DataAccess::ILocalDataAccess>();
        const DateTime now = calendar.Now();
        calendar.Set(lastRefill);
        store.SetRemainingLivesToDefault();
        // Set after the refill, which would otherwise overwrite the count.
        store.SetRemainingLives(lives);
        calendar.Set(now);
    }

    View::UI::Footer::FooterViewSimple* view = nullptr;
};

TEST_F(Footer, ASecondPressWithinHalfASecondIsIgnored) {
    view->_weaponStoreButton->Press();
    EXPECT_TRUE(StoreOpen());
    // The window is closed between the presses, so the next check shows whether the second press
    // opened it again.
    Windows().CloseAllWindow();
    view->_weaponStoreButton->Press();
    EXPECT_FALSE(StoreOpen()) << "the same button again at once";
    // Just past the half second of the guard; the two presses before had no loop time between
    // them.
    RunFor(0.55);
    view->_weaponStoreButton->Press();
    EXPECT_TRUE(StoreOpen());
}

TEST_F(Footer, TheAchievementsButtonWithoutItsWindowsDoesNothing) {
    auto& footer = Scene().Resolve<InterfacesAdapters::Footer::FooterViewModel>();
    // The command is executed on the view model directly, without going through a button of the
    // view.
    EXPECT_NO_THROW(footer.ButtonPressed->Execute(FooterButton::Achievements));
    EXPECT_FALSE(Windows().AnyWindowShow());
}

TEST_F(Footer, PlayPassesTheLivesGateOrOpensTheNoLivesWindow) {
    struct Case {
        const char* what;
        DateTime lastRefill;
        DateTime now;
        bool refilled;
    };
    // The cases tell the two refill rules apart. From the 31st to the 1st is 9 hours and the day
    // number falls from 31 to 1, so neither rule holds. From the 5th to the 6th is only 2 hours,
    // but 6 is later than 5, so the lives are refilled.
    const Case cases[] = {
        {"23 hours ago, the same day", DateTime(2026, 3, 5, 0, 30), DateTime(2026, 3, 5, 23, 30), false},
        {"23:00 on the 31st, 08:00 on the 1st", DateTime(2026, 3, 31, 23, 0), DateTime(2026, 4, 1, 8, 0),
         false},
        // Last: a refill lets play go on, and the menu goes.
        {"23:00 on the 5th, 01:00 on the 6th", DateTime(2026, 3, 5, 23, 0), DateTime(2026, 3, 6, 1, 0), true},
    };
    auto& store = App().Resolve<Domain::DataAccess::ILocalDataAccess>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before Lives, which puts back whatever time it finds.
        calendar.Set(c.now);
        Lives(0, c.lastRefill);
        RunFor(0.6);  // the guard rests
        view->_playButton->Press();
        // Starts at a value no case expects, so a read that writes nothing fails the checks below.
        int lives = -1;
        store.GetRemainingLives(lives);
        if (c.refilled) {
            EXPECT_EQ(lives, 3);
            EXPECT_FALSE(NoLivesOpen());
            return;  // the level selector is loading: the menu goes
        }
        EXPECT_EQ(lives, 0);
        EXPECT_TRUE(NoLivesOpen());
        view->_playButton->Press();
        EXPECT_TRUE(NoLivesOpen()) << "a refused play leaves the guard as it was";
        Windows().CloseAllWindow();
    }
}

TEST_F(Footer, PlayAfterADayOfRestLoadsTheLevelSelector) {
    calendar.Set(DateTime(2026, 4, 1, 8, 0));
    // Exactly 24 hours before now, with the day of the month going from 31 to 1. Only the 24-hour
    // rule can let this play through.
    Lives(0, DateTime(2026, 3, 31, 8, 0));
    RunFor(0.6);
    view->_playButton->Press();
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            session->WaitForWork();
            return World().Scenes().ActiveSceneName() == "LevelSelector_Tessik";
        },
        20.0));
}

TEST_F(Footer, AMenuLoadThatAskedForTheWeaponStoreOpensItAfterHalfASecond) {
    // Asked for after SetUp, which clears the request, and before the load that is to act on it.
    Shared::GameDefault::ShouldOpenWindow = Shared::ForceLoad::WeaponStore;
    auto load = World().Scenes().LoadSceneAsync("Main");
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            session->WaitForWork();
            return load->IsDone();
        },
        10.0));
    // The load is done but the half second has not passed, so the store must still be closed.
    EXPECT_FALSE(StoreOpen());
    RunFor(0.6);
    EXPECT_TRUE(StoreOpen());
    // The request is used up, so it serves one menu load and not the ones after it.
    EXPECT_EQ(Shared::GameDefault::ShouldOpenWindow, Shared::ForceLoad::None);
}

// The run's first menu opens the weapon promotion and the daily reward; a later load of the menu
// in the same run opens neither.
class FooterFirstMenu : public testing::MenuSession {
protected:
    // Both flags are static and would still be set if an earlier test in the process had shown a
    // menu. They are cleared before the base set-up because that loads the first menu. The class
    // does not derive from Footer, whose SetUp closes the very windows tested here.
    void SetUp() override {
        View::UI::Footer::FooterViewSimple::GlobalIAPPromo = false;
        View::UI::Footer::FooterViewSimple::GlobalDailyReward = false;
        MenuSession::SetUp();
    }
    // Visibility is read from the models and not from the window focus, because both windows are
    // expected to be shown at the same time.
    bool PromotionShown() {
        return App().Resolve<InterfacesAdapters::IAP::IAPWeaponPromotionModel>().Visible->Value().first;
    }
    bool DailyRewardShown() {
        return App().Resolve<InterfacesAdapters::DailyReward::LogRewardViewModel>().Visible->Value();
    }
};

TEST_F(FooterFirstMenu, OpensThePromotionAndTheDailyRewardOncePerRunNotAtEveryMenuLoad) {
    RunFor(0.6);
    EXPECT_TRUE(PromotionShown());
    EXPECT_TRUE(DailyRewardShown());
    Windows().CloseAllWindow();
    // Both must be seen closed first; otherwise the checks in the loop could not tell a window
    // left open from one opened again.
    ASSERT_FALSE(PromotionShown());
    ASSERT_FALSE(DailyRewardShown());

    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(Load("Main", true));
        // The same wait that was enough for the first menu to open both windows, so finding them
        // closed is not just a matter of looking too early.
        RunFor(0.6);
        // The first menu was loaded by SetUp, so loads 0 and 1 of this loop are reported as menu
        // loads 2 and 3.
        EXPECT_FALSE(PromotionShown()) << "menu load " << load + 2;
        EXPECT_FALSE(DailyRewardShown()) << "menu load " << load + 2;
    }
}

}  // namespace
}  // namespace corvel::testing::menu
