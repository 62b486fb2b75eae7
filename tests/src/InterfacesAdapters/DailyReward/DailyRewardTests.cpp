// The daily login reward: the strip, once-a-day opening by the date key, the claim's order (day and
// date stored and flushed before any grant), a claim while one runs, a failed claim finished by the
// next press, and the strip past its end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InterfacesAdapters/DailyReward/DailyRewardDate.h"
#include "InterfacesAdapters/DailyReward/LogRewardController.h"
#include "InterfacesAdapters/DailyReward/LogRewardPresenter.h"
#include "common/LocalSettingsDouble.h"
#include "common/TempDir.h"
#include "platform/loop/MainLoop.h"
#include "src/InterfacesAdapters/ProgressionDoubles.h"

using namespace Corvel;
using namespace Corvel::InterfacesAdapters::DailyReward;

namespace corvel::testing::progression {
namespace {

using platform::loop::DateTime;
using Shared::CurrencyName;

// Builds one day of the strip. An empty gun means no weapon is granted and zero cubes means no
// currency is, so Day(0) is a day that pays nothing and Day(0, "LaserGun") pays a weapon alone.
Shared::RewardItem Day(int cubes, std::string gun = "", std::string icon = "Cubes") {
    Shared::RewardItem item;
    item.Gold = {CurrencyName::Cube, cubes};
    item.Gun = std::move(gun);
    item.IconID = std::move(icon);
    return item;
}

// Wires the real presenter and controller to one view model, with shared settings, preferences and
// calendar. Tests act through the window service and the click command, then read the outcome from
// the doubles, the view model and the stored values.
class DailyReward : public ::testing::Test {
protected:
    // Fills the strip and subscribes before a window is shown, because the boxes are published
    // while it opens and would otherwise be missed.
    void SetUp() override {
        // The stored day is the index of the next reward: a stored 3 offers index 3, the LaserGun,
        // which the player sees as day 4.
        auto days = std::vector<Shared::RewardItem>{
            Day(100), Day(200, "", "Gems"), Day(0), Day(0, "LaserGun"), Day(500), Day(600), Day(700)};
        viewModel.ItemList->SetValue(
            std::make_shared<const std::vector<Shared::RewardItem>>(std::move(days)));
        boxes =
            viewModel.SetItemData->Subscribe([this](const Shared::RewardItemData& d) { strip.push_back(d); });
    }
    // Counts the days claimed so far and is not wrapped at the strip's length: after eight claims
    // it reads 8.
    int StoredDay() { return local.dailyRewardDays["DailyReward"]; }
    // Presses the claim button without opening the window, so the claim's own date check can be
    // tested apart from the window's.
    void Claim() { viewModel.OnClick->Execute(); }
    // Runs no frame itself, so a test can look at a claim still in progress. Callers run a frame
    // afterwards to let the claim settle.
    void OpenAndClaim() {
        windows.service.ShowWindow<LogRewardPresenter>();
        Claim();
    }

    platform::loop::MainLoop loop;
    corvel::testing::TempDir folder;
    platform::engine::Preferences preferences{folder.Path(), "player"};
    // The starting date gives the key "9-1-2026", which several tests compare with or store by
    // hand.
    platform::loop::ManualCalendarClock calendar{DateTime(2026, 1, 9, 10)};
    corvel::testing::LocalSettingsDouble local;
    corvel::testing::Windows windows;
    corvel::testing::IconsDouble icons;
    corvel::testing::RewardServiceDouble rewards;
    corvel::testing::AnalyticsDouble analytics;
    corvel::testing::NotificationDouble notifications;
    App::Services::Debug::DebugService debug;
    LogRewardViewModel viewModel;
    // The presenter and controller are constructed from the members above, so they must stay
    // declared below them.
    LogRewardPresenter presenter{viewModel, local, windows.service, icons, preferences, calendar};
    LogRewardController controller{local,       viewModel, rewards, windows.service, analytics, notifications,
                                   preferences, calendar,  debug};
    std::vector<Shared::RewardItemData> strip;
    // Declared after strip and so destroyed before it, as the subscription's callback writes into
    // that vector.
    platform::reactive::Disposable boxes;
};

// The key is day-month-year text without padding, and the hour plays no part. It is saved and
// later compared with the current date's key, so changing the format would make a day already
// claimed look unclaimed.
TEST(DailyRewardDateKey, HasNoLeadingZeros) {
    EXPECT_EQ(DateKey(DateTime(2026, 1, 9)), "9-1-2026");
    EXPECT_EQ(DateKey(DateTime(2026, 11, 19)), "19-11-2026");
    EXPECT_EQ(DateKey(DateTime(2025, 3, 5, 23, 59)), "5-3-2025");
}

TEST_F(DailyReward, FirstRunOpensWithDayOneOfferedAndNoClaimedBox) {
    windows.service.ShowWindow<LogRewardPresenter>();
    EXPECT_TRUE(viewModel.Visible->Value());
    ASSERT_EQ(strip.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // Boxes are numbered from 1 while the strip is indexed from 0.
        EXPECT_EQ(strip[i].day, i + 1);
        EXPECT_NE(strip[i].icon->Name, "Claimed");
    }
    EXPECT_EQ(strip[0].price, "100");
    EXPECT_EQ(strip[1].icon->Name, "Gems");
}

// With a stored 3, the box at index 2 turns to "Claimed" while indexes 0 and 1 keep their own
// icons. Initialising and showing a second time must leave 7 published boxes, not 14.
TEST_F(DailyReward, TheStripIsBuiltOnceAndMarksOnlyTheLastClaimedDay) {
    // Set before the first show, because the strip is not built again later.
    local.dailyRewardDays["DailyReward"] = 3;
    windows.service.ShowWindow<LogRewardPresenter>();
    presenter.Initialize();
    windows.service.ShowWindow<LogRewardPresenter>();
    ASSERT_EQ(strip.size(), 7u);
    EXPECT_EQ(strip[2].icon->Name, "Claimed");
    EXPECT_EQ(strip[0].icon->Name, "Cubes");
    EXPECT_EQ(strip[1].icon->Name, "Gems");
}

// Follows one claim from 10:00 on the 9th through its payment, stored values and closing, then
// checks that the date alone decides whether the window opens again.
TEST_F(DailyReward, AClaimPaysStoresDayAndDateFlushesAndClosesAndTheWindowStaysShutThatDay) {
    OpenAndClaim();
    loop.RunFrames(1);
    EXPECT_EQ(rewards.currencies, (std::vector<std::pair<CurrencyName, int>>{{CurrencyName::Cube, 100}}));
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(preferences.GetString("Day"), "9-1-2026");
    EXPECT_GE(local.flushes, 1);
    EXPECT_FALSE(viewModel.Visible->Value());
    windows.service.ShowWindow<LogRewardPresenter>();
    EXPECT_FALSE(viewModel.Visible->Value());

    // Just over 14 hours after the claim, so what counts is the change of date and not 24 hours
    // passing.
    calendar.Set(DateTime(2026, 1, 10, 0, 0, 1));  // the next calendar day
    windows.service.ShowWindow<LogRewardPresenter>();
    EXPECT_TRUE(viewModel.Visible->Value());
    calendar.Set(DateTime(2026, 1, 8));  // a date set back also offers again
    preferences.SetString("Day", "9-1-2026");
    windows.service.ShowWindow<LogRewardPresenter>();
    EXPECT_TRUE(viewModel.Visible->Value());
}

// Makes eight claims on eight successive dates. The stored day before the claim picks the reward
// modulo the strip's length: the eighth claim reads 7, and 7 % 7 = 0 pays the first day's 100
// cubes again.
TEST_F(DailyReward, ClaimsAcrossDaysScheduleTheReminderOnTheSecondAndReportTheSeventh) {
    for (int i = 0; i < 8; ++i) {
        calendar.Set(DateTime(2026, 2, 1 + i, 9));
        OpenAndClaim();
        loop.RunFrames(1);
    }
    EXPECT_EQ(StoredDay(), 8);
    // The eighth claim is back at the start of the strip but adds no reminder.
    EXPECT_EQ(notifications.created, 1);
    // Reporting follows the unwrapped day, so the eighth claim is reported although it pays the
    // reward at index 0.
    ASSERT_EQ(analytics.events.size(), 2u);  // the claims of index 6 and 7
    EXPECT_EQ(analytics.events[0].name, "DailyReward Day7");
    EXPECT_EQ(analytics.events[0].a, "Got");
    EXPECT_EQ(analytics.events[0].value, 1);
    EXPECT_EQ(rewards.weapons, (std::vector<std::vector<std::string>>{{"LaserGun"}}));
    // Day 3 pays nothing but still advances; past day 7 the strip starts again at day 1.
    EXPECT_EQ(rewards.currencies, (std::vector<std::pair<CurrencyName, int>>{{CurrencyName::Cube, 100},
                                                                             {CurrencyName::Cube, 200},
                                                                             {CurrencyName::Cube, 500},
                                                                             {CurrencyName::Cube, 600},
                                                                             {CurrencyName::Cube, 700},
                                                                             {CurrencyName::Cube, 100}}));
}

TEST_F(DailyReward, TheReminderIsCreatedByTheSecondDaysClaimAndNoOther) {
    const std::vector<int> after{0, 1, 1, 1, 1};  // created notifications after each claim
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Moves to a new date on each pass, since a second claim on the same date would neither
        // pay nor advance the day.
        calendar.Set(DateTime(2026, 2, 1 + static_cast<int>(i), 9));
        OpenAndClaim();
        loop.RunFrames(1);
        EXPECT_EQ(notifications.created, after[i]) << "after the claim of index " << i;
    }
}

// Day and date are written before the weapon is asked for, so after the refusal the stored day is
// already 4 and reopening the window on that date keeps it shut.
TEST_F(DailyReward, AFailedWeaponGrantHasAlreadyStoredTheDaySoItNeverPaysTwice) {
    local.dailyRewardDays["DailyReward"] = 3;  // the LaserGun day
    rewards.failWeapon = true;
    OpenAndClaim();
    loop.RunFrames(1);
    EXPECT_EQ(StoredDay(), 4);
    EXPECT_EQ(preferences.GetString("Day"), "9-1-2026");
    EXPECT_TRUE(viewModel.Visible->Value());  // the claim ended at the grant: the window stays
    windows.service.CloseAllWindow();
    windows.service.ShowWindow<LogRewardPresenter>();
    EXPECT_FALSE(viewModel.Visible->Value());  // today is claimed
    // The double records a refused request too, so this one entry is the failed grant, and
    // reopening the window asked for no other.
    EXPECT_EQ(rewards.weapons.size(), 1u);
}

// Two more presses during a held grant must not start claims of their own: one weapon request is
// made and the day goes from 3 to 4, not to 6.
TEST_F(DailyReward, APressWhileAClaimRunsIsIgnored) {
    local.dailyRewardDays["DailyReward"] = 3;
    rewards.holdWeapon = true;
    OpenAndClaim();
    // True before a frame has run, because the press runs the claim straight through to the held
    // grant.
    EXPECT_TRUE(controller.IsClaiming());
    Claim();
    Claim();
    // Completes the held grant; the frame that follows lets the claim run on to its end.
    rewards.pending.TrySetResult();
    loop.RunFrames(1);
    EXPECT_FALSE(controller.IsClaiming());
    EXPECT_EQ(rewards.weapons.size(), 1u);
    EXPECT_EQ(StoredDay(), 4);
    Claim();  // a later press on the same date finds the date's reward claimed
    loop.RunFrames(1);
    EXPECT_EQ(StoredDay(), 4);
    // On a new date the next press is accepted again, which shows that the finished claim left
    // nothing blocking.
    calendar.Set(DateTime(2026, 1, 10, 9));
    Claim();
    loop.RunFrames(1);
    EXPECT_EQ(StoredDay(), 5);
}

// The flush comes before the grants, so when it fails no currency has been paid out.
TEST_F(DailyReward, AFailedFlushStopsTheClaimBeforeAnythingIsPaid) {
    local.failFlush = true;
    OpenAndClaim();
    loop.RunFrames(1);
    EXPECT_TRUE(rewards.currencies.empty());
    EXPECT_TRUE(viewModel.Visible->Value());
    // The running mark must be cleared on failure as well, or later presses would be ignored and
    // the claim could not be retried.
    EXPECT_FALSE(controller.IsClaiming());
}

// A claim that fails at one step: the window stays open, and the next press on the same date
// finishes that same day's reward (never the next day's), paying each part of it once; a press after
// that pays nothing more that date.
struct FailedClaim {
    // Becomes part of the generated test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool failStore;                                     // the day store cannot be written
    bool failWeapon;                                    // the weapon grant is refused
    std::vector<std::vector<std::string>> weaponCalls;  // every grant asked for, refused ones too
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailedClaim. Failure messages then show the case's name instead of raw bytes.
void PrintTo(const FailedClaim& c, std::ostream* out) {
    *out << c.name;
}

class DailyRewardFailedClaim : public DailyReward, public ::testing::WithParamInterface<FailedClaim> {};

// Three presses on one date: the first fails, the second finishes the reward at index 1, and the
// third changes nothing.
TEST_P(DailyRewardFailedClaim, IsRetriedForTheSameDaysRewardOnlyAndThenPaysNothingMore) {
    const FailedClaim& c = GetParam();
    // Replaces the fixture's strip before it is first shown. Index 1 pays both cubes and a weapon,
    // so a part paid twice would show, and the Rifle at index 2 would appear if the retry moved on
    // to the next day.
    viewModel.ItemList->SetValue(std::make_shared<const std::vector<Shared::RewardItem>>(
        std::vector<Shared::RewardItem>{Day(100), Day(50, "LaserGun"), Day(500, "Rifle")}));
    // Index 1 is also the day that creates the reminder, which lets the test see whether a claim
    // ran to its end.
    local.dailyRewardDays["DailyReward"] = 1;
    local.failFlush = c.failStore;
    rewards.failWeapon = c.failWeapon;
    OpenAndClaim();
    loop.RunFrames(1);
    EXPECT_TRUE(viewModel.Visible->Value()) << "the claim ended at its failure: the window stays open";
    EXPECT_EQ(notifications.created, 0);

    // The calendar is left alone, so the retry falls on the same date. In the weapon case that
    // date is already stored as claimed, so the controller has to tell an unfinished claim from a
    // finished one.
    local.failFlush = false;
    rewards.failWeapon = false;
    Claim();
    loop.RunFrames(1);
    EXPECT_EQ(StoredDay(), 2);
    EXPECT_EQ(preferences.GetString("Day"), "9-1-2026");
    // One 50-cube payment in both cases, even where the weapon was asked for twice.
    EXPECT_EQ(rewards.currencies, (std::vector<std::pair<CurrencyName, int>>{{CurrencyName::Cube, 50}}));
    EXPECT_EQ(rewards.weapons, c.weaponCalls);
    EXPECT_EQ(notifications.created, 1);  // the finished second day's claim
    EXPECT_FALSE(viewModel.Visible->Value());

    Claim();
    loop.RunFrames(1);
    EXPECT_EQ(StoredDay(), 2);
    EXPECT_EQ(rewards.currencies.size(), 1u);
    EXPECT_EQ(rewards.weapons, c.weaponCalls);
    EXPECT_EQ(notifications.created, 1);
}

// A refused weapon is asked for again on the retry, giving two LaserGun calls. A failed day store
// stops the claim before the grants, so the retry makes the one call.
INSTANTIATE_TEST_SUITE_P(
    Steps, DailyRewardFailedClaim,
    ::testing::Values(FailedClaim{"WeaponGrant", false, true, {{"LaserGun"}, {"LaserGun"}}},
                      FailedClaim{"DayStore", true, false, {{"LaserGun"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window is never opened here, so it is the claim itself that compares the stored date with
// today's and refuses.
TEST_F(DailyReward, AClaimOnAnAlreadyClaimedDatePaysNothing) {
    preferences.SetString("Day", "9-1-2026");
    local.dailyRewardDays["DailyReward"] = 2;
    Claim();
    loop.RunFrames(1);
    EXPECT_EQ(StoredDay(), 2);
    EXPECT_TRUE(rewards.currencies.empty());
    calendar.Set(DateTime(2026, 1, 10, 9));
    Claim();
    loop.RunFrames(1);
    // The new date claims index 2, which pays nothing, yet the stored day still moves from 2 to 3.
    EXPECT_EQ(StoredDay(), 3);
}

}  // namespace
}  // namespace corvel::testing::progression
