/*
 * Takes an exclusive flock on a file inside the folder and keeps it for the object's lifetime; a
 * second owner fails at once with InUse rather than waiting.
 */
#include "platform/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform::core {

FolderLock::FolderLock(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec) {
        throw FolderLockError(FolderLockError::Reason::Unusable,
                              "cannot create the folder " + _folder.string() + ": " + ec.message());
    }
    const auto file = _folder / FileName;
    do {
        // flock belongs to the open file description, so without O_CLOEXEC a program started by
        // exec could inherit it and keep the folder locked.
        _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    } while (_fd < 0 && errno == EINTR);
    if (_fd < 0) {
        throw FolderLockError(FolderLockError::Reason::Unusable,
                              "cannot open " + file.string() + ": " + std::strerror(errno));
    }
    int rc = 0;
    do {
        rc = ::flock(_fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first because close may overwrite errno; the close is needed here since a throwing
        // constructor never runs the destructor.
        const int code = errno;
        ::close(_fd);
        _fd = -1;
        if (code == EWOULDBLOCK)
            throw FolderLockError(FolderLockError::Reason::InUse,
                                  "the folder " + _folder.string() + " is locked by another owner");
        throw FolderLockError(FolderLockError::Reason::Unusable,
                              "cannot lock " + file.string() + ": " + std::strerror(code));
    }
}

// The file stays on disk; its mere existence does not block the next owner.
FolderLock::~FolderLock() {
    if (_fd >= 0) ::close(_fd);  // closing the only descriptor lets the lock go
}

}  // namespace platform::core
