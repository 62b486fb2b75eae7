// The crash-safe writer: what a planted link or a stale temporary file does to it, and what it
// never replaces.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/TempDir.h"
#include "platform/core/AtomicFile.h"

namespace platform::core::testing {
namespace {

namespace fs = std::filesystem;
using corvel::testing::TempDir;

// Reads raw bytes, without newline translation. A file that cannot be opened gives an empty
// string, so a missing file and an empty one look alike here.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The unnamed stream is closed at the end of the statement, so the text is in the file before the
// caller goes on. Existing content is truncated.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// What may sit at the temporary name when a write starts.
enum class Planted { Nothing, StaleFile, LinkToOutsideFile, LinkToMissingOutsideFile };

struct PlantedCase {
    const char* name;
    Planted planted;
    // Decides the expected outcome of creating: AlreadyExists with the old text kept when true,
    // Created when false.
    bool targetExists;
};

// Sets up two separate folders: the writer works in one, and the file in the other must not
// change, whatever link leads to it. Each test calls Plant, runs the writer once and then checks
// both folders.
class AtomicFileWithPlantedTemp : public ::testing::TestWithParam<PlantedCase> {
protected:
    TempDir inside{"corvel-atomic-inside"};
    TempDir outside{"corvel-atomic-outside"};
    fs::path target = inside / "store.json";
    // This must stay the name the writer itself uses, the target's name plus ".tmp". With another
    // name the planted files would sit unused and the cases would prove nothing.
    fs::path temp = inside / "store.json.tmp";
    fs::path victim = outside / "victim.txt";

    void Plant() {
        if (GetParam().targetExists) Write(target, "old");
        switch (GetParam().planted) {
            case Planted::Nothing:
                break;
            case Planted::StaleFile:
                Write(temp, "half a stale write");
                break;
            case Planted::LinkToOutsideFile:
                Write(victim, "precious");
                // The link sits at the temporary name and points at the victim, so a writer that
                // opened the name plainly would overwrite "precious".
                fs::create_symlink(victim, temp);
                break;
            case Planted::LinkToMissingOutsideFile:
                // The victim is not made here, so the link dangles. An open that creates files
                // would follow it and make victim.txt in the other folder.
                fs::create_symlink(victim, temp);
                break;
        }
    }

    void ExpectOutsideUntouched() {
        if (GetParam().planted == Planted::LinkToOutsideFile) {
            EXPECT_EQ(Read(victim), "precious") << "the write followed the link out of its folder";
        } else if (GetParam().planted == Planted::LinkToMissingOutsideFile) {
            // symlink_status looks at the name itself and does not follow it, so anything at all
            // left there counts.
            EXPECT_FALSE(fs::exists(fs::symlink_status(victim)))
                << "the write created a file through the link";
        }
        // A plain exists follows links and would report false for a dangling one, hiding a link
        // left at the temporary name.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << "the temporary name is left behind";
    }
};

TEST_P(AtomicFileWithPlantedTemp, ReplacingWritesTheTargetAndNothingElse) {
    Plant();
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target, "new", error)) << error;
    EXPECT_EQ(Read(target), "new");
    // Had the planted link been renamed onto the target, Read would still give "new" by following
    // it; only this check tells the two apart.
    EXPECT_FALSE(fs::is_symlink(target));
    ExpectOutsideUntouched();
}

TEST_P(AtomicFileWithPlantedTemp, CreatingMakesTheFileOnlyWhenItIsMissing) {
    Plant();
    std::string error;
    const auto outcome = CreateFileAtomically(target, "new", error);
    if (GetParam().targetExists) {
        EXPECT_EQ(outcome, CreateOutcome::AlreadyExists);
        // A refusal must leave the old text, not merely return the right value.
        EXPECT_EQ(Read(target), "old");
    } else {
        ASSERT_EQ(outcome, CreateOutcome::Created) << error;
        EXPECT_EQ(Read(target), "new");
    }
    // This also runs after AlreadyExists: with StaleTempOverOldFile the target keeps "old", yet
    // the stale temporary file must be gone.
    ExpectOutsideUntouched();
}

// Both kinds of target meet a planted link, since replacing and creating take different outcomes
// there. The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtomicFileWithPlantedTemp,
    ::testing::Values(PlantedCase{"NewFile", Planted::Nothing, false},
                      PlantedCase{"StaleTempOverOldFile", Planted::StaleFile, true},
                      PlantedCase{"LinkToAnOutsideFile", Planted::LinkToOutsideFile, true},
                      PlantedCase{"LinkToAnOutsideFileNoTarget", Planted::LinkToOutsideFile, false},
                      PlantedCase{"LinkToAMissingOutsideFile", Planted::LinkToMissingOutsideFile, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFile, FailuresNameTheFileAndLeaveTheTargetAsItWas) {
    TempDir dir{"corvel-atomic"};
    const auto target = dir / "store.json";
    Write(target, "old");
    // A folder at the temporary name is someone's data, not a stale temporary file.
    fs::create_directory(dir / "store.json.tmp");
    std::string error;
    // The writer may clear a stale file or link from the temporary name but not a folder, so the
    // write fails before the target is touched.
    EXPECT_FALSE(WriteFileAtomically(target, "new", error));
    // The message has to name the path that is in the way, which is the temporary one and not the
    // target the caller passed.
    EXPECT_NE(error.find((dir / "store.json.tmp").string()), std::string::npos) << error;
    EXPECT_EQ(Read(target), "old");
    EXPECT_TRUE(fs::is_directory(dir / "store.json.tmp"));

    // A file where the folder should be.
    Write(dir / "plain", "x");
    // Emptied so that the next check reads the words of the second failure only.
    error.clear();
    // "plain" is a regular file, so no folder can be made or opened under that name.
    EXPECT_FALSE(WriteFileAtomically(dir / "plain" / "store.json", "new", error));
    EXPECT_NE(error.find("plain"), std::string::npos) << error;
    // Failed is kept apart from AlreadyExists: here nothing exists at the target and nothing could
    // be made.
    EXPECT_EQ(CreateFileAtomically(dir / "plain" / "store.json", "new", error), CreateOutcome::Failed);
}

TEST(AtomicFile, TheFileGetsTheAskedPermissionsAndMissingFoldersAreMade) {
    TempDir dir{"corvel-atomic"};
    const auto secret = dir / "a" / "b" / "secret";
    std::string error;
    // Neither "a" nor "b" exists yet. Mode 0600 lets the owner read and write and gives group and
    // others nothing.
    ASSERT_EQ(CreateFileAtomically(secret, "s\n", error, 0600), CreateOutcome::Created) << error;
    struct stat info {};
    ASSERT_EQ(::stat(secret.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and keeps the nine permission
    // bits.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Read(secret), "s\n");
}

}  // namespace
}  // namespace platform::core::testing
