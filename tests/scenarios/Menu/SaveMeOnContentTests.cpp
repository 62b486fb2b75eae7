// The save-me window on the shipped content: its countdown on real time while the game is paused,
// the level ended when nobody answers, and a watched advertisement that stops the countdown and
// resumes play.

#include <gtest/gtest.h>

#include <string>

#include "Domain/UseCases/Ads/IShowSaveMe.h"
#include "View/UI/Ads/SaveMeView.h"
#include "View/UI/HomeScreen/HomeScreenView.h"
#include "common/MenuSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoadOperation.h"
#include "platform/loop/MainLoop.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

using View::UI::Ads::SaveMeView;

// Opens the save-me window through its use case and lets time run with the game paused, reading
// the remaining time from the text on screen. One path leaves the window unanswered until the
// level ends and the menu is loaded anew; the other presses the show button and expects the
// countdown to stand still. The first test needs no session and checks the wording alone.
class SaveMe : public testing::MenuSession {
protected:
    void SetUp() override {
        MenuSession::SetUp();
        view = World().FindObjectOfType<SaveMeView>(true);
        ASSERT_NE(view, nullptr);
    }
    void Open() {
        App().Resolve<Domain::UseCases::Ads::IShowSaveMe>().ShowSaveMe();
        Step();
    }
    std::string Countdown() { return view->_text->GetText(); }

    SaveMeView* view = nullptr;
};

TEST(SaveMeText, TheCountdownReadsMinutesAndSecondsWithALiteralColon) {
    // 15 fills both digits of the seconds; 9 below needs the leading zero, giving 00:09.
    EXPECT_EQ(View::UI::Ads::SaveMeCountdownText(15.0f),
              "This message will self-destruct in<color=red> 00:15 seconds</color>");
    EXPECT_EQ(View::UI::Ads::SaveMeCountdownText(9.0f),
              "This message will self-destruct in<color=red> 00:09 seconds</color>");
}

TEST_F(SaveMe, NobodyAnsweringCountsDownOnRealTimeAndEndsTheLevel) {
    // Kept as a number, not a pointer, because the view it belongs to may be gone once the menu
    // has loaded again.
    const int menuBefore =
        World().FindObjectOfType<View::UI::HomeScreen::HomeScreenView>(true)->GetInstanceID();
    Open();
    ASSERT_TRUE(view->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(loop.TimeScale(), 0.0f) << "the game waits while the offer is up";
    EXPECT_NE(Countdown().find("00:15"), std::string::npos);
    // 8 of the 15 seconds pass, which leaves 7 and the text 00:07.
    RunFor(8.0);
    EXPECT_NE(Countdown().find("00:07"), std::string::npos);
    // 8 + 7.5 = 15.5 seconds, just past the end of the countdown, so the window has closed but its
    // text can still be read at 00:00.
    RunFor(7.5);
    EXPECT_NE(Countdown().find("00:00"), std::string::npos);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    // The menu loads again: a fresh menu scene comes up.
    RunFor(5.0);
    EXPECT_EQ(World().Scenes().ActiveSceneName(), "Main");
    const auto* menuAfter = World().FindObjectOfType<View::UI::HomeScreen::HomeScreenView>(true);
    ASSERT_NE(menuAfter, nullptr);
    EXPECT_NE(menuAfter->GetInstanceID(), menuBefore);
    EXPECT_EQ(World().FindObjectOfType<View::UI::Ads::SaveMeView>(true), view)
        << "the window lives across scenes";
}

TEST_F(SaveMe, WatchingStopsTheCountdownAndAFullViewResumesPlay) {
    Open();
    RunFor(8.0);
    view->_showButton->Press();
    // A countdown still running would have used 13 of its 15 seconds by now and read about 00:02
    // instead of 00:07.
    RunFor(5.0);
    EXPECT_NE(Countdown().find("00:07"), std::string::npos) << "stopped where it was";
    EXPECT_FALSE(view->GetGameObject().ActiveSelf()) << "the advertisement paid out";
    EXPECT_EQ(loop.TimeScale(), 1.0f);
}

}  // namespace
}  // namespace corvel::testing::menu
