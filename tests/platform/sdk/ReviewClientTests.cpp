/*
 * Runs review requests and launches against a MainLoop stepped by hand, so that an answer arrives
 * in a frame the test chooses. A request yields an info object, which the launch then takes;
 * queued script entries replace the default success.
 */
#include <gtest/gtest.h>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/ReviewClient.h"

namespace platform::sdk::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;

TEST(ReviewClient, RequestThenLaunchCompleteOnTheLoop) {
    loop::MainLoop loop;
    ReviewClient client{loop};
    auto request = client.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    loop.Step(Frame);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);

    auto launch = client.LaunchReviewFlow(request->GetResult());
    EXPECT_FALSE(launch->IsDone());
    loop.Step(Frame);
    ASSERT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_TRUE(launch->GetResult());

    // The info is spent: a second launch with it is refused.
    auto again = client.LaunchReviewFlow(request->GetResult());
    loop.Step(Frame);
    EXPECT_EQ(again->Error(), ReviewErrorCode::InvalidRequest);
}

TEST(ReviewClient, ScriptedErrorsAndUnansweredRequests) {
    loop::MainLoop loop;
    ReviewClient client{loop};
    // Entries under one name are used in call order: failed takes the failure, silent takes Never
    // and stays pending, and ok finds the queue empty and gets the default success.
    client.Script().Queue("request", Outcome::Failure(static_cast<int>(ReviewErrorCode::NetworkUnavailable)));
    client.Script().Queue("request", Outcome::Never());
    client.Script().Queue("launch", Outcome::Cancel());
    auto failed = client.RequestReviewFlow();
    auto silent = client.RequestReviewFlow();
    auto ok = client.RequestReviewFlow();
    loop.RunFrames(3, Frame);
    EXPECT_EQ(failed->Error(), ReviewErrorCode::NetworkUnavailable);
    EXPECT_FALSE(silent->IsDone());
    ASSERT_TRUE(ok->IsDone());
    auto launch = client.LaunchReviewFlow(ok->GetResult());
    loop.Step(Frame);
    // Cancelling is not an error here: the code stays NoError, and the boolean result alone tells
    // that nothing was launched.
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_FALSE(launch->GetResult()) << "a cancelled flow reported as launched";
    // An info made by hand, not taken from a request, is refused like a spent one.
    auto unknown = client.LaunchReviewFlow(ReviewInfo{999});
    loop.Step(Frame);
    EXPECT_EQ(unknown->Error(), ReviewErrorCode::InvalidRequest);
}

}  // namespace
}  // namespace platform::sdk::testing
