// The score breakdown and the daily reward strip as the player sees them.

#include <gtest/gtest.h>

#include "Installers/GameRegistration.h"
#include "View/MissionCompleteView.h"
#include "View/UI/DailyReward/LogRewardView.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

namespace Corvel::View {
namespace {

// The lambda captures nothing, so the options can be returned and used by any test here.
platform::engine::testing::TestWorld::Options Registered() {
    platform::engine::testing::TestWorld::Options o;
    o.setup = [](platform::engine::World& w) { Root::Installers::RegisterGameTypes(w); };
    return o;
}

TEST(MissionCompleteViewLines, StartHiddenAtZeroWithAnEmptyCollectablesLineAndFollowTheViewModel) {
    platform::engine::testing::TestWorld world{Registered()};
    auto& root = world->CreateGameObject("MissionComplete");
    auto& view = root.AddComponent<MissionCompleteView>();
    // Makes a child of the view's root with a text on it and returns a pointer to that text. The
    // world owns the object.
    auto text = [&](const char* name) -> platform::ui::Text* {
        auto& o = world->CreateGameObject(name, &root.GetTransform());
        return &o.AddComponent<platform::ui::Text>();
    };
    view.killScoreText = text("Kills");
    view.totalScoreText = text("Total");
    view.collectableText = text("Collectables");
    auto& continueObject = world->CreateGameObject("Continue", &root.GetTransform());
    continueObject.AddComponent<platform::ui::RectTransform>();
    view._homeButton = &continueObject.AddComponent<platform::ui::Button>();
    InterfacesAdapters::RewardScreen::RewardScreenViewModel vm;
    // Comes after the text and button fields are filled, because Configure already writes the
    // start values into them, as the checks below show.
    view.Configure(vm);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(view.killScoreText->GetText(), "0");
    EXPECT_EQ(view.collectableText->GetText(), "");
    // These values are set after Configure, so the texts can be right only if the view follows
    // later changes. The two scores differ, so a mix-up of the fields would show.
    vm.TotalKillScore->SetValue(300);
    vm.FinalScore->SetValue(850);
    // The leading space is expected back unchanged: the view must not trim the line.
    vm.CollectableText->SetValue(" Collectables 5/5");
    vm.Visible->SetValue(true);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(view.killScoreText->GetText(), "300");
    EXPECT_EQ(view.totalScoreText->GetText(), "850");
    EXPECT_EQ(view.collectableText->GetText(), " Collectables 5/5");
    int continues = 0;
    auto counting = vm.Continue->Subscribe([&] { ++continues; });
    // Raises the click directly, so no pointer input or layout is needed. A count of 2 would mean
    // that one click continues twice.
    view._homeButton->onClick.Raise();
    EXPECT_EQ(continues, 1);  // home continues as well
}

TEST(LogRewardStrip, EachDayBoxShowsItsAmountIconAndNumber) {
    platform::engine::testing::TestWorld world{Registered()};
    auto& box = world->CreateGameObject("Box");
    auto& boxView = box.AddComponent<UI::DailyReward::LogBoxView>();
    auto& dayObject = world->CreateGameObject("Day", &box.GetTransform());
    boxView._day = &dayObject.AddComponent<platform::ui::Text>();
    // The box serves as the template, so it is switched off and is not itself a visible day.
    box.SetActive(false);

    auto& window = world->CreateGameObject("DailyReward");
    auto& view = window.AddComponent<UI::DailyReward::LogRewardView>();
    view._boxTemplate = platform::engine::ObjectTemplate(box);
    // The strip starts without children, so the child count below is the number of boxes made.
    view._boxParent = &world->CreateGameObject("Strip", &window.GetTransform());
    Shared::RewardItem day;
    day.Gold = {Shared::CurrencyName::Cube, 100};
    view._logBoxRewards = {day, day};
    InterfacesAdapters::DailyReward::LogRewardViewModel vm;
    view.Configure(vm);
    // Both configured rewards are in the list, yet no box exists so far. A box is made when
    // SetItemData runs, so one call gives one child although there are two days.
    EXPECT_EQ(vm.ItemList->Value()->size(), 2u);
    EXPECT_FALSE(window.ActiveSelf());
    // A null icon is accepted, and the day number is shown as given: 2 becomes "Day 2", with
    // nothing added.
    vm.SetItemData->Execute(Shared::RewardItemData{"100", nullptr, 2});
    ASSERT_EQ(view._boxParent->GetTransform().ChildCount(), 1u);
    auto* made = view._boxParent->GetTransform().GetChild(0).GetGameObject().GetComponent<UI::DailyReward::LogBoxView>();
    ASSERT_NE(made, nullptr);
    // The text reference has to be set in the copy too. Stopping here avoids reading through a
    // null one.
    ASSERT_TRUE(made->_day);
    EXPECT_EQ(made->_day->GetText(), "Day 2");
}

}  // namespace
}  // namespace Corvel::View
