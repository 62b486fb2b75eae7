/*
 * Checks that the bridge hands out classes by name, logs their static calls in the order made,
 * lets that log be merged with another one, and throws for names it does not know.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/NativeBridge.h"

namespace platform::sdk::testing {
namespace {

TEST(NativeBridge, TheWatchdogClassIsFoundByNameAndItsStaticCallsAreRecordedInOrder) {
    NativeBridge bridge;
    // This handle is dropped at once and a second one is looked up below; both must write to the
    // same log.
    bridge.FindClass("ANRSupervisor").CallStatic("create");
    auto watchdog = bridge.FindClass("ANRSupervisor");
    watchdog.CallStatic("start");
    watchdog.CallStatic("stop");
    EXPECT_EQ(bridge.Calls().Text(), "ANRSupervisor.create()\nANRSupervisor.start()\nANRSupervisor.stop()\n");
    EXPECT_EQ(bridge.CallCount("ANRSupervisor", "start"), 1u);
}

TEST(NativeBridge, ItsCallsMergeWithAnotherStandInsInTheOrderTheyWereMade) {
    NativeBridge bridge;
    CallLog other;
    auto watchdog = bridge.FindClass("ANRSupervisor");
    watchdog.CallStatic("start");
    other.Record("Ads.ShowRewardedVideo");
    watchdog.CallStatic("stop");
    std::vector<std::string> names;
    // The other log is passed first, yet its record comes out in the middle: merging goes by when
    // calls were made, not by argument order.
    for (const auto& record : CallLog::Merge({&other, &bridge.Calls()}))
        names.push_back(record.Text());
    EXPECT_EQ(names, (std::vector<std::string>{"ANRSupervisor.start()", "Ads.ShowRewardedVideo()",
                                               "ANRSupervisor.stop()"}));
}

TEST(NativeBridge, UnknownClassesAndOperationsThrowAndRecordNothing) {
    NativeBridge bridge;
    EXPECT_THROW(bridge.FindClass("Missing"), NativeBridgeError);
    // The class is found here, so the exception comes from CallStatic, which must refuse the
    // operation before anything is logged.
    EXPECT_THROW(bridge.FindClass("ANRSupervisor").CallStatic("restart"), NativeBridgeError);
    EXPECT_TRUE(bridge.Calls().Records().empty());
}

}  // namespace
}  // namespace platform::sdk::testing
