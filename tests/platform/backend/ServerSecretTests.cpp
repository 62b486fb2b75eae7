// Where the server secret may come from, and what is refused.

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "BackendTestSupport.h"

namespace platform::backend::testing {
namespace {

// Checks be::ServerSecret against its sources: an existing file, a file made on first use, and an
// environment variable. An unset variable gives an empty optional, while a missing file or an
// unusable value throws SecretError. File tests work in a TempDir of their own. The variable tests
// change the environment of the whole process, so each uses its own variable name.
void WriteFile(const std::filesystem::path& file, const std::string& text, mode_t mode) {
    // The stream is a temporary, so the text is flushed and the file closed before chmod runs.
    // Setting the mode afterwards makes it exact whatever the umask is.
    std::ofstream(file) << text;
    ::chmod(file.c_str(), mode);
}

TEST(BackendServerSecret, AFileIsReadOnlyWhenNobodyButItsOwnerCanReadIt) {
    TempDir dir;
    const auto file = dir / "secret";
    struct Case {
        const char* what;
        std::string text;
        mode_t mode;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"owner only", "a-secret-of-enough-length\n", 0600, true},
        {"read-only for the owner", "a-secret-of-enough-length", 0400, true},
        {"group may read", "a-secret-of-enough-length", 0640, false},
        {"everybody may read", "a-secret-of-enough-length", 0644, false},
        {"too short", "short", 0600, false},
        {"empty", "", 0600, false},
    };
    for (const auto& c : cases) {
        WriteFile(file, c.text, c.mode);
        try {
            const auto secret = be::ServerSecret::FromFile(file);
            EXPECT_TRUE(c.accepted) << c.what;
            // The first case's file ends in a newline and must still match, so the line end is not
            // part of the secret.
            EXPECT_TRUE(secret.Matches("a-secret-of-enough-length")) << c.what;
        } catch (const be::SecretError& e) {
            EXPECT_FALSE(c.accepted) << c.what << ": " << e.what();
            // The refusal names the file, never the content.
            EXPECT_EQ(std::string(e.what()).find("a-secret-of-enough-length"), std::string::npos);
        }
        // Without this, an ordinary user could not reopen the 0400 file for writing, and the next
        // case would test the old text.
        std::filesystem::remove(file);
    }
    EXPECT_THROW(be::ServerSecret::FromFile(dir / "missing"), be::SecretError);
}

TEST(BackendServerSecret, LoadOrCreateMakesAnOwnerOnlyRandomSecretOnce) {
    TempDir dir;
    // The folder "nested" does not exist yet, so LoadOrCreate has to make it as well.
    const auto file = dir / "nested" / "server-secret";
    const auto first = be::ServerSecret::LoadOrCreate(file);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_GE(first.Reveal().size(), be::ServerSecret::MinimumLength);
    EXPECT_TRUE(be::ServerSecret::LoadOrCreate(file).Matches(first.Reveal()));
    TempDir other;
    // A second folder must give a different secret, which rules out a fixed value.
    EXPECT_FALSE(be::ServerSecret::LoadOrCreate(other / "server-secret").Matches(first.Reveal()));
}

// A start cut off while the secret is written (here: killed by the file-size limit at its first
// byte, as a power cut would) must leave no empty secret behind, or every later start is refused.
TEST(BackendServerSecret, AStartKilledWhileWritingTheSecretLeavesNoEmptySecret) {
    // The child is forked (the default death-test style), so it writes where the parent looks.
    TempDir dir;
    const auto file = dir / "server-secret";
    const auto createUnderNoFileSizeAllowance = [&file] {
        // SIGXFSZ dumps core by default; a core limit of zero keeps the child from leaving one.
        rlimit noCore{};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // Reading the limits first keeps the hard limit as it is; just the soft one drops to 0.
        rlimit size{};
        ::getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &size);
        // If the signal were ignored, the write would fail with an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_DFL);
        be::ServerSecret::LoadOrCreate(file);
        // Reached when creation survives the limit; the normal exit then fails the KilledBySignal
        // expectation.
        std::_Exit(0);
    };
    EXPECT_EXIT(createUnderNoFileSizeAllowance(), ::testing::KilledBySignal(SIGXFSZ), "");
    std::error_code ec;
    // No file at all passes too; what must not remain is a file of zero length.
    EXPECT_FALSE(std::filesystem::exists(file, ec) && std::filesystem::file_size(file, ec) == 0)
        << "an empty secret was left at " << file;
    const auto secret = be::ServerSecret::LoadOrCreate(file);
    EXPECT_GE(secret.Reveal().size(), be::ServerSecret::MinimumLength);
}

TEST(BackendServerSecret, TheEnvironmentVariableHasNoDefault) {
    const char* name = "CORVEL_BACKEND_SECRET_TEST_VARIABLE";
    ::unsetenv(name);
    EXPECT_FALSE(be::ServerSecret::FromEnvironment(name).has_value());
    ::setenv(name, "from-the-environment-123", 1);
    const auto secret = be::ServerSecret::FromEnvironment(name);
    ASSERT_TRUE(secret.has_value());
    EXPECT_TRUE(secret->Matches("from-the-environment-123"));
    // One character short and one too many: a comparison of prefixes would accept one of these.
    EXPECT_FALSE(secret->Matches("from-the-environment-12"));
    EXPECT_FALSE(secret->Matches("from-the-environment-1234"));
    ::setenv(name, "short", 1);
    EXPECT_THROW(be::ServerSecret::FromEnvironment(name), be::SecretError);
    ::unsetenv(name);
}

TEST(BackendServerSecret, TheEnvironmentVariableIsGoneOnceReadAcceptedOrNot) {
    const std::string name = "CORVEL_BACKEND_SECRET_TEST_GONE";
    struct Case {
        const char* what;
        const char* value;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"a usable secret", "from-the-environment-123", true},
        {"too short", "short", false},
        {"only spaces", "        ", false},
    };
    for (const auto& c : cases) {
        ::setenv(name.c_str(), c.value, 1);
        std::optional<be::ServerSecret> secret;
        try {
            secret = be::ServerSecret::FromEnvironment(name.c_str());
        } catch (const be::SecretError&) {
        }
        // A refusal was caught above and leaves the optional empty, so this one check covers both
        // outcomes.
        EXPECT_EQ(secret.has_value(), c.accepted) << c.what;
        if (secret) {
            EXPECT_TRUE(secret->Matches(c.value)) << c.what;
        }
        EXPECT_EQ(::getenv(name.c_str()), nullptr) << c.what;
        // A child process inherits the environment as it is now.
        std::string seen;
        if (FILE* child = ::popen("env", "r")) {
            char buffer[4096];
            std::size_t got = 0;
            while ((got = std::fread(buffer, 1, sizeof buffer, child)) > 0)
                seen.append(buffer, got);
            EXPECT_EQ(::pclose(child), 0) << c.what;
        }
        EXPECT_NE(seen.find("PATH="), std::string::npos) << c.what;  // the child did see the rest
        EXPECT_EQ(seen.find(name), std::string::npos) << c.what;
        // Refused values are left out because "short" or a run of spaces could occur elsewhere in
        // the environment.
        if (c.accepted) {
            EXPECT_EQ(seen.find(c.value), std::string::npos) << c.what;
        }
    }
}

}  // namespace
}  // namespace platform::backend::testing
