#include "platform/backend/ServerSecret.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Common.h"
#include "platform/core/AtomicFile.h"

namespace platform::backend {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

void CheckLength(const std::string& value, const std::string& source) {
    if (value.size() < ServerSecret::MinimumLength) {
        throw SecretError("the server secret from " + source + " is shorter than " +
                          std::to_string(ServerSecret::MinimumLength) + " characters");
    }
    if (value.size() > ServerSecret::MaximumLength) {
        throw SecretError("the server secret from " + source + " is longer than " +
                          std::to_string(ServerSecret::MaximumLength) + " characters");
    }
}

}  // namespace

std::optional<ServerSecret> ServerSecret::FromEnvironment(const char* variable) {
    char* value = std::getenv(variable);
    if (value == nullptr) return std::nullopt;
    const bool empty = *value == '\0';
    std::string text = Trim(value);
    // Taken out of the environment before anything else can happen: child processes must not
    // inherit it. Removing the entry is not enough for /proc/<pid>/environ, which shows the
    // block the process started with, so the value's bytes there are overwritten first.
    explicit_bzero(value, std::strlen(value));
    ::unsetenv(variable);
    if (empty) return std::nullopt;
    CheckLength(text, std::string("the environment variable ") + variable);
    return ServerSecret(std::move(text));
}

ServerSecret ServerSecret::FromFile(const std::filesystem::path& file) {
    const std::string source = "the file " + file.string();
    // Open first and check the opened file, so the checked file is the one that is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) throw SecretError("cannot open " + source + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw SecretError(source + " is not a regular file");
    }
    if (info.st_uid != ::geteuid()) {
        ::close(fd);
        throw SecretError(source + " must belong to the user running the service");
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        throw SecretError(source + " must be readable only by its owner (chmod 600)");
    }
    std::string content;
    char buffer[1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            throw SecretError("cannot read " + source);
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
        if (content.size() > 4 * MaximumLength) break;
    }
    ::close(fd);
    const auto lineEnd = content.find('\n');
    std::string value = Trim(content.substr(0, lineEnd));
    CheckLength(value, source);
    return ServerSecret(std::move(value));
}

ServerSecret ServerSecret::LoadOrCreate(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return FromFile(file);
    // The secret appears at its name only once it is whole and on disk: a power cut while it is
    // written leaves no secret (made again at the next start), never an empty one that stops it.
    std::string error;
    const auto outcome = core::CreateFileAtomically(file, detail::RandomHex(32) + "\n", error, 0600);
    if (outcome == core::CreateOutcome::Failed) throw SecretError("cannot create the secret file: " + error);
    // Whoever created it first (this process or another one a moment ago), the file is the secret.
    return FromFile(file);
}

ServerSecret ServerSecret::FromValue(std::string value) {
    CheckLength(value, "the program");
    return ServerSecret(std::move(value));
}

bool ServerSecret::Matches(std::string_view candidate) const {
    // Every byte of the longer text is looked at, whatever the content.
    const std::size_t length = std::max(candidate.size(), _value.size());
    unsigned char difference = candidate.size() == _value.size() ? 0 : 1;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char a = i < _value.size() ? static_cast<unsigned char>(_value[i]) : 0;
        const unsigned char b = i < candidate.size() ? static_cast<unsigned char>(candidate[i]) : 0;
        difference |= static_cast<unsigned char>(a ^ b);
    }
    return difference == 0;
}

}  // namespace platform::backend
