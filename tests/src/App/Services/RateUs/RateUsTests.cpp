// The review prompt on the review stand-in: a flow that is requested and launched, each failure
// that ends it (logged with its code, nothing more), and a launch the device declines to show.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Services/RateUs/RateUsService.h"
#include "common/DebugLog.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/ReviewClient.h"

using namespace Corvel::App::Services::RateUs;

namespace corvel::testing::monetization {
namespace {

using platform::sdk::Outcome;

TEST(RateUs, EachRoadOfTheReviewFlow) {
    // One row scripts the two answers of the flow and states how many launches must follow and
    // which line must close the log.
    struct Case {
        const char* name;
        Outcome request;
        Outcome launch;
        std::size_t launches;
        std::string lastLine;
    };
    // The failed request row scripts a successful launch, so its launch count of 0 shows that the
    // flow stopped before launching.
    for (const Case& c : std::vector<Case>{
             {"launched", Outcome::Success(), Outcome::Success(), 1, "Review flow launched successfully."},
             {"declined by the device", Outcome::Success(), Outcome::Cancel(), 1,
              "Review flow could not be launched."},
             {"request failed", Outcome::Failure(2), Outcome::Success(), 0,
              "requestFlowOperation.GetResult() False"},
             {"launch failed", Outcome::Success(), Outcome::Failure(1), 1, "Error 1 ServiceUnavailable"},
         }) {
        SCOPED_TRACE(c.name);
        // Call counts and log lines accumulate, so each row gets its own loop, client and log.
        platform::loop::MainLoop loop;
        platform::sdk::ReviewClient review{loop};
        review.Script().SetDefault("request", c.request);
        review.Script().SetDefault("launch", c.launch);
        corvel::testing::DebugLog log;
        RateUsService service{log, review};
        service.ShowRateUs();
        // These two lines are written inside the call itself; everything after them needs the loop
        // to run.
        EXPECT_EQ(log.lines, std::vector<std::string>({"RateUs", "requestFlowOperation"}))
            << "returns at once";
        loop.RunFor(1.0);
        EXPECT_EQ(review.Calls().Count("Review.LaunchReviewFlow"), c.launches);
        ASSERT_FALSE(log.lines.empty());
        // Only the closing line is compared. A failed request logs its error code before this
        // line, which the next test looks for.
        EXPECT_EQ(log.lines.back(), c.lastLine);
    }
}

TEST(RateUs, AFailedRequestLogsItsCodeAsNumberAndName) {
    platform::loop::MainLoop loop;
    platform::sdk::ReviewClient review{loop};
    review.Script().SetDefault("request", Outcome::Failure(2));
    corvel::testing::DebugLog log;
    RateUsService service{log, review};
    service.ShowRateUs();
    loop.RunFor(1.0);
    // Code 2 is written as a number plus its name. It is searched for anywhere in the log, because
    // the line with the operation's False result comes after it.
    EXPECT_TRUE(log.Has("Error 2 NetworkUnavailable"));
}

TEST(RateUs, EveryPromptAsksForAFreshFlow) {
    platform::loop::MainLoop loop;
    platform::sdk::ReviewClient review{loop};
    corvel::testing::DebugLog log;
    RateUsService service{log, review};
    // Nothing is scripted here, so the client's default answers apply, and both prompts go through
    // one service. Two requests for two prompts mean the flow object of the first is not kept for
    // the second.
    service.ShowRateUs();
    loop.RunFor(1.0);
    service.ShowRateUs();
    loop.RunFor(1.0);
    EXPECT_EQ(review.Calls().Count("Review.RequestReviewFlow"), 2u);
    EXPECT_EQ(review.Calls().Count("Review.LaunchReviewFlow"), 2u);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Review flow launched successfully."), 2);
}

}  // namespace
}  // namespace corvel::testing::monetization
