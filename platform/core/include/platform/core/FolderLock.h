#pragma once

// FolderLock: one owner of a folder at a time, across processes. The lock is an advisory lock
// (flock) on the file "<folder>/.lock", held for the life of the object and let go by the system
// when the process ends, however it ends (a killed process never leaves the folder locked). Each
// lock is its own open file, so a second lock on one folder is refused inside one process too.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform::core {

class FolderLockError : public std::runtime_error {
public:
    // InUse: another owner holds the folder. Unusable: the lock file cannot be made or locked (a
    // read-only folder, a folder in the lock file's place, no permission).
    enum class Reason { InUse, Unusable };
    FolderLockError(Reason reason, const std::string& what) : std::runtime_error(what), _reason(reason) {}
    Reason GetReason() const { return _reason; }

private:
    Reason _reason;
};

// Advisory: it keeps out only programs that ask for it; the file itself holds nothing.
class FolderLock {
public:
    static constexpr const char* FileName = ".lock";

    // Creates `folder` when it is missing, then locks it without waiting. Throws FolderLockError
    // with a one-line message naming the folder (and, for Unusable, the file and the cause).
    explicit FolderLock(std::filesystem::path folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    int _fd = -1;
};

}  // namespace platform::core
