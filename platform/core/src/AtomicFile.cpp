#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform::core {

namespace {

std::string Errno(const std::string& what, int code) {
    return what + ": " + std::strerror(code);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // Some file systems cannot flush a folder; the file itself is on disk by then, so this is the
    // best that can be done there.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Writes `contents` to a new temporary file beside `file` and flushes it; answers its name, or an
// empty path with `error` set.
std::filesystem::path WriteTemporary(const std::filesystem::path& file, std::string_view contents,
                                     std::string& error, mode_t permissions) {
    std::error_code ec;
    const auto folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create the folder " + folder.string() + ": " + ec.message();
            return {};
        }
    }
    std::filesystem::path temp(file.string() + ".tmp");
    int fd = -1;
    // Something recreated at the name between the removal and the creation is removed again; a
    // name that keeps coming back is someone else's, and the write fails.
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
            error = Errno("cannot remove the stale temporary file " + temp.string(), errno);
            return {};
        }
        do {
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST) {
            error = Errno("cannot create " + temp.string(), errno);
            return {};
        }
    }
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": something else keeps creating that name";
        return {};
    }
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
        error = Errno("cannot write " + temp.string(), errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return {};
    }
    if (::close(fd) != 0) {
        error = Errno("cannot close " + temp.string(), errno);
        ::unlink(temp.c_str());
        return {};
    }
    return temp;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error,
                         mode_t permissions) {
    const auto temp = WriteTemporary(file, contents, error, permissions);
    if (temp.empty()) return false;
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = Errno("cannot replace " + file.string(), errno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

CreateOutcome CreateFileAtomically(const std::filesystem::path& file, std::string_view contents,
                                   std::string& error, mode_t permissions) {
    const auto temp = WriteTemporary(file, contents, error, permissions);
    if (temp.empty()) return CreateOutcome::Failed;
    // A second name for the complete file, given only when the name is free: unlike a rename it
    // never replaces what another process created meanwhile.
    if (::link(temp.c_str(), file.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        if (code == EEXIST) return CreateOutcome::AlreadyExists;
        error = Errno("cannot create " + file.string(), code);
        return CreateOutcome::Failed;
    }
    ::unlink(temp.c_str());
    SyncFolder(file.parent_path());
    return CreateOutcome::Created;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& contents, std::string& error) {
    // Plain descriptors, so a failure says why (no descriptors left, no permission, an I/O error).
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = Errno("cannot open " + file.string(), errno);
        return false;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Errno("cannot read " + file.string(), errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    contents = std::move(text);
    return true;
}

std::filesystem::path FreeSiblingName(const std::filesystem::path& file, const std::string& suffix) {
    std::error_code ec;
    std::filesystem::path candidate(file.string() + "." + suffix);
    for (int i = 1; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++i)
        candidate = std::filesystem::path(file.string() + "." + suffix + "." + std::to_string(i));
    return candidate;
}

}  // namespace platform::core
