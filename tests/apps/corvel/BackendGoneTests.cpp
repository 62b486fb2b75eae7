// The game pointed at a backend that is not there: it does not wait for ever, and it says once, on
// its console, which backend it cannot reach.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/ChildProcess.h"
#include "common/TempDir.h"

namespace corvel::testing {
namespace {

// A port of 127.0.0.1 that nothing listens on: bound, read back, closed.
int UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ADD_FAILURE() << "cannot find a free port";
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CorvelBackendGone, ARunAgainstAPortWithNothingListeningEndsAndNamesTheBackendOnce) {
    TempDir dir("corvel-backend-gone");
    const int port = UnusedPort();
    ChildProcess game(CORVEL_BINARY,
                      {"--headless", "--virtual-time", "--watch", "--seconds", "60", "--data",
                       (dir / "game").string(), "--backend-port", std::to_string(port)},
                      {}, dir / "corvel.err");
    const std::string out = game.ReadAll(120);
    EXPECT_NE(out.find("corvel: ending; saving"), std::string::npos) << out;
    EXPECT_EQ(game.Wait(), 0) << out;

    const std::string err = ReadFile(dir / "corvel.err");
    const std::string line = "corvel: cannot reach the backend at 127.0.0.1:" + std::to_string(port) + ": ";
    const auto first = err.find(line);
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(line, first + 1), std::string::npos) << "said more than once:\n" << err;
}

}  // namespace
}  // namespace corvel::testing
