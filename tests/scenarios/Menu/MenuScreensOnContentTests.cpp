// The menu's home screen and tool bar as the shipped menu scene wires them: the slide of the home
// screen's columns at the menu's start and as a window, a burst of requests during a slide, the
// tool bar's settings button, and the home screen's window registration across menu loads.

#include <gtest/gtest.h>

#include <typeindex>

#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/Footer/FooterViewModel.h"
#include "InterfacesAdapters/HomeScreen/HomeScreenPresenter.h"
#include "InterfacesAdapters/Settings/SettingsPresenter.h"
#include "View/UI/HomeScreen/HomeScreenView.h"
#include "View/UI/Settings/SettingsView.h"
#include "View/UI/ToolBar/ToolBarView.h"
#include "common/MenuSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoadOperation.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

using InterfacesAdapters::HomeScreen::HomeScreenPresenter;
using View::UI::HomeScreen::HomeScreenView;

// Runs the menu and checks where its screens stand after given spans of game time. SetUp finds the
// home screen's view, and the tests read its two columns through Left and Right, where x 0 is the
// resting place on screen and a large x is off to the side. Requests go in through the presenter,
// the window service or a button; Step and RunFor then let the slides move on before the state is
// read.
class MenuScreens : public testing::MenuSession {
protected:
    void SetUp() override {
        MenuSession::SetUp();
        home = World().FindObjectOfType<HomeScreenView>(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests use home without
        // a null check.
        ASSERT_NE(home, nullptr);
    }
    glm::vec2 Left() { return home->_leftColumn->AnchoredPosition(); }
    glm::vec2 Right() { return home->_rightColumn->AnchoredPosition(); }

    HomeScreenView* home = nullptr;
};

TEST_F(MenuScreens, TheHomeScreenSlidesInAtTheMenusStartWithoutAWindow) {
    EXPECT_TRUE(home->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(home->IsFading());
    // 1000 is short of the 1500 at which a hidden column rests, so a slide that has already moved
    // a little still passes.
    EXPECT_LT(Left().x, -1000.0f);
    EXPECT_GT(Right().x, 1000.0f);
    RunFor(0.55);
    EXPECT_FALSE(home->IsFading());
    EXPECT_TRUE(home->IsOut());
    EXPECT_FLOAT_EQ(Left().x, 0.0f);
    EXPECT_FLOAT_EQ(Right().x, 0.0f);
    EXPECT_FALSE(Windows().IsFocus(typeid(HomeScreenPresenter))) << "not on the window stack";
}

TEST_F(MenuScreens, AHideAndAShowDuringTheSlideInEndShownWithoutASlideOut) {
    auto& presenter = Scene().Resolve<HomeScreenPresenter>();
    presenter.Hide();
    presenter.Show();
    bool arrived = false;
    bool slidBack = false;
    for (int i = 0; i < 90; ++i) {
        Step();
        // Read after each Step, since a column that left 0 and came back would look right at the
        // end. The first exact 0 sets arrived; another x after that counts as a slide back.
        if (Left().x == 0.0f) {
            arrived = true;
        } else if (arrived) {
            slidBack = true;
        }
    }
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(slidBack);
    EXPECT_TRUE(home->IsOut());
    EXPECT_TRUE(home->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Scene().Resolve<InterfacesAdapters::Footer::FooterViewModel>().Visible->Value());
}

TEST_F(MenuScreens, AsAWindowTheHomeScreenHidesWithTheFooterAndSlidesOut) {
    RunFor(0.6);
    Windows().ShowWindow(typeid(HomeScreenPresenter));
    auto& footer = Scene().Resolve<InterfacesAdapters::Footer::FooterViewModel>();
    EXPECT_TRUE(footer.Visible->Value());
    Windows().CloseWindow();
    // Read with no Step since the close: the footer has to go with the call itself, not with the
    // slide.
    EXPECT_FALSE(footer.Visible->Value());
    // The slide-out's transition ends with its fade, at half the slide.
    RunFor(0.1);
    EXPECT_TRUE(home->GetGameObject().ActiveInHierarchy());
    RunFor(0.5);
    EXPECT_FALSE(home->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Left().x, -1500.0f);
    EXPECT_FLOAT_EQ(Right().x, 1500.0f);
}

TEST_F(MenuScreens, TheToolBarsSettingsButtonOpensTheSettingsAboveTheMenu) {
    auto* toolbar = World().FindObjectOfType<View::UI::ToolBar::ToolBarView>();
    ASSERT_NE(toolbar, nullptr);
    toolbar->_settingsButton->Press();
    Step();
    EXPECT_TRUE(Windows().IsFocus(typeid(InterfacesAdapters::Settings::SettingsPresenter)));
    // Without the true argument the search passes over inactive objects, so a result also shows
    // that the settings view is on.
    EXPECT_TRUE(World().FindObjectOfType<View::UI::Settings::SettingsView>() != nullptr);
    EXPECT_TRUE(home->GetGameObject().ActiveInHierarchy());
}

TEST_F(MenuScreens, TheNextMenuScenesHomeScreenAnswersItsWindow) {
    auto load = World().Scenes().LoadSceneAsync("Main");
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            session->WaitForWork();
            return load->IsDone();
        },
        10.0));
    Step();
    auto* next = World().FindObjectOfType<HomeScreenView>(true);
    ASSERT_NE(next, nullptr);
    // home still holds the first scene's address; it is compared here but not followed, as that
    // view may be gone.
    ASSERT_NE(next, home);
    RunFor(0.6);
    Windows().ShowWindow(typeid(HomeScreenPresenter));
    // If the window were still tied to the first scene's screen, this close would leave the new
    // one active.
    Windows().CloseWindow();
    RunFor(0.6);
    EXPECT_FALSE(next->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace corvel::testing::menu
