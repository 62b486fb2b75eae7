/*
 * Follows an offerwall placement from connecting through a content request to showing and
 * dismissing it. The fixture turns the SDK's events into lines of one list, so the order across
 * different events can be compared. Content is used up by one show, and a request that cannot be
 * served ends in a failure event with its reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/OfferwallSdk.h"

namespace platform::sdk::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;
using Events = std::vector<std::string>;

class OfferwallSdkTest : public ::testing::Test {
protected:
    OfferwallSdkTest() {
        sdk.RequestSucceeded.Add([this](const std::string& p) { events.push_back("succeeded " + p); });
        sdk.RequestFailed.Add([this](const std::string& p, const std::string& e) {
            events.push_back("failed " + p + ": " + e);
        });
        sdk.ContentReady.Add([this](const std::string& p) { events.push_back("ready " + p); });
        sdk.ContentShown.Add([this](const std::string& p) { events.push_back("shown " + p); });
        sdk.ContentDismissed.Add([this](const std::string& p) { events.push_back("dismissed " + p); });
    }
    void Connect() {
        // The connect answer goes into the same list as the events, so tests see "connected" or
        // "refused" in its place among them.
        sdk.Connect("key",
                    [this](bool ok, const std::string&) { events.push_back(ok ? "connected" : "refused"); });
        loop.Step(Frame);
    }
    // A moved-from vector is valid but its content is unspecified, so it is cleared to let the
    // next check start from an empty list.
    Events Take() {
        Events taken = std::move(events);
        events.clear();
        return taken;
    }
    loop::MainLoop loop;
    OfferwallSdk sdk{loop};
    Events events;
};

TEST_F(OfferwallSdkTest, ARequestBringsContentThatAShowUsesUp) {
    Connect();
    sdk.CreatePlacement("Offerwall");
    sdk.RequestContent("Offerwall");
    EXPECT_TRUE(events.size() == 1u);  // only "connected"
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), (Events{"connected", "succeeded Offerwall", "ready Offerwall"}));
    EXPECT_TRUE(sdk.IsContentReady("Offerwall"));
    sdk.ShowContent("Offerwall");
    // The content counts as used as soon as ShowContent is called, before the shown event has been
    // delivered.
    EXPECT_FALSE(sdk.IsContentReady("Offerwall"));
    loop.RunFrames(4, Frame);
    EXPECT_EQ(Take(), (Events{"shown Offerwall", "dismissed Offerwall"}));
    // Without a new request this show must bring no event at all.
    sdk.ShowContent("Offerwall");
    loop.RunFrames(4, Frame);
    EXPECT_TRUE(events.empty()) << "content shown twice";
}

TEST_F(OfferwallSdkTest, RequestsFailBeforeConnectingForUnknownPlacementsAndWhenScripted) {
    sdk.CreatePlacement("Offerwall");
    sdk.RequestContent("Offerwall");
    // Stepped before Connect so that the failure is delivered first and the list keeps the order
    // of the requests.
    loop.Step(Frame);
    Connect();
    sdk.RequestContent("Elsewhere");
    // Queued after the request for the unknown placement, which fails for its own reason; the
    // scripted failure is meant for the "Offerwall" request that follows.
    sdk.Script().Queue("request", Outcome::Failure(0, "no offers"));
    sdk.RequestContent("Offerwall");
    loop.Step(Frame);
    EXPECT_EQ(Take(),
              (Events{"failed Offerwall: the offerwall is not connected", "connected",
                      "failed Elsewhere: unknown placement Elsewhere", "failed Offerwall: no offers"}));
}

}  // namespace
}  // namespace platform::sdk::testing
