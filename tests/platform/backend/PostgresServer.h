#pragma once

// The PostgreSQL server the backend tests run on. Under ctest, one server serves the whole run:
// started before the first test that needs it and stopped after the last (the folder of its socket
// is in CORVEL_TEST_POSTGRES). A test binary run by hand starts its own on first use, in a
// temporary folder, and stops it when it exits. Both are made by the script postgres-test-server
// (initdb and pg_ctl on a Unix socket, as "nobody" when run as root). A machine without the
// server's programs fails the tests that need them, saying how to install them.
//
// Each caller gets a database of its own, named after its process, so test processes running at
// once never meet; it is dropped when the caller is done with it.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

namespace corvel::testing {

class PostgresServer {
public:
    // The server of this process, started on the first call when ctest started none.
    static PostgresServer& Shared() {
        static PostgresServer server;
        return server;
    }

    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    ~PostgresServer() {
        if (_own) Run(std::string(CORVEL_POSTGRES_TEST_SERVER) + " stop " + _socketDir + " >/dev/null 2>&1");
    }

    // A new, empty database; its name.
    std::string NewDatabase() {
        std::lock_guard lock(_mutex);
        std::string name = "corvel_" + std::to_string(::getpid()) + "_" + std::to_string(++_databases);
        if (Run(Client("createdb") + " " + name) != 0) {
            throw std::runtime_error("the test PostgreSQL server in " + _socketDir + " made no database " +
                                     name + "; is it running?");
        }
        return name;
    }

    void DropDatabase(const std::string& name) {
        Run(Client("dropdb") + " --force --if-exists " + name + " >/dev/null 2>&1");
    }

    std::string Url(const std::string& database) const {
        return "postgresql:///" + database + "?host=" + _socketDir + "&user=corvel";
    }

    const std::string& SocketDir() const { return _socketDir; }

private:
    PostgresServer() {
        if (const char* shared = std::getenv("CORVEL_TEST_POSTGRES"); shared != nullptr && *shared != '\0') {
            _socketDir = shared;
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "corvel-pg-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder for the test server");
        _socketDir = pattern;
        _own = true;
        if (Run(std::string(CORVEL_POSTGRES_TEST_SERVER) + " start " + _socketDir + " >/dev/null") != 0) {
            throw std::runtime_error(
                "the test PostgreSQL server did not start (postgres-test-server said why on standard error; "
                "without the server's programs, run scripts/install-deps)");
        }
    }

    std::string Client(const std::string& program) const {
        return program + " -h " + _socketDir + " -U corvel";
    }

    static int Run(const std::string& command) { return std::system(command.c_str()); }

    std::mutex _mutex;
    std::string _socketDir;
    bool _own = false;
    int _databases = 0;
};

}  // namespace corvel::testing
