// corvel-backend: the backend service as its own process, serving the game processes of this
// machine over HTTP on 127.0.0.1.

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "platform/backend/HttpServer.h"
#include "platform/backend/ServerSecret.h"
#include "platform/backend/Service.h"

namespace backend = platform::backend;

// The exit code tells the caller what happened: 0 after a stop signal, 1 for a failure while
// starting or serving, 2 for a missing or unusable server secret. Bad options leave earlier, with
// the code CLI11 picks.
int main(int argc, char** argv) {
    CLI::App app{
        "corvel-backend: the game's backend service (accounts, title and player data, catalogue, inventory,\n"
        "virtual currency, leaderboards) on one SQLite file (--data), or on a PostgreSQL database that "
        "several\n"
        "of these processes share (--database), served over HTTP with JSON on 127.0.0.1.\n\n"
        "The server-side item operations need the title's server secret, which has no built-in value:\n"
        "set the environment variable CORVEL_BACKEND_SECRET, or pass --secret-file with a file that only\n"
        "its owner may read (chmod 600). At least 16 characters. The secret is never logged, and the\n"
        "variable is taken out of the environment (and /proc/<pid>/environ) once read.\n"
        "Game-services logins are refused: this process has no way to verify their auth codes.\n\n"
        "Prints \"listening on 127.0.0.1:PORT\" once it accepts connections; stops on SIGINT or SIGTERM.\n"
        "Log lines go to standard error."};
    std::string dataFolder;
    std::string databaseUrl;
    std::string contentFolder = CORVEL_BACKEND_CONTENT_DIR;
    std::string secretFile;
    int port = 47400;
    int threads = backend::HttpServerOptions{}.Threads;
    std::size_t maxConnections = backend::HttpServerOptions{}.MaxConnections;
    auto* data = app.add_option("--data", dataFolder, "Data folder; holds backend.db (created when missing)");
    auto* database = app.add_option(
        "--database", databaseUrl,
        "PostgreSQL database instead of --data, as postgresql://USER@HOST/NAME (libpq's URL form); any\n"
        "number of processes may serve one database. A password in the URL is masked in every log line");
    // Giving both is a parse error, so at most one of the two strings is set after parsing.
    data->excludes(database);
    database->excludes(data);
    // CLI11 runs this once the options are parsed, so --help works without a database. An empty
    // value for either option counts as not given.
    app.callback([&] {
        if (dataFolder.empty() && databaseUrl.empty()) throw CLI::RequiredError("--data or --database");
    });
    app.add_option("--content", contentFolder, "Seed content, read on the first start only")
        ->capture_default_str();
    app.add_option("--port", port, "Port on 127.0.0.1; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--secret-file", secretFile,
                   "File holding the server secret (mode 600); else CORVEL_BACKEND_SECRET");
    auto* threadsOption =
        app.add_option(
               "--threads", threads,
               "Threads that carry out requests. On SQLite requests are carried out one at a time, so\n"
               "1 serves best; on PostgreSQL (default 4) each thread reads on a connection of its own.\n"
               "Any number of connections may be open, and those that idle or trickle hold none")
            ->capture_default_str()
            ->check(CLI::Range(1, 64));
    app.add_option("--max-connections", maxConnections,
                   "Connections open at once; one more is answered 503 and closed at once. Never more than\n"
                   "the open-file limit (raised to the hard limit at start) allows")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{1}, std::size_t{1} << 20));
    // The macro returns from main itself, for a bad option as well as for --help, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);
    constexpr int PostgresThreads = 4;
    // The count tells a chosen value from the default: --database alone gives 4 threads, while
    // --database with --threads 1 stays at 1. This has to come after the parse.
    if (!databaseUrl.empty() && threadsOption->count() == 0) threads = PostgresThreads;

    auto logger = spdlog::stderr_color_mt("backend");
    spdlog::set_default_logger(logger);
    // Every connection holds a descriptor: the soft limit would cap them long before the option.
    const std::size_t openFiles = backend::RaiseOpenFileLimit();

    // Block the stop signals before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. A signal that arrives while the service is still starting
    // stays pending, and sigwait collects it later, where the default action would have killed the
    // process at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        backend::ServiceOptions options;
        options.DataFolder = dataFolder;
        options.DatabaseUrl = databaseUrl;
        // Tied to the number of request threads, so raising --threads raises the read connections
        // with it.
        options.ReadConnections = static_cast<std::size_t>(threads);
        options.ContentFolder = contentFolder;
        // A secret file wins over the environment variable, which is not asked when the option is
        // given.
        options.Secret = secretFile.empty() ? backend::ServerSecret::FromEnvironment()
                                            : backend::ServerSecret::FromFile(secretFile);
        if (!options.Secret) {
            std::cerr << "corvel-backend: no server secret: set CORVEL_BACKEND_SECRET or pass --secret-file "
                         "(see --help)\n";
            return 2;
        }
        // Declared before the server that is built on it: locals are destroyed in reverse order,
        // so the server goes first, also when an exception is thrown.
        backend::Service service(std::move(options));
        backend::HttpServerOptions httpOptions;
        httpOptions.Port = port;
        httpOptions.Threads = threads;
        httpOptions.MaxConnections = maxConnections;
        backend::HttpServer server(service, httpOptions);
        // With --port 0 the port asked for is not the port in use, so what is printed from here on
        // takes Start's result.
        const int boundPort = server.Start();
        std::printf("listening on 127.0.0.1:%d\n", boundPort);
        // Standard output is block-buffered when it is a pipe; without the flush a parent process
        // waiting for this line would not see it.
        std::fflush(stdout);
        spdlog::info("backend: serving {} on 127.0.0.1:{}", service.DatabaseName(), boundPort);
        spdlog::info("backend: at most {} connections at once (open-file limit {})", server.ConnectionCap(),
                     openFiles);

        int received = 0;
        // The main thread sleeps here while the server's threads work. sigwait needs the signals
        // blocked, as they have been since before the threads started.
        sigwait(&stopSignals, &received);
        spdlog::info("backend: stopping on signal {}", received);
        server.Stop();
    } catch (const backend::SecretError& e) {
        // This handler stands before the general one, so that a problem with the secret gives 2
        // and not 1.
        std::cerr << "corvel-backend: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "corvel-backend: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
