#pragma once

// The title's server secret: what the server-side operations (grant, revoke, read and update
// inventory items) require.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::backend {

// A secret setting that cannot be used: too short, a file readable by others, unreadable, ...
// The message names the setting, never the secret.
class SecretError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// It has no built-in value: it comes from the environment variable CORVEL_BACKEND_SECRET or from a
// file that only its owner can read. It is never logged and never sent to a client; the type has no
// stream or format support so that it cannot end up in a log line by accident.
class ServerSecret {
public:
    static constexpr const char* EnvironmentVariable = "CORVEL_BACKEND_SECRET";
    // Shorter secrets are refused: they could be guessed by trying.
    static constexpr std::size_t MinimumLength = 16;
    static constexpr std::size_t MaximumLength = 512;

    // The value of the environment variable; nullopt when it is unset or empty. The variable is
    // removed from the environment once read, accepted or refused, and its value wiped from the
    // memory /proc/<pid>/environ shows, so that no child process or reader of that file sees it.
    // Changes the environment: call it before other threads start.
    static std::optional<ServerSecret> FromEnvironment(const char* variable = EnvironmentVariable);
    // The first line of a file owned by this user whose mode gives the group and others no access
    // (0600 or 0400). Surrounding white space is dropped.
    static ServerSecret FromFile(const std::filesystem::path& file);
    // FromFile when the file exists; otherwise creates it (mode 0600, folder created too) holding
    // a fresh random secret, given its name only once it is whole and on disk (a crash leaves no
    // file, never an empty one). The embedded service keeps its secret this way, in its data folder.
    static ServerSecret LoadOrCreate(const std::filesystem::path& file);
    // A secret given by a program (tests, tools). Throws SecretError when too short or too long.
    static ServerSecret FromValue(std::string value);

    // Compares in time independent of where the texts differ.
    bool Matches(std::string_view candidate) const;
    // The text itself, for the trusted side that has to present it. Do not log it.
    const std::string& Reveal() const { return _value; }

private:
    explicit ServerSecret(std::string value) : _value(std::move(value)) {}
    std::string _value;
};

}  // namespace platform::backend
