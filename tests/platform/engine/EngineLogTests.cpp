// The engine log's echoes: warnings and errors reach the console and the log file, each text once,
// while every entry stays readable in memory.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "platform/engine/EngineLog.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;

// Returns the whole file as text. A file that cannot be opened gives an empty string, so a
// comparison fails with a readable difference instead of an exception.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EngineLogEchoes, WarningsAndErrorsReachTheConsoleAndTheFileOnceEachAndInfoStaysInMemory) {
    corvel::testing::TempDir dir("corvel-engine-log");
    EngineLog log;
    std::vector<std::string> console;
    // The console is a plain callback, so the test can record exactly what is echoed and in which
    // order.
    log.SetConsole([&](EngineLog::Level level, const std::string& text) {
        console.push_back(std::string(LevelName(level)) + ": " + text);
    });
    ASSERT_TRUE(log.OpenFile(dir / "corvel.log"));

    // Repeats the same messages as a fault recurring each frame would; only the first round may be
    // echoed.
    for (int frame = 0; frame < 3; ++frame) {
        log.Log("Progress: 0.5");
        log.LogWarning("the sound 'x' is missing");
        log.LogError("Scene 'Level1' could not be loaded");
    }
    log.LogWarning("Scene 'Level1' could not be loaded");  // the same text at another level is said

    EXPECT_THAT(console,
                ElementsAre("warning: the sound 'x' is missing", "error: Scene 'Level1' could not be loaded",
                            "warning: Scene 'Level1' could not be loaded"));
    // The file is read while the log still has it open, so echoed lines must be written through at
    // once and not wait for the log's destruction.
    EXPECT_EQ(ReadFile(dir / "corvel.log"),
              "[engine warning] the sound 'x' is missing\n[engine error] Scene 'Level1' could not be loaded\n"
              "[engine warning] Scene 'Level1' could not be loaded\n");
    // Three rounds of three entries plus the last warning make 10; dropping repeats applies to the
    // echoes alone.
    EXPECT_EQ(log.Count(), 10u) << "every entry is kept";
}

TEST(EngineLogEchoes, ALogFileThatCannotBeOpenedIsSaidAndTheLogGoesOn) {
    corvel::testing::TempDir dir("corvel-engine-log");
    EngineLog log;
    std::vector<std::string> console;
    // Set before OpenFile, so that the failure to open has somewhere to be reported.
    log.SetConsole([&](EngineLog::Level, const std::string& text) { console.push_back(text); });
    // The parent folder does not exist and is not created, so opening fails with false and no
    // exception.
    EXPECT_FALSE(log.OpenFile(dir / "missing-folder" / "corvel.log"));
    log.LogError("after");
    ASSERT_EQ(console.size(), 2u);
    EXPECT_NE(console[0].find("missing-folder"), std::string::npos) << console[0];
    EXPECT_EQ(console[1], "after");
    // The failure is also kept in memory as a warning.
    EXPECT_TRUE(log.Contains("cannot be opened", EngineLog::Level::Warning));
}

}  // namespace
}  // namespace platform::engine::testing
