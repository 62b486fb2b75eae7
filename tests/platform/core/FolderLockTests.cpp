// One owner of a folder at a time.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/TempDir.h"
#include "platform/core/FolderLock.h"

namespace platform::core::testing {
namespace {

namespace fs = std::filesystem;
using corvel::testing::TempDir;

TEST(FolderLock, ASecondOwnerIsRefusedUntilTheFirstLetsGo) {
    TempDir dir{"corvel-lock"};
    const auto folder = dir / "data";  // made by the lock
    // Held in an optional so that reset can release the lock in mid-test. Declared after dir, it
    // is also released before the folder is removed.
    std::optional<FolderLock> first;
    first.emplace(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    try {
        // Both owners live in one process, so the lock has to conflict between objects and not
        // just between processes.
        FolderLock second(folder);
        FAIL() << "two owners of one folder";
    } catch (const FolderLockError& e) {
        EXPECT_EQ(e.GetReason(), FolderLockError::Reason::InUse);
        EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
    }
    FolderLock other(dir / "elsewhere");  // another folder is another lock
    first.reset();
    // The unnamed lock is taken and released within this statement; it succeeds only because reset
    // let go of the first.
    EXPECT_NO_THROW(FolderLock again(folder));
}

TEST(FolderLock, ALockFileThatCannotBeOpenedIsUnusableAndSaysWhy) {
    TempDir dir{"corvel-lock"};
    // The lock works by opening a file of this name inside the folder, which cannot succeed while
    // a directory holds the name.
    fs::create_directories(dir / FolderLock::FileName);  // a folder in the lock file's place
    std::ofstream(dir / "file") << "not a folder";
    // Two ways to be unusable: a folder whose lock file name is taken by a directory, and a path
    // that is itself a regular file. Both must report Unusable, not InUse.
    for (const auto& folder : {dir.Path(), dir / "file"}) {
        try {
            FolderLock lock(folder);
            FAIL() << "locked " << folder;
        } catch (const FolderLockError& e) {
            EXPECT_EQ(e.GetReason(), FolderLockError::Reason::Unusable);
            EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace platform::core::testing
