/*
 * Starts a program with posix_spawn and owns it until destruction, when a child still running is
 * killed and reaped. ReadLine takes the output from the pipe byte by byte, and ReadAll repeats it
 * until it gives nothing more. Wait collects the exit status and clears the process id, which
 * tells the destructor that nothing is left to kill.
 */
#pragma once

// A program run as a child process, its standard output read through a pipe (line by line, with a
// time limit on each wait, so nothing here sleeps), its standard error kept in a file.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace corvel::testing {

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& extraEnv, const std::filesystem::path& errFile) {
        int out[2];
        // Both ends close on exec, so the child keeps only the copy dup2 puts on its standard
        // output, which does not carry the flag.
        if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        std::vector<std::string> env;
        // The 22 characters compared include the '=', so only that exact variable is held back;
        // the child sees one only if extraEnv gives it.
        for (char** e = environ; *e != nullptr; ++e)
            if (std::strncmp(*e, "CORVEL_BACKEND_SECRET=", 22) != 0) env.emplace_back(*e);
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // Pointers into env are taken once it is full, since a later insertion could move its
        // strings.
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const int rc = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        // The parent drops its write end whether or not the start succeeded; while it stayed open,
        // the pipe could never report end of file.
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        _out = out[0];
        if (rc != 0) throw std::runtime_error("could not start " + program);
    }
    ~ChildProcess() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
        if (_out >= 0) ::close(_out);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of standard output; nullopt when the child closed it or `seconds` passed.
    std::optional<std::string> ReadLine(int seconds = 120) {
        std::string line;
        for (;;) {
            pollfd p{_out, POLLIN, 0};
            if (::poll(&p, 1, seconds * 1000) <= 0) return std::nullopt;
            char c = 0;
            // At end of file an unfinished last line still counts: "a\nb" gives "a", then "b",
            // then nullopt.
            if (::read(_out, &c, 1) != 1)
                return line.empty() ? std::nullopt : std::optional<std::string>(line);
            if (c == '\n') return line;
            line.push_back(c);
        }
    }
    std::string ReadAll(int seconds = 120) {
        std::string all;
        // An empty line is an empty string, not nullopt, so it does not end the loop.
        while (auto line = ReadLine(seconds))
            all += *line + "\n";
        return all;
    }
    void Signal(int signal) const { ::kill(_pid, signal); }
    // The exit status (128 + signal when killed).
    int Wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        // A child that exits with 3 gives 3; one ended by SIGKILL (9) gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t _pid = -1;
    int _out = -1;
};

}  // namespace corvel::testing
