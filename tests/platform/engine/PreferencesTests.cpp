// The device preferences store: typed values, persistence, atomic saves and corrupt files.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Preferences.h"

namespace platform::engine::testing {
namespace {

using corvel::testing::TempDir;
using namespace std::string_view_literals;
using ::testing::HasSubstr;
using testing::TestWorld;

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EnginePreferences, TypedValuesAndDefaults) {
    TempDir dir("corvel-prefs");
    Preferences prefs(dir.Path(), "default");
    EXPECT_FALSE(prefs.HasKey("FoVConfiguration"));
    EXPECT_EQ(prefs.GetString("FoVConfiguration", "none"), "none");
    prefs.SetString("FoVConfiguration", R"({"FoV":70.0})");
    prefs.SetInt("locale", 3);
    prefs.SetFloat("volume", 0.25f);
    EXPECT_TRUE(prefs.HasKey("locale"));
    EXPECT_EQ(prefs.GetString("FoVConfiguration"), R"({"FoV":70.0})");
    EXPECT_EQ(prefs.GetInt("locale"), 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    // A key read as another kind answers the default.
    EXPECT_EQ(prefs.GetInt("FoVConfiguration", -1), -1);
    EXPECT_EQ(prefs.GetString("locale", "x"), "x");
    EXPECT_FLOAT_EQ(prefs.GetFloat("locale", 9.0f), 9.0f);
    prefs.SetInt("locale", 4);  // same kind overwrites, another kind replaces
    prefs.SetString("volume", "loud");
    EXPECT_EQ(prefs.GetInt("locale"), 4);
    EXPECT_EQ(prefs.GetString("volume"), "loud");
    prefs.DeleteKey("locale");
    EXPECT_FALSE(prefs.HasKey("locale"));
    prefs.DeleteAll();
    EXPECT_EQ(prefs.Count(), 0u);
}

TEST(EnginePreferences, ASavedStoreReadsBackExactly) {
    TempDir dir("corvel-prefs");
    {
        Preferences prefs(dir.Path(), "player1");
        prefs.SetString("versionName", "0.1.100");
        prefs.SetString("text", "caf\xc3\xa9 \"quoted\"\n\ttab");
        prefs.SetInt("min", std::numeric_limits<int>::min());
        prefs.SetInt("max", std::numeric_limits<int>::max());
        prefs.SetFloat("third", 1.0f / 3.0f);
        prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.SetString("empty", "");
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.HasUnsavedChanges());
        prefs.SetInt("unsaved", 1);  // never saved: gone with the object
    }
    EngineLog log;
    Preferences again(dir.Path(), "player1", &log);
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(again.GetString("versionName"), "0.1.100");
    EXPECT_EQ(again.GetString("text"), "caf\xc3\xa9 \"quoted\"\n\ttab");
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(again.GetFloat("third"), 1.0f / 3.0f) << "bit-exact";
    EXPECT_TRUE(std::isinf(again.GetFloat("inf")));
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_FALSE(again.HasKey("unsaved"));
    EXPECT_EQ(again.FilePath(), dir.Path() / "player1.json");

    Preferences other(dir.Path(), "player2");
    EXPECT_EQ(other.Count(), 0u) << "one store per profile";
}

TEST(EnginePreferences, ProfileNamesCannotLeaveTheFolder) {
    TempDir dir("corvel-prefs");
    for (const char* bad : {"", "../outside", "a/b", "name.json", "con sole"})
        EXPECT_THROW(Preferences(dir.Path(), bad), std::invalid_argument) << bad;
    EXPECT_NO_THROW(Preferences(dir.Path(), "Player_1-b"));
}

TEST(EnginePreferences, AFailedSaveIsReportedAndKeepsTheChanges) {
    TempDir dir("corvel-prefs");
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    EngineLog log;
    Preferences prefs(dir / "blocker" / "prefs", "default", &log);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_TRUE(log.Contains("Preferences could not be saved", EngineLog::Level::Error));
}

// Lowers the limit of open files so that the next open fails, as in a process that ran out of
// file descriptors; restores it when it goes.
class NoFreeFileDescriptors {
public:
    NoFreeFileDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &_saved);
        const int next = ::dup(0);
        ::close(next);
        rlimit lowered = _saved;
        lowered.rlim_cur = static_cast<rlim_t>(next);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoFreeFileDescriptors() { ::setrlimit(RLIMIT_NOFILE, &_saved); }

private:
    rlimit _saved{};
};

TEST(EnginePreferences, AStoreThatCannotBeReadIsNeitherMovedNorOverwritten) {
    TempDir dir("corvel-prefs");
    {
        Preferences first(dir.Path(), "default");
        for (int i = 0; i < 8; ++i)
            first.SetInt("key" + std::to_string(i), i);
        ASSERT_TRUE(first.Save());
    }
    const auto file = dir / "default.json";
    const std::string stored = ReadFile(file);

    EngineLog log;
    std::optional<Preferences> prefs;
    {
        NoFreeFileDescriptors exhausted;
        prefs.emplace(dir.Path(), "default", &log);
        prefs->SetInt("key7", 70);
        prefs->SetString("added", "new");
        EXPECT_FALSE(prefs->Save());  // still unreadable: nothing is written
    }
    EXPECT_TRUE(log.Contains("cannot be read", EngineLog::Level::Error));
    EXPECT_FALSE(log.Contains("corrupt"));
    EXPECT_EQ(ReadFile(file), stored);
    EXPECT_FALSE(std::filesystem::exists(dir / "default.json.corrupt"));
    EXPECT_TRUE(prefs->HasUnsavedChanges());

    // Once the file can be read, the save lays this run's changes over what it held.
    prefs->DeleteKey("key0");
    ASSERT_TRUE(prefs->Save());
    Preferences reread(dir.Path(), "default");
    EXPECT_EQ(reread.Count(), 8u);
    EXPECT_FALSE(reread.HasKey("key0"));
    EXPECT_EQ(reread.GetInt("key3"), 3);
    EXPECT_EQ(reread.GetInt("key7"), 70);
    EXPECT_EQ(reread.GetString("added"), "new");
}

// Stores something on its way out, as a level saving its state when the game closes.
class SavesOnDestroy final : public Behaviour {
public:
    void OnDestroy() override { GetWorld().Prefs().SetString("lastWords", "bye"); }
};

TEST(EnginePreferences, SurviveARestartOfTheWorld) {
    TestWorld w;
    w->Prefs().SetString("Day", "1-2-2024");
    w->Prefs().SetInt("locale", 2);
    w.Add<SavesOnDestroy>("leaver");
    w.Restart();  // a world shutting down saves, after its objects' last callbacks
    EXPECT_EQ(w->Prefs().GetString("Day"), "1-2-2024");
    EXPECT_EQ(w->Prefs().GetInt("locale"), 2);
    EXPECT_EQ(w->Prefs().GetString("lastWords"), "bye");
    EXPECT_EQ(w->Prefs().FilePath(), w.DataPath() / "data" / "Preferences" / "default.json");
}

struct Corruption {
    const char* name;
    std::string_view contents;
    const char* reason;
};

class EngineCorruptPreferences : public ::testing::TestWithParam<Corruption> {};

TEST_P(EngineCorruptPreferences, AreReportedMovedAsideAndReplacedByAnEmptyStore) {
    TempDir dir("corvel-prefs");
    const auto file = dir / "default.json";
    std::ofstream(file, std::ios::binary) << GetParam().contents;
    EngineLog log;
    Preferences prefs(dir.Path(), "default", &log);
    EXPECT_EQ(prefs.Count(), 0u);
    EXPECT_TRUE(log.Contains("Preferences file " + file.string() + " is corrupt (" + GetParam().reason + ")",
                             EngineLog::Level::Error));
    EXPECT_TRUE(log.Contains("moved it to " + file.string() + ".corrupt"));
    EXPECT_EQ(ReadFile(dir / "default.json.corrupt"), GetParam().contents)
        << "the bad file is kept for inspection";
    EXPECT_FALSE(std::filesystem::exists(file));

    prefs.SetInt("fresh", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(dir.Path(), "default").GetInt("fresh"), 1);

    // A second corruption does not overwrite the first one kept aside.
    std::ofstream(file, std::ios::binary) << GetParam().contents;
    const Preferences reopened(dir.Path(), "default", &log);
    EXPECT_TRUE(std::filesystem::exists(dir / "default.json.corrupt.1"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineCorruptPreferences,
    ::testing::Values(
        Corruption{"Empty", "", "the file is empty"},
        Corruption{"Garbage", "\x01\x02not json at all", "the file is not valid JSON"},
        Corruption{"Truncated", R"({"format": 1, "values": {"a": {"int": 1)", "the file is not valid JSON"},
        Corruption{"WrongShape", R"([1, 2, 3])", "the file is not a preferences store"},
        Corruption{"UnknownKind", R"({"format": 1, "values": {"a": {"bool": true}}})",
                   "the value of 'a' is malformed"},
        Corruption{"IntOutOfRange", R"({"format": 1, "values": {"a": {"int": 99999999999}}})",
                   "the value of 'a' is malformed"},
        // Beyond the signed 64-bit range: must not wrap round to a small negative number.
        Corruption{"IntBeyondInt64", R"({"format": 1, "values": {"a": {"int": 18446744073709551615}}})",
                   "the value of 'a' is malformed"},
        // Beyond the float range: no float holds it.
        Corruption{"FloatBeyondFloat", R"({"format": 1, "values": {"a": {"float": 1e39}}})",
                   "the value of 'a' is malformed"},
        Corruption{"FloatBeyondDouble", R"({"format": 1, "values": {"a": {"float": -1e400}}})",
                   "the file is not valid JSON"},
        // A NUL byte ends nothing: a whole store followed by a NUL and more is not a store.
        Corruption{"NulAfterTheStore", "{\"format\": 1, \"values\": {}}\0{\"x\""sv,
                   "the file holds a NUL byte"}),
    [](const auto& info) { return std::string(info.param.name); });

// A writer process killed by SIGKILL in the middle of its saves never leaves a torn store: the file
// reads back as one whole generation. Half the rounds kill the writer just after it reported a
// save; the other half wait (inotify, no sleeping) until it has created the temporary file of its
// next save and kill it while it writes that file.
class EnginePreferencesCrash : public ::testing::Test {
protected:
    struct Writer {
        pid_t pid;
        int signal;  // read end of the writer's "saved N times" pipe
    };

    Writer Launch(int savesBeforeSignal) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            const std::string after = std::to_string(savesBeforeSignal);
            const std::string fd = std::to_string(fds[1]);
            ::execl(PREFS_WRITER, PREFS_WRITER, dir.Path().c_str(), "crash", after.c_str(), fd.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        return Writer{pid, fds[0]};
    }

    // Kills the writer; answers whether it was killed (not exited on its own).
    static bool Kill(const Writer& w) {
        ::kill(w.pid, SIGKILL);
        int status = 0;
        ::waitpid(w.pid, &status, 0);
        ::close(w.signal);
        return WIFSIGNALED(status);
    }

    void ExpectWholeStore(int savesBeforeSignal, int round) {
        EngineLog log;
        Preferences prefs(dir.Path(), "crash", &log);
        EXPECT_EQ(log.Count(EngineLog::Level::Error), 0u) << "round " << round;
        const int generation = prefs.GetInt("generation");
        EXPECT_GE(generation, savesBeforeSignal) << "round " << round;
        const std::string payload = prefs.GetString("payload");
        ASSERT_FALSE(payload.empty()) << "round " << round;
        EXPECT_EQ(payload, std::string(payload.size(), static_cast<char>('a' + generation % 26)));
        EXPECT_EQ(payload.size(), generation <= savesBeforeSignal ? 4096u : 8u * 1024 * 1024);
        EXPECT_FLOAT_EQ(prefs.GetFloat("ratio"), static_cast<float>(generation) * 0.5f);
        EXPECT_FALSE(std::filesystem::exists(dir / "crash.json.tmp"))
            << "a left-over temporary file is cleared";
    }

    TempDir dir{"corvel-prefs-crash"};
};

TEST_F(EnginePreferencesCrash, AKillAfterAReportedSaveLeavesAWholeStore) {
    constexpr int savesBeforeSignal = 5;
    for (int round = 0; round < 3; ++round) {
        const Writer w = Launch(savesBeforeSignal);
        char ready = 0;
        const ssize_t got = ::read(w.signal, &ready, 1);  // blocks until the writer has saved enough
        ASSERT_TRUE(Kill(w)) << "the writer was to be killed, not to exit";
        ASSERT_EQ(got, 1) << "the writer failed before signalling";
        ExpectWholeStore(savesBeforeSignal, round);
    }
}

TEST_F(EnginePreferencesCrash, AKillInTheMiddleOfWritingTheFileLeavesTheLastWholeStore) {
    constexpr int savesBeforeSignal = 3;
    int tornWrites = 0;
    for (int round = 0; round < 4; ++round) {
        const Writer w = Launch(savesBeforeSignal);
        char ready = 0;
        ASSERT_EQ(::read(w.signal, &ready, 1), 1);
        // From here on every save is large; wake when the next one creates its temporary file.
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, dir.Path().c_str(), IN_CREATE), 0);
        bool created = false;
        alignas(inotify_event) char buffer[4096];
        while (!created) {
            const ssize_t n = ::read(watch, buffer, sizeof buffer);
            ASSERT_GT(n, 0);
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0 && std::string(event->name) == "crash.json.tmp") created = true;
                p += sizeof(inotify_event) + event->len;
            }
        }
        ASSERT_TRUE(Kill(w));
        ::close(watch);
        if (std::filesystem::exists(dir / "crash.json.tmp")) ++tornWrites;
        ExpectWholeStore(savesBeforeSignal, round);
    }
    EXPECT_GT(tornWrites, 0) << "no kill landed inside a write: the test did not exercise a torn file";
}

}  // namespace
}  // namespace platform::engine::testing
