// The connection check of the start-up and the no-internet window, on the stand-in web client:
// the answer on a device without network, with network, the status range of the synchronous
// probe, and what Retry and Exit do.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfacesAdapters/NoInternet/CheckInternet.h"
#include "InterfacesAdapters/NoInternet/NoInternetController.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/web/StandInWebClient.h"

using namespace Corvel;
using namespace Corvel::InterfacesAdapters::NoInternet;

namespace corvel::testing::adapters {
namespace {

using platform::engine::NetworkReachability;
using SystemUtilities::CheckInternet;

const std::vector<std::string> Probes = {"https://a.example/", "https://b.example/", "https://c.example/",
                                         "https://d.example/"};

// CheckInternet keeps its state in statics, so each test clears what an earlier one left and then
// hands over its own client, application and addresses. The destructor body runs before the
// members are destroyed, so the statics are cleared while the client and the world still exist.
class ConnectionCheck : public ::testing::Test {
protected:
    ConnectionCheck() {
        CheckInternet::Reset();
        CheckInternet::Setup(web, world->App(), world.Log(), Probes);
    }
    ~ConnectionCheck() override { CheckInternet::Reset(); }

    // Gives every probe the same answer after the delay in milliseconds. A probe without an answer
    // fails, which some tests rely on.
    void Answer(long status, int delayMs = 50) {
        for (const auto& url : Probes)
            web.SetAnswer(url, platform::web::StandInAnswer{status, "", delayMs, std::nullopt, ""});
    }

    platform::engine::testing::TestWorld world;
    platform::web::StandInWebClient web{world.Loop(), &world->App()};
    NoInternetViewModel viewModel;
    NoInternetController controller{viewModel, world->App()};
};

TEST_F(ConnectionCheck, ADeviceWithoutNetworkAnswersFalseAtOnceShowsTheWindowAndSendsNothing) {
    world->App().SetInternetReachability(NetworkReachability::NotReachable);
    // The probes would succeed, so the false can only come from the reachability, which is looked
    // at before anything is sent.
    Answer(200);
    EXPECT_FALSE(controller.CheckIfInternet());
    EXPECT_TRUE(viewModel.Visible->Value());
    EXPECT_TRUE(web.Requests().empty());
}

TEST_F(ConnectionCheck, WithNetworkTheFirstAnswerIsTrueWhateverTheProbesLaterFind) {
    world->App().SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Nothing answers: every probe fails.
    EXPECT_TRUE(controller.CheckIfInternet());
    EXPECT_FALSE(viewModel.Visible->Value());
    // The first call started a check and returned before it ended. This run lets its probes fail
    // and the result be stored, which the next call returns.
    world.RunFor(1.0);
    EXPECT_FALSE(viewModel.Visible->Value()) << "the window is set only when asked";
    EXPECT_FALSE(controller.CheckIfInternet()) << "the stored answer of the finished check";
}

TEST_F(ConnectionCheck, TheSynchronousProbeTakesStatusesUpTo298) {
    world->App().SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The accepted range runs from 200 to 298 inclusive: 298 counts as online, 299 no longer does.
    for (const auto& [status, online] : std::vector<std::pair<long, bool>>{
             {200, true}, {298, true}, {299, false}, {404, false}, {199, false}}) {
        SCOPED_TRACE(status);
        Answer(status, 0);
        EXPECT_EQ(CheckInternet::CheckIfOnline(), online);
        // A failed probe leaves the outcome empty, even right after a successful one, as when 299
        // follows 298.
        EXPECT_EQ(CheckInternet::LastOutcome(), online ? "connected" : "");
    }
}

TEST_F(ConnectionCheck, TheFallbackAnswersTrueOnTheFirstSuccessAndFalseOnlyAfterTheLastFailure) {
    world->App().SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // The first probe fails after 10 ms and the second succeeds after 300 ms. At 0.1 s only
    // failures can have come in, and these must not settle the answer while a probe is still open.
    web.SetAnswer(Probes[0], {500, "", 10, std::nullopt, ""});
    web.SetAnswer(Probes[1], {200, "", 300, std::nullopt, ""});
    auto found = CheckInternet::CheckFallBack();
    world.RunFor(0.1);
    EXPECT_FALSE(found.IsCompleted());
    world.RunUntil([&] { return found.IsCompleted(); });
    EXPECT_TRUE(found.Result());

    // With no answers left every probe fails, so the result is false once the last one has ended.
    web.ClearAnswers();
    auto none = CheckInternet::CheckFallBack();
    world.RunUntil([&] { return none.IsCompleted(); });
    EXPECT_FALSE(none.Result());
    EXPECT_EQ(CheckInternet::AvailableServers(), 0);
}

TEST_F(ConnectionCheck, RetryHidesTheWindowOnlyOnceAFinishedCheckFoundTheNetwork) {
    world->App().SetInternetReachability(NetworkReachability::NotReachable);
    ASSERT_FALSE(controller.CheckIfInternet());
    ASSERT_TRUE(viewModel.Visible->Value());

    // The network comes back.
    world->App().SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Answer(200);
    // This press starts a new check but still goes by the stored false. The probes answer after 50
    // ms, well within the run below, so the second press finds the new result.
    viewModel.Retry->Execute();
    EXPECT_TRUE(viewModel.Visible->Value()) << "the first press shows the previous answer";
    world.RunFor(1.0);
    viewModel.Retry->Execute();
    EXPECT_FALSE(viewModel.Visible->Value());
}

TEST_F(ConnectionCheck, ExitWhileOfflineLeavesTheWindowAndOnlineHidesIt) {
    world->App().SetInternetReachability(NetworkReachability::NotReachable);
    ASSERT_FALSE(controller.CheckIfInternet());
    viewModel.Exit->Execute();
    EXPECT_TRUE(viewModel.Visible->Value());
    world->App().SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Answer(200, 0);
    // Unlike Retry, a single press is enough here: the window goes without the loop being run in
    // between.
    viewModel.Exit->Execute();
    EXPECT_FALSE(viewModel.Visible->Value());
}

}  // namespace
}  // namespace corvel::testing::adapters
