// The game's data folder as processes see it: one game at a time on a folder, and local storage the
// game cannot use ends the start-up with one line naming the file and the cause, and a non-zero
// exit status, instead of a start-up that waits for ever.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/ChildProcess.h"
#include "common/TempDir.h"
#include "platform/backend/ServerSecret.h"
#include "platform/backend/Service.h"

namespace corvel::testing {
namespace {

namespace fs = std::filesystem;
namespace be = platform::backend;

constexpr const char* CannotStart = "corvel: the game could not start: ";

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct Ended {
    int status = -1;
    std::vector<std::string> errors;  // standard error, line by line
};

// A run that nobody plays and that ends by itself after a while even if it never gets going.
Ended RunGame(const TempDir& dir, const fs::path& data, const std::string& errName) {
    ChildProcess game(CORVEL_BINARY,
                      {"--headless", "--virtual-time", "--watch", "--seconds", "20", "--data", data.string()},
                      {}, dir / errName);
    game.ReadAll(120);
    Ended ended;
    ended.status = game.Wait();
    ended.errors = Lines(dir / errName);
    return ended;
}

// The last line of standard error is the one that says why, and it is said once.
void ExpectRefusedWith(const Ended& ended, const std::vector<std::string>& parts, const std::string& what) {
    EXPECT_NE(ended.status, 0) << what;
    ASSERT_FALSE(ended.errors.empty()) << what << ": nothing said";
    const std::string& last = ended.errors.back();
    EXPECT_EQ(last.rfind(CannotStart, 0), 0u) << what << ": " << last;
    for (const auto& part : parts)
        EXPECT_NE(last.find(part), std::string::npos)
            << what << ": \"" << part << "\" missing from: " << last;
    int said = 0;
    for (const auto& line : ended.errors)
        said += line.rfind(CannotStart, 0) == 0 ? 1 : 0;
    EXPECT_EQ(said, 1) << what;
}

TEST(CorvelDataFolder, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstRuns) {
    TempDir dir{"corvel-two-games"};
    const auto data = dir / "game";
    ChildProcess first(CORVEL_BINARY, {"--headless", "--virtual-time", "--watch", "--data", data.string()},
                       {}, dir / "first.err");
    // The folder is locked before the session is made, and this line follows the session.
    const auto line = first.ReadLine(60);
    ASSERT_TRUE(line && line->rfind("corvel: data folder ", 0) == 0) << (line ? *line : "no line");

    const Ended second = RunGame(dir, data, "second.err");
    ExpectRefusedWith(second, {"another game is using the data folder " + data.string()}, "the second game");

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    // The lock goes with the process that held it.
    ChildProcess third(
        CORVEL_BINARY,
        {"--headless", "--virtual-time", "--watch", "--stop-after", "Start", "--data", data.string()}, {},
        dir / "third.err");
    third.ReadAll(120);
    EXPECT_EQ(third.Wait(), 0) << "the folder stayed locked";
}

// A backend database made by the service itself, then damaged from outside.
fs::path MakeBackendDatabase(const fs::path& data) {
    be::ServiceOptions options;
    options.DataFolder = data / "backend";
    options.ContentFolder = CORVEL_BACKEND_CONTENT_DIR;
    options.Secret = be::ServerSecret::FromValue("data-folder-test-secret-0123456789");
    options.Log = [](be::LogLevel, const std::string&) {};
    be::Service service(std::move(options));
    return service.DatabasePath();
}

struct StorageCase {
    const char* what;
    // Damages the data folder; answers false when this user cannot be kept out (root).
    std::function<bool(const fs::path& data)> damage;
    std::vector<std::string> parts;  // in the line, besides the file's name
    std::string file;                // relative to the data folder
};

bool StillWritable(const fs::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

TEST(CorvelDataFolder, LocalStorageThatCannotBeUsedEndsTheStartUpWithOneLine) {
    const std::vector<StorageCase> cases = {
        {"backend database with damaged pages",
         [](const fs::path& data) {
             std::fstream db(MakeBackendDatabase(data), std::ios::in | std::ios::out | std::ios::binary);
             db.seekp(std::streamoff{3} * 4096);
             const std::string junk(std::size_t{8} * 4096, '\x5a');
             db.write(junk.data(), static_cast<std::streamsize>(junk.size()));
             return true;
         },
         {"damaged"},
         "backend/backend.db"},
        {"backend database that is not one",
         [](const fs::path& data) {
             fs::create_directories(data / "backend");
             std::ofstream(data / "backend" / "backend.db") << "a note, not a database";
             return true;
         },
         {},
         "backend/backend.db"},
        {"read-only backend database",
         [](const fs::path& data) {
             const auto db = MakeBackendDatabase(data);
             fs::permissions(db, fs::perms::owner_read);
             return !StillWritable(db);
         },
         {"read-only"},
         "backend/backend.db"},
        {"folder in place of the preferences store",
         [](const fs::path& data) {
             fs::create_directories(data / "Preferences" / "default.json");
             return true;
         },
         {"cannot be read"},
         "Preferences/default.json"},
        {"folder in place of the device identifier",
         [](const fs::path& data) {
             fs::create_directories(data / "device-id");
             return true;
         },
         {"cannot be read"},
         "device-id"},
        {"read-only data folder",
         [](const fs::path& data) {
             fs::create_directories(data);
             fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
             return !StillWritable(data);
         },
         {"cannot"},
         ""},
        {"file in place of the data folder",
         [](const fs::path& data) {
             std::ofstream(data) << "not a folder";
             return true;
         },
         {"cannot"},
         ""},
    };
    for (const auto& c : cases) {
        TempDir dir{"corvel-storage"};
        const auto data = dir / "game";
        if (!c.damage(data)) {
            std::cout << "[ skipped  ] " << c.what << ": permissions do not hold back this user\n";
            fs::permissions(data, fs::perms::owner_all);
            continue;
        }
        const Ended ended = RunGame(dir, data, "corvel.err");
        std::vector<std::string> parts = c.parts;
        parts.push_back(c.file.empty() ? data.string() : (data / c.file).string());
        ExpectRefusedWith(ended, parts, c.what);
        std::error_code ec;
        fs::permissions(data, fs::perms::owner_all, ec);  // so that the folder can be removed
    }
}

}  // namespace
}  // namespace corvel::testing
