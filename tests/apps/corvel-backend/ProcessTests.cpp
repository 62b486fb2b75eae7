// corvel-backend as its own process: started as a child, killed without warning (also while many
// clients write at once), restarted on the same data folder; and several of them on one PostgreSQL
// database, written through all at once. Readiness is the line it prints, read from a pipe;
// nothing here sleeps.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "BackendTestSupport.h"

// POSIX leaves it to the program to declare this; Child copies the test's own environment from it.
extern char** environ;

using namespace platform::backend::testing;
using corvel::testing::PostgresServer;

namespace corvel::testing::backend {
namespace {

namespace ops = be::ops;

// Handed to the children through their environment and then looked for in logs, so it has to be
// text that would not turn up there by chance.
constexpr const char* ProcessSecret = "process-test-secret-98765";

// A child process with its standard output on a pipe and its standard error in a file.
class Child {
public:
    // Spawns the binary with its output on the pipe and its errors appended to errFile. args and
    // extraEnv need to last only for the call, as the new process gets its own copy.
    Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
          const std::filesystem::path& errFile) {
        int out[2];
        // Close-on-exec keeps both ends out of other children. One that inherited the write end
        // would hold the pipe open after this child had ended, and ReadAll would run into its
        // timeout.
        if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // Appending lets a restarted service continue the same log, so one read at the end covers
        // both runs.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            // 22 is the length of the name with its equals sign. A secret set in the test's own
            // environment is left out, so a case without one really starts without one.
            if (std::strncmp(*e, "CORVEL_BACKEND_SECRET=", 22) != 0) env.emplace_back(*e);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> argv{const_cast<char*>(CORVEL_BACKEND_BINARY)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // Pointers are taken only after env is complete, because a growing vector would move its
        // strings and leave them dangling. Both arrays end with a null pointer, which marks their
        // length.
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        const int rc = posix_spawn(&_pid, CORVEL_BACKEND_BINARY, &actions, nullptr, argv.data(), envp.data());
        // The parent's write end is closed as well: while it stayed open, reading would not reach
        // end of file after the child's exit.
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        _out = out[0];
        if (rc != 0) throw std::runtime_error("posix_spawn failed");
    }

    // A test that leaves early through an ASSERT still ends its child here. Once Wait has run,
    // _pid is -1 and nothing is signalled, so a reused process number is not hit.
    ~Child() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
        if (_out >= 0) ::close(_out);
    }

    // The next line of standard output; nullopt when the child closed it or 30 s passed.
    std::optional<std::string> ReadLine() {
        std::string line;
        for (;;) {
            pollfd p{_out, POLLIN, 0};
            // The 30 s start anew for each byte, and a timeout discards the part of the line read
            // so far.
            if (::poll(&p, 1, 30000) <= 0) return std::nullopt;
            char c = 0;
            // Reading single bytes leaves everything after the newline in the pipe for the next
            // call. At end of file an unfinished line is still returned, and the call after that
            // gives nullopt.
            if (::read(_out, &c, 1) != 1)
                return line.empty() ? std::nullopt : std::optional<std::string>(line);
            if (c == '\n') return line;
            line.push_back(c);
        }
    }

    // Collects lines until the child closes its output or stays silent for 30 s. A last line
    // without a newline gets one.
    std::string ReadAll() {
        std::string all;
        while (auto line = ReadLine())
            all += *line + "\n";
        return all;
    }

    // For use before Wait() only: afterwards _pid is -1, which kill takes to mean every process
    // the caller may signal.
    void Signal(int signal) const { ::kill(_pid, signal); }
    pid_t Pid() const { return _pid; }

    // Waits for the child to end; answers its exit status (128 + signal when killed).
    int Wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        // Marks the child as reaped, which the destructor relies on.
        _pid = -1;
        // SIGKILL is number 9, so a child killed by it gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t _pid = -1;
    int _out = -1;
};

// Zero stands for no port: a missing line, or one that does not begin with the prefix. rfind from
// position 0 looks at the start of the line only.
int PortFrom(const std::optional<std::string>& line) {
    const std::string prefix = "listening on 127.0.0.1:";
    if (!line || line->rfind(prefix, 0) != 0) return 0;
    return std::stoi(line->substr(prefix.size()));
}

// Reads until the stream ends without asking for a size, which suits files under /proc, whose
// reported size is 0. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Port 0 lets the system pick a free one, which PortFrom then learns. Two calls with the same dir
// name the same data folder, so a restart finds the earlier data.
std::vector<std::string> ServeArgs(const TempDir& dir) {
    return {"--data", (dir / "data").string(), "--content", CORVEL_BACKEND_CONTENT_DIR, "--port", "0"};
}

TEST(CorvelBackendProcess, AKilledServiceLosesNoAnsweredWrite) {
    TempDir dir;
    const auto errFile = dir / "stderr.log";
    const std::vector<std::string> env = {std::string("CORVEL_BACKEND_SECRET=") + ProcessSecret};
    Session session;
    std::string instance;
    {
        Child child(ServeArgs(dir), env, errFile);
        const int port = PortFrom(child.ReadLine());
        ASSERT_GT(port, 0);
        be::HttpTransport transport(port);
        session = LoginDevice(transport, "device-1");
        ASSERT_TRUE(Send(transport, ops::UpdatePlayerData,
                         Json{{"Data", {{"LevelProgressHolder", R"({"L":[1]})"}}}}, session.ticket)
                        .Ok());
        for (int i = 0; i < 25; ++i) {
            ASSERT_TRUE(Send(transport, ops::AddCurrency, Json{{"VirtualCurrency", "GD"}, {"Amount", 4}},
                             session.ticket)
                            .Ok());
        }
        const auto grant =
            Send(transport, ops::TrustedGrantItems,
                 Json{{"CatalogVersion", "GUNS"},
                      {"ItemGrants",
                       {{{"PlayerId", session.playerId}, {"ItemId", "M4"}, {"Data", {{"level", "1"}}}}}}},
                 session.ticket);
        ASSERT_TRUE(grant.Ok()) << grant.body.dump();
        instance = grant.Data()["ItemGrantResults"][0]["ItemInstanceId"];
        // Comes straight after the last answer and cannot be caught, so the service gets no chance
        // to write anything late.
        child.Signal(SIGKILL);
        EXPECT_EQ(child.Wait(), 128 + SIGKILL);
    }
    {
        Child child(ServeArgs(dir), env, errFile);
        const int port = PortFrom(child.ReadLine());
        ASSERT_GT(port, 0);
        auto transport = std::make_unique<be::HttpTransport>(port);
        // The session was stored too, so the game's ticket still works after the restart.
        const auto data = Send(*transport, ops::GetPlayerData, Json::object(), session.ticket);
        ASSERT_TRUE(data.Ok()) << data.body.dump();
        EXPECT_EQ(data.Data()["Data"]["LevelProgressHolder"]["Value"], R"({"L":[1]})");
        const auto inventory = Send(*transport, ops::GetInventory, Json::object(), session.ticket);
        // The starting 500 plus 25 times 4.
        EXPECT_EQ(inventory.Data()["VirtualCurrency"]["GD"], 600);
        ASSERT_EQ(inventory.Data()["Inventory"].size(), 1u);
        EXPECT_EQ(inventory.Data()["Inventory"][0]["ItemInstanceId"], instance);
        // A polite stop ends with status 0, and soon, though the client's keep-alive connection
        // is still open.
        child.Signal(SIGTERM);
        EXPECT_EQ(child.Wait(), 0);
    }
    const std::string log = ReadFile(errFile);
    // Shows that requests are logged at all; without it the two absences below would hold for an
    // empty log too.
    EXPECT_NE(log.find("Client/AddCurrency"), std::string::npos);
    EXPECT_EQ(log.find(ProcessSecret), std::string::npos);
    EXPECT_EQ(log.find(session.ticket), std::string::npos);
}

TEST(CorvelBackendProcess, AKilledServiceLosesNoAnsweredWriteOfManyClientsWritingAtOnce) {
    // Eight clients, each with its own connection and account, add to their balance as fast as
    // answers come; the service is killed while they do. Every answered addition must be there
    // after the restart, and nothing more than the one each client had in flight.
    constexpr int Clients = 8;
    // 200 answers counted over all clients together, so a single client may have fewer or more
    // than 25.
    constexpr int AnsweredBeforeTheKill = Clients * 25;
    TempDir dir;
    const auto errFile = dir / "stderr.log";
    const std::vector<std::string> env = {std::string("CORVEL_BACKEND_SECRET=") + ProcessSecret};
    std::vector<Session> sessions(Clients);
    std::vector<int> answered(Clients, 0);
    {
        Child child(ServeArgs(dir), env, errFile);
        const int port = PortFrom(child.ReadLine());
        ASSERT_GT(port, 0);
        std::vector<std::unique_ptr<be::HttpTransport>> transports;
        for (int c = 0; c < Clients; ++c) {
            transports.push_back(std::make_unique<be::HttpTransport>(port));
            sessions[c] = LoginDevice(*transports[c], "device-" + std::to_string(c));
        }
        std::mutex mutex;
        std::condition_variable progress;
        int total = 0;
        int stopped = 0;
        std::vector<std::thread> threads;
        for (int c = 0; c < Clients; ++c) {
            threads.emplace_back([&, c] {
                // Bounded: the kill ends the loop long before.
                for (int i = 0; i < 100000; ++i) {
                    const auto add = Send(*transports[c], ops::AddCurrency,
                                          Json{{"VirtualCurrency", "GD"}, {"Amount", 1}}, sessions[c].ticket);
                    if (!add.Ok()) break;
                    std::lock_guard lock(mutex);
                    // Counted only once the answer has arrived, so the figure is a lower bound for
                    // what must be stored.
                    ++answered[c];
                    ++total;
                    progress.notify_all();
                }
                std::lock_guard lock(mutex);
                // Before the kill, a stopped client wakes the main thread, which would otherwise
                // wait for a total that may not come.
                ++stopped;
                progress.notify_all();
            });
        }
        {
            std::unique_lock lock(mutex);
            progress.wait(lock, [&] { return total >= AnsweredBeforeTheKill || stopped > 0; });
            // EXPECT, not ASSERT: a return here would destroy threads that are not joined, which
            // terminates the whole program.
            EXPECT_EQ(stopped, 0) << "a client failed before the kill";
        }
        child.Signal(SIGKILL);
        EXPECT_EQ(child.Wait(), 128 + SIGKILL);
        // With the service dead, the clients' next Send fails, so their loops end and the joins
        // return.
        for (auto& t : threads)
            t.join();
    }
    Child child(ServeArgs(dir), env, errFile);
    const int port = PortFrom(child.ReadLine());
    ASSERT_GT(port, 0);
    be::HttpTransport transport(port);
    for (int c = 0; c < Clients; ++c) {
        const auto inventory = Send(transport, ops::GetInventory, Json::object(), sessions[c].ticket);
        ASSERT_TRUE(inventory.Ok()) << inventory.body.dump();
        const int balance = inventory.Data()["VirtualCurrency"]["GD"].get<int>();
        // With 30 answers the balance is 530, or 531 when the addition in flight was stored but
        // its answer was cut off.
        EXPECT_GE(balance, 500 + answered[c]) << "client " << c;
        EXPECT_LE(balance, 500 + answered[c] + 1) << "client " << c;
    }
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Wait(), 0);
}

TEST(CorvelBackendProcess, TheSecretFromTheEnvironmentIsGoneFromItOnceRead) {
    TempDir dir;
    // The marker shows that the child's environment could be read, so that the missing secret is
    // not just the result of an empty read.
    const std::vector<std::string> env = {std::string("CORVEL_BACKEND_SECRET=") + ProcessSecret,
                                          "CORVEL_BACKEND_TEST_MARKER=still-here"};
    Child child(ServeArgs(dir), env, dir / "stderr.log");
    const int port = PortFrom(child.ReadLine());
    // /proc shows the memory the process started with, so removing the variable by unsetenv alone
    // would not make the secret disappear here. The port line has been read by now, so start-up is
    // over.
    ASSERT_GT(port, 0);
    // What another process of this user reads of the service's environment.
    const std::string environment = ReadFile("/proc/" + std::to_string(child.Pid()) + "/environ");
    EXPECT_NE(environment.find("CORVEL_BACKEND_TEST_MARKER=still-here"), std::string::npos);
    EXPECT_EQ(environment.find(ProcessSecret), std::string::npos);
    // The service still holds the secret: the trusted side works.
    be::HttpTransport transport(port);
    const auto session = LoginDevice(transport, "device-1");
    const auto inventory =
        Send(transport, ops::TrustedGetPlayerInventory, Json{{"PlayerId", session.playerId}}, session.ticket);
    EXPECT_TRUE(inventory.Ok()) << inventory.body.dump();
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Wait(), 0);
}

TEST(CorvelBackendProcess, HelpSaysHowToRunIt) {
    TempDir dir;
    // Runs without a secret, as Child strips an inherited one, so the help must not depend on it.
    Child child({"--help"}, {}, dir / "stderr.log");
    // Read to the end before waiting: a child blocked on a full pipe would not exit.
    const std::string help = child.ReadAll();
    EXPECT_EQ(child.Wait(), 0);
    for (const char* part :
         {"--data", "--port", "--secret-file", "CORVEL_BACKEND_SECRET", "127.0.0.1", "--content"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

TEST(CorvelBackendProcess, ItRefusesToStartWithoutAUsableSecret) {
    TempDir dir;
    const auto looseFile = dir / "loose-secret";
    // The temporary stream is destroyed at the end of the statement, so the content is in the file
    // before a child starts.
    std::ofstream(looseFile) << "a-secret-of-enough-length\n";
    ::chmod(looseFile.c_str(), 0644);
    struct Case {
        const char* what;
        std::vector<std::string> extraArgs;
        std::vector<std::string> env;
        const char* messagePart;
    };
    const std::vector<Case> cases = {
        {"no secret at all", {}, {}, "CORVEL_BACKEND_SECRET"},
        {"a file others can read", {"--secret-file", looseFile.string()}, {}, "readable only by its owner"},
        {"too short", {}, {"CORVEL_BACKEND_SECRET=short"}, "shorter than"},
    };
    for (const auto& c : cases) {
        // A log for each case, so that one case's message cannot satisfy another's check.
        const auto errFile = dir / (std::string(c.what) + ".log");
        auto args = ServeArgs(dir);
        args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
        Child child(args, c.env, errFile);
        EXPECT_EQ(child.ReadAll(), "") << c.what;  // never announced a port
        EXPECT_EQ(child.Wait(), 2) << c.what;
        EXPECT_NE(ReadFile(errFile).find(c.messagePart), std::string::npos)
            << c.what << ": " << ReadFile(errFile);
    }
    // The cases share one data folder, so this single look after the loop covers all three:
    // refusal comes before a database is made.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "backend.db"));
}

// ---- several processes on one PostgreSQL database

// A database of its own on the tests' PostgreSQL server, dropped at the end.
class SharedDatabase {
public:
    // In the tests the database is declared before the processes that use it, so it is dropped
    // only after they are gone.
    SharedDatabase() : _name(PostgresServer::Shared().NewDatabase()) {}
    ~SharedDatabase() { PostgresServer::Shared().DropDatabase(_name); }
    // A copy would drop the same database a second time.
    SharedDatabase(const SharedDatabase&) = delete;
    SharedDatabase& operator=(const SharedDatabase&) = delete;
    std::string Url() const { return PostgresServer::Shared().Url(_name); }

private:
    std::string _name;
};

std::vector<std::string> DatabaseArgs(const SharedDatabase& database) {
    return {"--database", database.Url(), "--content", CORVEL_BACKEND_CONTENT_DIR, "--port", "0"};
}

// A corvel-backend process on the shared database, ready to serve.
struct Process {
    // Blocks until the child prints its first line, closes its output or times out. port is 0 when
    // the expected line did not come, so tests check it first.
    Process(const SharedDatabase& database, const std::filesystem::path& errFile)
        : child(DatabaseArgs(database), {std::string("CORVEL_BACKEND_SECRET=") + ProcessSecret}, errFile),
          port(PortFrom(child.ReadLine())) {}
    // Has to stay ahead of port: members are initialised in this order, and port is read from
    // child.
    Child child;
    int port;
};

TEST(CorvelBackendProcesses, SixteenClientsOverTwoProcessesKeepOneBalanceExactAndNeverBelowZero) {
    constexpr int Clients = 16;
    constexpr int ChangesPerClient = 60;
    constexpr int StartBalance = 500;
    TempDir dir;
    SharedDatabase database;
    Process a(database, dir / "a.log");
    Process b(database, dir / "b.log");
    ASSERT_GT(a.port, 0) << ReadFile(dir / "a.log");
    ASSERT_GT(b.port, 0) << ReadFile(dir / "b.log");
    const int ports[] = {a.port, b.port};

    // One player, logged in on one process; the ticket holds on the other.
    be::HttpTransport first(a.port);
    const auto session = LoginDevice(first, "shared-player");
    be::HttpTransport second(b.port);
    const auto start = Send(second, ops::GetInventory, Json::object(), session.ticket);
    ASSERT_TRUE(start.Ok()) << start.body.dump();
    ASSERT_EQ(start.Data()["VirtualCurrency"]["GD"], StartBalance);

    std::mutex mutex;
    std::int64_t added = 0;
    std::int64_t spent = 0;
    std::vector<std::string> faults;
    // Each answered change as the step it claims, from the balance before it to the one after.
    std::map<std::int64_t, int> stepsFrom;
    std::map<std::int64_t, int> stepsTo;
    std::vector<std::thread> threads;
    for (int c = 0; c < Clients; ++c) {
        threads.emplace_back([&, c] {
            be::HttpTransport transport(ports[c % 2]);
            // A fixed seed for each client repeats its amounts from run to run; the order in which
            // the clients' requests meet stays open.
            std::mt19937 random(static_cast<unsigned>(c) + 1);
            std::uniform_int_distribution<int> amount(1, 40);
            // With 55 % spends and a mean amount of 20.5, a change averages -2.05. Over 960
            // changes that is about -1968, far more than the starting 500, so the balance is
            // driven down to where spends are refused.
            std::bernoulli_distribution spend(0.55);
            for (int i = 0; i < ChangesPerClient; ++i) {
                const bool subtract = spend(random);
                const int value = amount(random);
                const auto answer = Send(transport, subtract ? ops::SubtractCurrency : ops::AddCurrency,
                                         Json{{"VirtualCurrency", "GD"}, {"Amount", value}}, session.ticket);
                // Taken after Send, so that the requests themselves overlap.
                std::lock_guard lock(mutex);
                if (answer.Ok()) {
                    const auto balance = answer.Data()["Balance"].get<std::int64_t>();
                    if (balance < 0) faults.push_back("a balance below zero: " + answer.body.dump());
                    (subtract ? spent : added) += value;
                    // BalanceChange is signed: a spend of 30 answered with balance 470 is a step
                    // from 500 to 470.
                    ++stepsFrom[balance - answer.Data()["BalanceChange"].get<std::int64_t>()];
                    ++stepsTo[balance];
                } else if (!(subtract && answer.Code() == Code(be::ErrorCode::InsufficientFunds))) {
                    // Lack of funds is a proper answer to a spend; any other answer that is not Ok
                    // counts as a fault.
                    faults.push_back(answer.body.dump());
                }
            }
        });
    }
    for (auto& t : threads)
        t.join();
    // front() is evaluated only when the check fails, that is, when the list is not empty.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
    EXPECT_GT(spent, 0);
    for (const int port : ports) {
        be::HttpTransport transport(port);
        const auto end = Send(transport, ops::GetInventory, Json::object(), session.ticket);
        ASSERT_TRUE(end.Ok()) << end.body.dump();
        EXPECT_EQ(end.Data()["VirtualCurrency"]["GD"].get<std::int64_t>(), StartBalance + added - spent);
    }
    // Carried out one after another, the answered steps chain from the start to the end: every
    // balance but those two is left as often as it is reached. A change computed from a stale
    // balance breaks the chain.
    const std::int64_t last = StartBalance + added - spent;
    std::set<std::int64_t> balances;
    for (const auto& [balance, n] : stepsFrom)
        balances.insert(balance);
    for (const auto& [balance, n] : stepsTo)
        balances.insert(balance);
    int broken = 0;
    for (const auto balance : balances) {
        const int out = stepsFrom.count(balance) != 0 ? stepsFrom[balance] : 0;
        const int in = stepsTo.count(balance) != 0 ? stepsTo[balance] : 0;
        // Steps 500 to 470, 470 to 500 and 500 to 520 leave 500 twice and reach it once: +1 for
        // the start, 0 for 470, -1 for the end at 520. If start and end are equal, the two cancel.
        // Two spends both computed from 500 would leave it once too often.
        const int expected = (balance == StartBalance ? 1 : 0) - (balance == last ? 1 : 0);
        if (out - in != expected) ++broken;
    }
    EXPECT_EQ(broken, 0) << "balances where the answered changes do not chain";
}

TEST(CorvelBackendProcesses, APurchaseSentToBothProcessesAtOnceIsGrantedOnce) {
    constexpr int Purchases = 12;
    constexpr int Price = 10;
    TempDir dir;
    SharedDatabase database;
    Process a(database, dir / "a.log");
    Process b(database, dir / "b.log");
    ASSERT_GT(a.port, 0) << ReadFile(dir / "a.log");
    ASSERT_GT(b.port, 0) << ReadFile(dir / "b.log");
    be::HttpTransport setup(a.port);
    const auto session = LoginDevice(setup, "buyer");
    const int ports[] = {a.port, b.port};

    for (int p = 0; p < Purchases; ++p) {
        // Both copies of a request carry the same RequestId, which marks them as one; the suffixes
        // keep payment and item apart.
        const std::string id = "purchase-" + std::to_string(p);
        // The payment and the item of one purchase, each sent to both processes at the same moment.
        const Json pay{{"VirtualCurrency", "GD"}, {"Amount", Price}, {"RequestId", id + "-pay"}};
        const Json grant{{"CatalogVersion", "GUNS"},
                         {"RequestId", id + "-item"},
                         {"ItemGrants", Json::array({{{"PlayerId", session.playerId}, {"ItemId", "AK47"}}})}};
        // The first index is the process, the second the kind: 0 for the payment, 1 for the item.
        // Each thread writes its own element, so no lock is needed.
        Answer answers[2][2];
        std::vector<std::thread> threads;
        for (int side = 0; side < 2; ++side) {
            threads.emplace_back([&, side] {
                be::HttpTransport transport(ports[side]);
                answers[side][0] = Send(transport, ops::SubtractCurrency, pay, session.ticket);
            });
            threads.emplace_back([&, side] {
                be::HttpTransport transport(ports[side]);
                answers[side][1] = Send(transport, ops::TrustedGrantItems, grant, session.ticket);
            });
        }
        for (auto& t : threads)
            t.join();
        for (int kind = 0; kind < 2; ++kind) {
            ASSERT_TRUE(answers[0][kind].Ok()) << id << ": " << answers[0][kind].body.dump();
            ASSERT_TRUE(answers[1][kind].Ok()) << id << ": " << answers[1][kind].body.dump();
            // The repeat answers what the first one did.
            EXPECT_EQ(answers[0][kind].Data(), answers[1][kind].Data()) << id;
        }
    }
    const auto inventory = Send(setup, ops::GetInventory, Json::object(), session.ticket);
    // Twelve payments of 10 leave 380 of 500; a single doubled one would leave 370.
    EXPECT_EQ(inventory.Data()["VirtualCurrency"]["GD"], 500 - Purchases * Price);
    EXPECT_EQ(inventory.Data()["Inventory"].size(), static_cast<std::size_t>(Purchases));
}

TEST(CorvelBackendProcesses, AProcessKilledUnderWriteLoadLosesNoAnsweredWrite) {
    // Eight clients add to their own balances through two processes; one process is killed while
    // they do, and started again, ten times. Every answered addition is in the database, and at
    // most the one in flight on the killed process beyond them.
    constexpr int Clients = 8;
    constexpr int Rounds = 10;
    constexpr int AnsweredBeforeTheKill = Clients * 15;
    TempDir dir;
    SharedDatabase database;
    Process steady(database, dir / "steady.log");
    ASSERT_GT(steady.port, 0) << ReadFile(dir / "steady.log");
    std::vector<Session> sessions(Clients);
    {
        be::HttpTransport transport(steady.port);
        for (int c = 0; c < Clients; ++c)
            sessions[c] = LoginDevice(transport, "device-" + std::to_string(c));
    }
    // Both counts run on through all rounds, as the balances do. A client on the killed process
    // can add one uncertain write in each round.
    std::vector<int> answered(Clients, 0);
    std::vector<int> inFlightAtKill(Clients, 0);
    for (int round = 0; round < Rounds; ++round) {
        auto killed = std::make_unique<Process>(database, dir / "killed.log");
        ASSERT_GT(killed->port, 0) << ReadFile(dir / "killed.log");
        std::mutex mutex;
        std::condition_variable progress;
        int total = 0;
        int failed = 0;
        bool enough = false;
        std::vector<std::thread> threads;
        for (int c = 0; c < Clients; ++c) {
            // Odd clients talk to the process that dies, even ones to the steady one.
            const bool onKilled = c % 2 == 1;
            threads.emplace_back([&, c, onKilled] {
                be::HttpTransport transport(onKilled ? killed->port : steady.port);
                // Bounded: the kill ends the loop long before.
                for (int i = 0; i < 100000; ++i) {
                    {
                        std::lock_guard lock(mutex);
                        // Steady clients stop between two requests, so none of theirs is cut off
                        // and their balance must match exactly.
                        if (enough && !onKilled) return;
                    }
                    const auto add = Send(transport, ops::AddCurrency,
                                          Json{{"VirtualCurrency", "GD"}, {"Amount", 1}}, sessions[c].ticket);
                    std::lock_guard lock(mutex);
                    if (!add.Ok()) {
                        // A failure after enough is set is the expected effect of the kill; one
                        // before it is an error and wakes the main thread.
                        if (!enough) ++failed;
                        // The kill cut this one off: it may or may not have been committed.
                        ++inFlightAtKill[c];
                        progress.notify_all();
                        return;
                    }
                    ++answered[c];
                    ++total;
                    progress.notify_all();
                }
            });
        }
        {
            std::unique_lock lock(mutex);
            progress.wait(lock, [&] { return total >= AnsweredBeforeTheKill || failed > 0; });
            EXPECT_EQ(failed, 0) << "a client failed before the kill, round " << round;
            // Set under the mutex and before the signal, so a request that the kill cuts off is
            // not counted as failed.
            enough = true;
        }
        killed->child.Signal(SIGKILL);
        EXPECT_EQ(killed->child.Wait(), 128 + SIGKILL);
        for (auto& t : threads)
            t.join();
        // Comes after the joins, since the threads read killed->port.
        killed.reset();

        be::HttpTransport transport(steady.port);
        for (int c = 0; c < Clients; ++c) {
            const auto inventory = Send(transport, ops::GetInventory, Json::object(), sessions[c].ticket);
            ASSERT_TRUE(inventory.Ok()) << inventory.body.dump();
            const int balance = inventory.Data()["VirtualCurrency"]["GD"].get<int>();
            // Read through the steady process, although odd clients wrote through the dead one.
            // With 400 answers and 10 cut-off requests so far, a balance from 900 to 910 passes.
            EXPECT_GE(balance, 500 + answered[c]) << "client " << c << ", round " << round;
            EXPECT_LE(balance, 500 + answered[c] + inFlightAtKill[c])
                << "client " << c << ", round " << round;
        }
    }
    steady.child.Signal(SIGTERM);
    EXPECT_EQ(steady.child.Wait(), 0);
    const std::string log = ReadFile(dir / "steady.log") + ReadFile(dir / "killed.log");
    EXPECT_EQ(log.find(ProcessSecret), std::string::npos);
}

TEST(CorvelBackendProcesses, ProcessesStartingAtOnceOnANewDatabaseAllStartOnOneSeededSchema) {
    constexpr int Processes = 4;
    TempDir dir;
    SharedDatabase database;
    std::vector<std::unique_ptr<Child>> children;
    // All are spawned before any output is read, so that their start-ups can overlap. Process is
    // not used, since its constructor waits for the first line and would start them one after
    // another.
    for (int p = 0; p < Processes; ++p) {
        children.push_back(std::make_unique<Child>(
            DatabaseArgs(database),
            std::vector<std::string>{std::string("CORVEL_BACKEND_SECRET=") + ProcessSecret},
            dir / ("p" + std::to_string(p) + ".log")));
    }
    std::vector<int> ports;
    for (int p = 0; p < Processes; ++p) {
        ports.push_back(PortFrom(children[p]->ReadLine()));
        ASSERT_GT(ports.back(), 0) << ReadFile(dir / ("p" + std::to_string(p) + ".log"));
    }
    // One schema, seeded once: every process sees the same catalogue and one player made on any.
    be::HttpTransport first(ports[0]);
    const auto session = LoginDevice(first, "device-1");
    std::optional<Json> catalogue;
    for (const int port : ports) {
        be::HttpTransport transport(port);
        const auto answer =
            Send(transport, ops::GetCatalog, Json{{"CatalogVersion", "GUNS"}}, session.ticket);
        ASSERT_TRUE(answer.Ok()) << answer.body.dump();
        if (!catalogue) catalogue = answer.Data();
        EXPECT_EQ(answer.Data(), *catalogue);
    }
    // Equal but empty catalogues would pass the comparison above.
    EXPECT_FALSE(catalogue->at("Catalog").empty());
}

TEST(CorvelBackendProcesses, TheLogMasksThePasswordOfTheDatabaseUrl) {
    TempDir dir;
    SharedDatabase database;
    const std::string password = "pw-never-in-the-log-4711";
    auto url = database.Url();
    // Skips the three characters of the separator to put a user and password in front of the host,
    // which assumes that the server's URL names no user.
    url.insert(url.find("://") + 3, "corvel:" + password + "@");
    Child child({"--database", url, "--content", CORVEL_BACKEND_CONTENT_DIR, "--port", "0"},
                {std::string("CORVEL_BACKEND_SECRET=") + ProcessSecret}, dir / "stderr.log");
    const int port = PortFrom(child.ReadLine());
    ASSERT_GT(port, 0) << ReadFile(dir / "stderr.log");
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Wait(), 0);
    const std::string log = ReadFile(dir / "stderr.log");
    EXPECT_EQ(log.find(password), std::string::npos) << log;
    // The masked form must be there, which shows that the URL was logged and not just left out.
    EXPECT_NE(log.find("corvel:***@"), std::string::npos) << log;
}

}  // namespace
}  // namespace corvel::testing::backend
