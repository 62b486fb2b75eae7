/*
 * Writes files so that a reader finds either the whole old contents or the whole new ones, and
 * reads whole files into a string. New data goes to a sibling temp file, which is flushed and then
 * renamed over the target. Both directions return false at the first failure that matters and fill
 * the error string with the step, the path and the system's reason.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform::engine::detail {

namespace {
std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// write may take only part of the data, so the loop drops the n bytes taken and offers the rest:
// of 10 bytes with 4 accepted, the next call gets 6. After EINTR the same bytes are offered again.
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
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error) {
    std::error_code ec;
    const auto folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    // The temp file sits in the target's folder because rename can't move a file across
    // filesystems.
    const auto temp = std::filesystem::path(file.string() + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno("cannot create " + temp.string());
        return false;
    }
    // fsync comes before the rename, so the new name can't reach the disk ahead of its data. The
    // message is built before close and unlink, which may change errno.
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
        error = Errno("cannot write " + temp.string());
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        error = Errno("cannot close " + temp.string());
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = Errno("cannot replace " + file.string());
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself must reach the disk, or a power cut could bring the old name back.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& contents, std::string& error) {
    // Plain descriptors, so a failure says why (no descriptors left, no permission, an I/O error).
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = Errno("cannot open " + file.string());
        return false;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Errno("cannot read " + file.string());
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // The caller's string changes only here, so a failed read leaves it as it was.
    contents = std::move(text);
    return true;
}

std::filesystem::path FreeSiblingName(const std::filesystem::path& file, const std::string& suffix) {
    std::error_code ec;
    std::filesystem::path candidate(file.string() + "." + suffix);
    for (int i = 1; std::filesystem::exists(candidate, ec); ++i)
        candidate = std::filesystem::path(file.string() + "." + suffix + "." + std::to_string(i));
    return candidate;
}

}  // namespace platform::engine::detail
