/*
 * Drives the analytics SDK by stepping a MainLoop by hand: initialisation is asked for, a loop
 * step lets it finish, and events sent after that are kept. Kept events are checked in memory
 * through Events() and on disk, where the output file is read back as one JSON object per line.
 * The remaining tests put a missing folder or a folder of the same name in the file's way, or send
 * bytes that are not UTF-8, and check what is still kept and how the error is told.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace platform::sdk::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;

// Parses each line on its own, so a blank or broken line throws and fails the test. A file that
// cannot be opened gives an empty vector, which is why the callers check the size before indexing.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsSdk, DropsEventsUntilItsInitialisationHasFinishedOnTheLoop) {
    loop::MainLoop loop;
    AnalyticsSdk sdk{loop};
    sdk.Initialize();
    EXPECT_FALSE(sdk.IsInitialized()) << "initialised inside the call";
    // Sent before the loop has stepped, so it is dropped and counted, yet still logged as a call.
    // That is why the log counts two calls below while Events() holds one.
    sdk.NewCustomEvent("early", "Got=1");
    loop.Step(Frame);
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.NewCustomEvent("late", "Got=1");
    ASSERT_EQ(sdk.Events().size(), 1u);
    EXPECT_EQ(sdk.Events()[0].Name, "late");
    EXPECT_EQ(sdk.DroppedEvents(), 1u);
    EXPECT_EQ(sdk.Calls().Count("Analytics.NewCustomEvent"), 2u);
}

TEST(AnalyticsSdk, AFailedInitialisationKeepsDroppingEvents) {
    loop::MainLoop loop;
    AnalyticsSdk sdk{loop};
    // Queued ahead of Initialize so that the failure is already in the script when its outcome is
    // taken.
    sdk.Script().Queue("initialize", Outcome::Failure(1, "offline"));
    sdk.Initialize();
    // One step is enough for a successful start, so after five frames a false IsInitialized means
    // a failure and not a start still under way.
    loop.RunFrames(5, Frame);
    sdk.NewCustomEvent("x");
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.Events().empty());
}

TEST(AnalyticsSdk, WritesEveryKindOfEventAsOneJsonLineInOrder) {
    corvel::testing::TempDir dir;
    const std::string path = (dir / "events.jsonl").string();
    loop::MainLoop loop;
    AnalyticsSettings settings;
    settings.OutputFile = path;
    AnalyticsSdk sdk{loop, settings};
    sdk.Initialize();
    loop.Step(Frame);

    // The order of these six calls fixes the line indexes used below: lines[0] is the custom event
    // and lines[5] the validated purchase.
    sdk.NewCustomEvent("L5_hard_Completed", "score=1200");
    sdk.NewTrackedAdEvent(AdEventKind::Reward, "FreeCubes", "Rewarded", "Mediation");
    sdk.NewProgressionEvent(ProgressionKind::Completed, "World2", "L5_hard", 1200.0f);
    sdk.NewProgressionEvent(ProgressionKind::Started, "Menus", "MainMenu_easy");
    sdk.TrackInAppPurchaseEvent("Store", "USD", 0.99f, "iap_cubes3k", "IAP");
    sdk.TrackValidatedPurchaseEvent("Store", "EUR", 4.99f, "iap_bfg9000", "IAP", "", "");

    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["type"], "custom");
    EXPECT_EQ(lines[0]["name"], "L5_hard_Completed");
    EXPECT_EQ(lines[0]["parameters"], "score=1200");
    EXPECT_EQ(lines[1]["type"], "ad");
    EXPECT_EQ(lines[1]["name"], "reward");
    EXPECT_EQ(lines[1]["location"], "FreeCubes");
    EXPECT_EQ(lines[2]["name"], "completed");
    EXPECT_EQ(lines[2]["environment"], "World2");
    EXPECT_EQ(lines[2]["stage"], "L5_hard");
    EXPECT_EQ(lines[2]["value"], "1200");
    // An event sent without a value leaves the key out instead of writing zero. It is tested with
    // contains because operator[] on a const json must not be given a missing key.
    EXPECT_FALSE(lines[3].contains("value"));
    EXPECT_EQ(lines[4]["amount"], "0.99");
    EXPECT_EQ(lines[5]["name"], "validated-purchase");
    EXPECT_EQ(lines[5]["receipt"], "");
    // Sequence numbers start at one, so lines[0] carries 1 and lines[5] carries 6.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["seq"], i + 1);
    EXPECT_EQ(sdk.Events()[2].Text(),
              "progression \"completed\" environment=\"World2\" stage=\"L5_hard\" value=\"1200\"");
    EXPECT_TRUE(sdk.WriteError().empty());
}

TEST(AnalyticsSdk, AnUnwritableFileKeepsTheEventsInMemoryAndSaysWhy) {
    loop::MainLoop loop;
    AnalyticsSettings settings;
    settings.OutputFile = "/nonexistent-folder/events.jsonl";
    AnalyticsSdk sdk{loop, settings};
    sdk.Initialize();
    loop.Step(Frame);
    sdk.NewCustomEvent("bad\xff-bytes", "k=\x80");
    EXPECT_EQ(sdk.Events().size(), 1u);
    EXPECT_NE(sdk.WriteError().find("/nonexistent-folder/events.jsonl"), std::string::npos);
}

// The events file replaced by a folder: the error sink hears it once, not once per event.
TEST(AnalyticsSdk, AnEventsFileThatIsAFolderIsToldToTheErrorSinkOnce) {
    corvel::testing::TempDir dir("corvel-analytics");
    // A folder takes the very path the SDK wants to open, so writing fails although the parent
    // folder exists.
    std::filesystem::create_directories(dir / "events.jsonl");
    loop::MainLoop loop;
    AnalyticsSettings settings;
    settings.OutputFile = (dir / "events.jsonl").string();
    AnalyticsSdk sdk{loop, settings};
    std::vector<std::string> told;
    sdk.SetErrorSink([&](const std::string& error) { told.push_back(error); });
    sdk.Initialize();
    loop.Step(Frame);
    // Three events meet the same obstacle: all three must stay in memory while the sink gets one
    // message.
    for (int i = 0; i < 3; ++i)
        sdk.NewProgressionEvent(ProgressionKind::Started, "Menus", "Level" + std::to_string(i));
    EXPECT_EQ(sdk.Events().size(), 3u) << "kept in memory";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(settings.OutputFile), std::string::npos) << told[0];
}

TEST(AnalyticsSdk, TextThatIsNotUtf8IsWrittenWithoutThrowing) {
    corvel::testing::TempDir dir;
    const std::string path = (dir / "events.jsonl").string();
    loop::MainLoop loop;
    AnalyticsSettings settings;
    settings.OutputFile = path;
    AnalyticsSdk sdk{loop, settings};
    sdk.Initialize();
    loop.Step(Frame);
    // The json library's default dump throws on invalid UTF-8, so the SDK has to deal with such
    // bytes itself. Reading the line back then shows that it is still valid JSON.
    EXPECT_NO_THROW(sdk.NewCustomEvent("bad\xff", "k=\x80"));
    EXPECT_EQ(ReadLines(path).size(), 1u);
}

}  // namespace
}  // namespace platform::sdk::testing
