// The daily-reward reminder on the notification stand-in: the channel registrations, the fire
// time fixed when the service starts (only the day count read), the permission roads, and one
// more copy of the same reminder per request; the start step hands the configuration over.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "App/DataAccess/NotificationConfigurationProvider.h"
#include "App/Services/Host/LoopHost.h"
#include "App/Services/PushNotifications/AndroidNotificationsStrategy.h"
#include "App/Services/PushNotifications/IOSNotificationStrategy.h"
#include "Domain/UseCases/PushNotifications/InitPushNotificationsServiceUseCase.h"
#include "InterfacesAdapters/PushNotifications/NotificationService.h"
#include "common/DebugLog.h"
#include "platform/engine/EngineLog.h"
#include "platform/loop/CalendarClock.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/NotificationCenter.h"

using namespace Corvel;
using namespace Corvel::App;
using namespace Corvel::App::Services::PushNotifications;

namespace corvel::testing::monetization {
namespace {

using platform::loop::DateTime;
using platform::sdk::Outcome;

// Wires the whole reminder chain by hand: the start step reads the provider and sets up the
// service, and the service passes setup and requests on to the strategy. The strategy answers to
// the center, the clock and the two logs. Members that receive others by reference are declared
// after them, so construction finds them ready and destruction runs in the opposite order; keep
// that order when adding one.
class Reminder : public ::testing::Test {
protected:
    Reminder() {
        asset._title = "Daily reward";
        asset._message = "Come back for it";
        asset._smallIcon = "small";
        asset._largeIcon = "large";
        // Only the 1 in the day place may reach the schedule. The other values are far from the
        // test clock, so reading the year, month or hour by mistake would move the fire time
        // visibly.
        asset._fireTime = Entities::PushNotifications::NotificationDateTime{2030, 7, 1, 5, 6, 7};
    }
    // The start step as the container runs it, on the clock at `now`.
    void Start(DateTime now) {
        // The clock has to be set before Initialize, because the fire time is worked out from it
        // during the start and then kept.
        clock.Set(now);
        start.Initialize();
        // Lets work queued on the loop by the start step finish, including a failure, before a
        // test looks at the results.
        loop.RunFor(0.05);
    }
    // Keeps only the text of each engine log entry, so tests can count or compare plain strings.
    std::vector<std::string> EngineLines() const {
        std::vector<std::string> out;
        for (const auto& e : engineLog.Entries())
            out.push_back(e.text);
        return out;
    }

    platform::loop::MainLoop loop;
    platform::sdk::NotificationCenter center{loop};
    platform::loop::ManualCalendarClock clock;
    platform::engine::EngineLog engineLog;
    corvel::testing::DebugLog log;
    NotificationConfigurationObject asset;
    DataAccess::NotificationConfigurationProvider provider{asset};
    AndroidNotificationsStrategy strategy{log, center, clock, engineLog};
    InterfacesAdapters::PushNotifications::NotificationService service{strategy};
    Corvel::App::Services::Host::LoopHost host{loop};
    Domain::UseCases::PushNotifications::InitPushNotificationsServiceUseCase start{service, provider, host};
};

TEST_F(Reminder, TheStartRegistersTheMainGroupAndItsDefaultChannel) {
    Start(DateTime(2026, 3, 10, 9, 0));
    ASSERT_EQ(center.ChannelGroups().size(), 1u);
    EXPECT_EQ(center.ChannelGroups()[0].Id, "Main");
    EXPECT_EQ(center.ChannelGroups()[0].Name, "Main notifications");
    ASSERT_EQ(center.Channels().size(), 1u);
    const auto& channel = center.Channels()[0];
    EXPECT_EQ(channel.Id, "0");
    EXPECT_EQ(channel.Name, "Default Channel");
    EXPECT_EQ(channel.Importance, 3);
    EXPECT_EQ(channel.Description, "Daily Reward Notifications");
    EXPECT_EQ(channel.Group, "Main");
    EXPECT_TRUE(center.Scheduled().empty()) << "nothing is scheduled before it is asked for";
    // The pieces are the computed fire time, not the asset's: 10 March 2026 09:00 plus 1 day gives
    // 11 - 3 - 2026 - 9 - 0 - 0 - 0, followed by the two icons and the same moment in full.
    EXPECT_EQ(log.lines.back(),
              "Notification setup: Daily reward - Come back for it - 11 - 3 - 2026 - 9 - 0 - 0 - 0 - small - "
              "large - "
              "2026-03-11 09:00:00.0000000");
}

TEST_F(Reminder, ItFiresTheConfiguredDaysAfterTheStartNotAfterTheRequest) {
    Start(DateTime(2026, 3, 10, 9, 0));
    // Thirty hours take the clock to 11 March 15:00, already past the fire time. Had the day been
    // added at the request, the copies would be due on 12 March 15:00 instead of 11 March 09:00.
    clock.Advance(std::chrono::hours(30));
    service.CreateNotification();
    service.CreateNotification();
    EXPECT_TRUE(center.Scheduled().empty()) << "returns at once; the permission answer comes later";
    // The permission answers arrive through the loop, so both copies appear only once it has run.
    loop.RunFor(0.2);
    ASSERT_EQ(center.Scheduled().size(), 2u) << "each request schedules one more copy";
    for (const auto& scheduled : center.Scheduled()) {
        EXPECT_EQ(scheduled.Channel, "0");
        EXPECT_EQ(scheduled.Notification.FireTime, DateTime(2026, 3, 11, 9, 0))
            << "day only: month, year, hour... unread";
        EXPECT_EQ(scheduled.Notification.Title, "Daily reward");
        EXPECT_EQ(scheduled.Notification.Text, "Come back for it");
        EXPECT_EQ(scheduled.Notification.SmallIcon, "small");
        EXPECT_EQ(scheduled.Notification.LargeIcon, "large");
    }
    EXPECT_TRUE(log.Has("Notification scheduled: Daily reward - Come back for it"));
}

TEST_F(Reminder, ARefusedPermissionSchedulesNothingAndTheNextRequestAsksAgain) {
    Start(DateTime(2026, 3, 10, 9, 0));
    // A cancelled and a failed permission request end the same way. Each queued outcome serves one
    // request, so the queue is empty again after this loop.
    for (const Outcome& refusal : {Outcome::Cancel(), Outcome::Failure(1)}) {
        center.Script().Queue("permission", refusal);
        service.CreateNotification();
        loop.RunFor(0.2);
        EXPECT_TRUE(center.Scheduled().empty());
    }
    const auto lines = EngineLines();
    // The refusal is written to the engine log, not to the debug log that carries the setup and
    // scheduling lines.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Permission denied"), 2);
    service.CreateNotification();
    loop.RunFor(0.2);
    // Two refused requests and one granted make 3 asks: a refusal is not remembered. Only the last
    // one, answered by the default outcome, leaves a scheduled copy.
    EXPECT_EQ(center.Calls().Count("Notifications.RequestPermission"), 3u);
    EXPECT_EQ(center.Scheduled().size(), 1u);
}

TEST_F(Reminder, APendingPermissionKeepsWaitingFrameAfterFrame) {
    Start(DateTime(2026, 3, 10, 9, 0));
    center.Script().Queue("permission", Outcome::Never());
    service.CreateNotification();
    // A simulated minute passes without an answer. There is no timeout that would turn the wait
    // into a refusal, so neither a schedule nor a denial line may appear.
    loop.RunFor(60.0);
    EXPECT_TRUE(center.Scheduled().empty());
    EXPECT_TRUE(EngineLines().empty());
}

TEST_F(Reminder, ADayCountBeyondTheCalendarIsReportedAndRegistersNothing) {
    // The provider was built before this change, yet it counts, because the asset is read when the
    // start runs. Ten million days is about 27,000 years, which no longer fits the calendar when
    // added to 2026.
    asset._fireTime.day = 10'000'000;
    Start(DateTime(2026, 3, 10, 9, 0));
    // The failure does not come out of Initialize; it surfaces among the loop's unhandled errors,
    // labelled with the step that failed.
    const auto errors = loop.TakeUnhandledErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].context, "notifications start");
    // An empty channel list also fixes the order inside the setup: the date is computed before a
    // channel is registered, so a bad day count leaves nothing half done.
    EXPECT_TRUE(center.Channels().empty());
}

TEST(OtherPlatformNotifications, RegisterAndScheduleNothing) {
    platform::loop::MainLoop loop;
    corvel::testing::DebugLog log;
    // This strategy is given only a log, so an empty log after both calls is the visible proof
    // that they do nothing, even with a default configuration.
    IOSNotificationStrategy strategy{log};
    strategy.Init(Entities::PushNotifications::NotificationConfiguration());
    strategy.CreateNotification();
    loop.RunFor(0.1);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace corvel::testing::monetization
