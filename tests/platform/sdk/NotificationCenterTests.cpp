/*
 * Checks the permission request and the scheduling of notifications. A request starts as Pending
 * and takes its final status from a scripted outcome once the loop has run. Notifications need a
 * registered channel, and a channel that names a group needs that group first; whatever breaks
 * these rules throws and leaves nothing behind.
 */
#include <gtest/gtest.h>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/NotificationCenter.h"

namespace platform::sdk::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;

class NotificationCenterTest : public ::testing::Test {
protected:
    // The group has to come first, because the channel names "Main" as its group and a missing
    // group is refused.
    void Register() {
        center.RegisterChannelGroup({"Main", "Main notifications", ""});
        center.RegisterChannel({"0", "Default Channel", 3, "Daily Reward Notifications", "Main"});
    }
    loop::MainLoop loop;
    NotificationCenter center{loop};
};

struct PermissionCase {
    Outcome outcome;
    PermissionStatus expected;
};

class PermissionAnswer : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(PermissionAnswer, StaysPendingUntilTheLoopDeliversTheAnswer) {
    loop::MainLoop loop;
    NotificationCenter center{loop};
    center.Script().Queue("permission", GetParam().outcome);
    auto request = center.RequestPermission();
    // The request object is returned at once and updated later, so callers hold on to it and read
    // its status again.
    EXPECT_EQ(request->Status(), PermissionStatus::Pending);
    loop.RunFrames(3, Frame);
    EXPECT_EQ(request->Status(), GetParam().expected);
}

// The failure code picks the kind of refusal: 0 gives Denied and 1 gives DeniedDontAskAgain. Never
// leaves the request Pending even after the three frames.
INSTANTIATE_TEST_SUITE_P(Answers, PermissionAnswer,
                         ::testing::Values(PermissionCase{Outcome::Success(), PermissionStatus::Allowed},
                                           PermissionCase{Outcome::Cancel(), PermissionStatus::Denied},
                                           PermissionCase{Outcome::Failure(0), PermissionStatus::Denied},
                                           PermissionCase{Outcome::Failure(1),
                                                          PermissionStatus::DeniedDontAskAgain},
                                           PermissionCase{Outcome::Never(), PermissionStatus::Pending}));

TEST_F(NotificationCenterTest, SchedulesOnRegisteredChannelsAndCancels) {
    Register();
    const loop::DateTime fire(2026, 12, 30, 9, 0, 0);
    const int first = center.SendNotification({"Daily reward", "Come back", "icon_s", "icon_l", fire}, "0");
    // Identical content on the same channel is a second notification with its own id, not a
    // replacement of the first.
    const int second = center.SendNotification({"Daily reward", "Come back", "icon_s", "icon_l", fire}, "0");
    EXPECT_NE(first, second);
    ASSERT_EQ(center.Scheduled().size(), 2u);
    EXPECT_EQ(center.Scheduled()[0].Notification.FireTime, fire);
    EXPECT_EQ(center.Scheduled()[0].Channel, "0");
    EXPECT_TRUE(center.CancelNotification(first));
    // The id is already gone after the first cancel, so the second one returns false and leaves
    // the other notification alone.
    EXPECT_FALSE(center.CancelNotification(first));
    ASSERT_EQ(center.Scheduled().size(), 1u);
    EXPECT_EQ(center.Scheduled()[0].Id, second);
    center.CancelAllNotifications();
    EXPECT_TRUE(center.Scheduled().empty());
    // Cancelling all notifications must leave the registered channels in place.
    EXPECT_EQ(center.Channels().at(0).Group, "Main");
}

TEST_F(NotificationCenterTest, RefusesChannelsAndNotificationsItCannotPlace) {
    EXPECT_THROW(center.RegisterChannel({"0", "Default", 3, "", "Missing"}), NotificationError);
    EXPECT_THROW(center.RegisterChannelGroup({"", "No id", ""}), NotificationError);
    // Channel "0" was refused above, so this notification has no channel to go to.
    EXPECT_THROW(center.SendNotification({"t", "x", "", "", loop::DateTime()}, "0"), NotificationError);
    EXPECT_TRUE(center.Channels().empty());
    EXPECT_TRUE(center.Scheduled().empty());
}

}  // namespace
}  // namespace platform::sdk::testing
