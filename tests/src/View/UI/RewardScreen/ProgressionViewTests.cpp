// The score breakdown and the daily reward strip as the player sees them.

#include <gtest/gtest.h>

#include "Installers/GameRegistration.h"
#include "View/MissionCompleteView.h"
#include "View/UI/DailyReward/LogRewardView.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

using namespace Corvel;
using namespace Corvel::View;

namespace corvel::testing::progression {
namespace {

// The setup callback registers the game's types in the world, and every test in this file starts
// from these options.
platform::engine::testing::TestWorld::Options Registered() {
    platform::engine::testing::TestWorld::Options o;
    o.setup = [](platform::engine::World& w) { Root::Installers::RegisterGameTypes(w); };
    return o;
}

TEST(MissionCompleteViewLines, StartHiddenAtZeroWithAnEmptyCollectablesLineAndFollowTheViewModel) {
    platform::engine::testing::TestWorld world{Registered()};
    auto& root = world->CreateGameObject("MissionComplete");
    auto& view = root.AddComponent<MissionCompleteView>();
    // Creates a named child of the view's root and returns its text component, which the view then
    // only points to.
    auto text = [&](const char* name) -> platform::ui::Text* {
        auto& o = world->CreateGameObject(name, &root.GetTransform());
        return &o.AddComponent<platform::ui::Text>();
    };
    // The labels are assigned before Configure, because Configure already writes the view model's
    // current values into them.
    view.killScoreText = text("Kills");
    view.totalScoreText = text("Total");
    view.collectableText = text("Collectables");
    auto& continueObject = world->CreateGameObject("Continue", &root.GetTransform());
    continueObject.AddComponent<platform::ui::RectTransform>();
    view._homeButton = &continueObject.AddComponent<platform::ui::Button>();
    InterfacesAdapters::RewardScreen::RewardScreenViewModel vm;
    view.Configure(vm);
    // Configure applies the current Visible value at once, which hides the root.
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(view.killScoreText->GetText(), "0");
    EXPECT_EQ(view.collectableText->GetText(), "");
    // Each change reaches its label within SetValue; the checks below run without stepping the
    // world.
    vm.TotalKillScore->SetValue(300);
    vm.FinalScore->SetValue(850);
    vm.CollectableText->SetValue(" Collectables 5/5");
    vm.Visible->SetValue(true);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(view.killScoreText->GetText(), "300");
    EXPECT_EQ(view.totalScoreText->GetText(), "850");
    EXPECT_EQ(view.collectableText->GetText(), " Collectables 5/5");
    int continues = 0;
    auto counting = vm.Continue->Subscribe([&] { ++continues; });
    // Raising the click event stands in for a press; the view passes it on to the view model's
    // Continue.
    view._homeButton->onClick.Raise();
    EXPECT_EQ(continues, 1);  // home continues as well
}

TEST(LogRewardStrip, EachDayBoxShowsItsAmountIconAndNumber) {
    platform::engine::testing::TestWorld world{Registered()};
    auto& box = world->CreateGameObject("Box");
    auto& boxView = box.AddComponent<UI::DailyReward::LogBoxView>();
    auto& dayObject = world->CreateGameObject("Day", &box.GetTransform());
    boxView._day = &dayObject.AddComponent<platform::ui::Text>();
    // The box is switched off before it becomes the template, so the prototype itself does not
    // appear as a day.
    box.SetActive(false);

    auto& window = world->CreateGameObject("DailyReward");
    auto& view = window.AddComponent<UI::DailyReward::LogRewardView>();
    view._boxTemplate = platform::engine::ObjectTemplate(box);
    view._boxParent = &world->CreateGameObject("Strip", &window.GetTransform());
    Shared::RewardItem day;
    day.Gold = {Shared::CurrencyName::Cube, 100};
    // Two configured days become two entries in ItemList, but Configure makes no boxes for them; a
    // box appears when SetItemData runs.
    view._logBoxRewards = {day, day};
    InterfacesAdapters::DailyReward::LogRewardViewModel vm;
    view.Configure(vm);
    EXPECT_EQ(vm.ItemList->Value()->size(), 2u);
    EXPECT_FALSE(window.ActiveSelf());
    // One call makes one box, here with amount text "100", no icon and day number 2, so a null
    // icon must be accepted.
    vm.SetItemData->Execute(Shared::RewardItemData{"100", nullptr, 2});
    ASSERT_EQ(view._boxParent->GetTransform().ChildCount(), 1u);
    auto* made = view._boxParent->GetTransform()
                     .GetChild(0)
                     .GetGameObject()
                     .GetComponent<UI::DailyReward::LogBoxView>();
    ASSERT_NE(made, nullptr);
    // The made box is a copy of the template, so its own text reference has to be set before the
    // label can be read.
    ASSERT_TRUE(made->_day);
    // The number from the item data is shown behind the word Day, so 2 gives "Day 2".
    EXPECT_EQ(made->_day->GetText(), "Day 2");
}

}  // namespace
}  // namespace corvel::testing::progression

#include "View/Transitions/FadeIn.h"
#include "View/Transitions/FadeOut.h"
#include "View/UI/RewardScreen/RewardScreenLayoutView.h"
#include "platform/ui/CanvasGroup.h"

namespace corvel::testing::progression {
namespace {

// Counts the slides it is asked for and runs them through the real fade.
class CountingTransition final : public Transitions::ITransition {
public:
    // Only a reference is kept, so the wrapped transition must outlive this object.
    explicit CountingTransition(Transitions::ITransition& real) : _real(real) {}
    platform::async::Task<> Execute(platform::ui::RectTransform& t, glm::vec2 a, glm::vec2 b,
                                    float d) override {
        // Counted when a slide is requested, before it runs, so the number says nothing about
        // whether slides finished.
        ++calls;
        return _real.Execute(t, a, b, d);
    }
    int calls = 0;

private:
    Transitions::ITransition& _real;
};

// Shared setting for the layout tests. The real fades are declared before the counting ones,
// because those bind references to them during construction.
struct LayoutWorld {
    platform::engine::testing::TestWorld world{Registered()};
    Transitions::FadeIn fadeInReal;
    Transitions::FadeOut fadeOutReal;
    CountingTransition fadeIn{fadeInReal};
    CountingTransition fadeOut{fadeOutReal};
    InterfacesAdapters::RewardScreen::RewardScreenViewModel vm;

    // Makes a column the fades can work on: they need a canvas group beside the rectangle, as a
    // fade without one ends in a faulted task.
    platform::ui::RectTransform* Rect(const char* name, platform::engine::GameObject& parent) {
        auto& o = world->CreateGameObject(name, &parent.GetTransform());
        o.AddComponent<platform::ui::CanvasGroup>();  // the sliding columns fade as they slide
        return &o.AddComponent<platform::ui::RectTransform>();
    }
};

TEST(RewardScreenLayout, TwoQuickShowsGiveOneFadeInAndHidingWhenOutDoesNothing) {
    LayoutWorld w;
    auto& root = w.world->CreateGameObject("RewardScreen");
    auto& view = root.AddComponent<UI::RewardScreen::RewardScreenView>();
    view._leaderboard = w.Rect("Leaderboard", root);
    view._rewardColumn = w.Rect("Rewards", root);
    view.Configure(w.vm, w.fadeIn, w.fadeOut);
    EXPECT_EQ(w.fadeIn.calls + w.fadeOut.calls, 0);  // configured while hidden: nothing moves
    // No time passes between these three changes, so the view must settle on the last one instead
    // of starting a slide for each.
    w.vm.Visible->SetValue(true);
    w.vm.Visible->SetValue(false);
    w.vm.Visible->SetValue(true);  // the last request counts
    // Long enough for the slide to finish, since IsOut is checked only afterwards.
    w.world.RunFor(1.5);
    EXPECT_TRUE(view.IsOut());
    // The counter rises once per column, so one show gives 2 calls; reacting to both shows would
    // have given 4.
    EXPECT_EQ(w.fadeIn.calls, 2);  // one fade-in: both columns
    EXPECT_EQ(w.fadeOut.calls, 0);
    w.vm.Visible->SetValue(false);
    w.world.RunFor(1.5);
    // IsOut is true while the columns are on screen and false again once they have been hidden,
    // and by then the root is inactive too.
    EXPECT_FALSE(view.IsOut());
    EXPECT_FALSE(root.ActiveSelf());
}

TEST(RewardScreenLayout, StarsAreNeverEmptiedAndRewardRowsFollowTheirCurrency) {
    LayoutWorld w;
    auto& root = w.world->CreateGameObject("RewardScreen");
    auto& view = root.AddComponent<UI::RewardScreen::RewardScreenView>();
    // Adds an image under the root; the view swaps its sprite between the two star icons.
    auto star = [&](const char* name) {
        auto& o = w.world->CreateGameObject(name, &root.GetTransform());
        return &o.AddComponent<platform::ui::Image>();
    };
    view._starPanel_OneStar = star("S1");
    view._starPanel_TwoStar = star("S2");
    view._starPanel_ThreeStar = star("S3");
    // Icons are given by name, and the same name is read back from the sprite, so the checks need
    // no real pictures.
    view._emptyStarIconBig = "empty";
    view._fullStarIconBig = "full";
    auto& row = w.world->CreateGameObject("RowTemplate");
    // The child order matters: the rows made from this template are read by index, with the icon
    // at 0 and the amount at 1.
    w.world->CreateGameObject("Icon", &row.GetTransform()).AddComponent<platform::ui::Image>();
    w.world->CreateGameObject("Amount", &row.GetTransform()).AddComponent<platform::ui::Text>();
    row.SetActive(false);
    view._rewardRowTemplate = platform::engine::ObjectTemplate(row);
    view._listRewards = &w.world->CreateGameObject("Rewards", &root.GetTransform());
    view._energyIcon = "energy";
    view._gemIcon = "gem";
    view.Configure(w.vm, w.fadeIn, w.fadeOut);
    // Configure puts the empty icon in place before any star count arrives.
    EXPECT_EQ(view._starPanel_ThreeStar->GetSprite()->Name(), "empty");
    view.SetStars(3);
    // The zero does not undo the three before it: stars that were filled stay filled, which the
    // next check confirms.
    view.SetStars(0);
    EXPECT_EQ(view._starPanel_ThreeStar->GetSprite()->Name(), "full");
    // Rows are made in list order: Energy with 5 becomes row 0 and Gem with 2 becomes row 1.
    w.vm.SetRewards->Execute({{Shared::CurrencyName::Energy, 5}, {Shared::CurrencyName::Gem, 2}});
    auto& rows = view._listRewards->GetTransform();
    ASSERT_EQ(rows.ChildCount(), 2u);
    EXPECT_EQ(
        rows.GetChild(0).GetChild(0).GetGameObject().GetComponent<platform::ui::Image>()->GetSprite()->Name(),
        "energy");
    // Amounts are shown as bare numbers, without a sign or currency name.
    EXPECT_EQ(rows.GetChild(0).GetChild(1).GetGameObject().GetComponent<platform::ui::Text>()->GetText(),
              "5");
    EXPECT_EQ(rows.GetChild(1).GetChild(1).GetGameObject().GetComponent<platform::ui::Text>()->GetText(),
              "2");
}

// The variant writes one value to two labels: the message carries the "SCORE: " prefix and the
// other label only the number.
TEST(RewardScreenLayout, TheVariantShowsTheFinalScoreAsItChanges) {
    LayoutWorld w;
    auto& root = w.world->CreateGameObject("RewardScreen");
    auto& view = root.AddComponent<UI::RewardScreen::RewardScreenTessikStyleView>();
    // Both labels must be assigned before Configure, which fills in the current score.
    view._scoreMessageText =
        &w.world->CreateGameObject("Message", &root.GetTransform()).AddComponent<platform::ui::Text>();
    view._scoreObjectText =
        &w.world->CreateGameObject("Score", &root.GetTransform()).AddComponent<platform::ui::Text>();
    view.Configure(w.vm, w.fadeIn, w.fadeOut);
    // The starting 0 is shown without any SetValue, so the view reads the current value when it is
    // configured.
    EXPECT_EQ(view._scoreMessageText->GetText(), "SCORE: 0");
    // A single change updates both labels at once, giving "SCORE: 850" and "850".
    w.vm.FinalScore->SetValue(850);
    EXPECT_EQ(view._scoreMessageText->GetText(), "SCORE: 850");
    EXPECT_EQ(view._scoreObjectText->GetText(), "850");
}

}  // namespace
}  // namespace corvel::testing::progression
