#pragma once

// The connectivity probes of the start-up, process-wide.

#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace platform::engine {
class Application;
class EngineLog;
}  // namespace platform::engine
namespace platform::web {
class IWebClient;
}

namespace Corvel::SystemUtilities {

// Threading: loop thread only.
class CheckInternet {
public:
    CheckInternet() = delete;

    static constexpr int TimeoutMilliseconds = 5000;

    // Gives the probes the web client, the device (for its network reachability), the engine log and the
    // four probe addresses; until then every probe fails.
    static void Setup(platform::web::IWebClient& client, const platform::engine::Application& device,
                      platform::engine::EngineLog& log, std::vector<std::string> probeAddresses);
    // Forgets all of it (the program's end, tests).
    static void Reset();

    // GETs the four addresses one after the other (each with a 5000 ms time-out; all four are tried),
    // logs the four results in yellow and answers whether any answered a status in 200..298. The client
    // answers at once when it is a stand-in; a real one blocks up to 20 s.
    static bool CheckIfOnline();
    // False at once when the device has no network; otherwise one asynchronous GET per address (no
    // time-out of their own): the first that ends without an error answers true, and the last failure
    // answers false. The task completes on the loop.
    static platform::async::Task<bool> CheckFallBack();

    // The outcome text of the last synchronous probe: "connected" on success, empty otherwise.
    static const std::string& LastOutcome();
    // Asynchronous probes still outstanding.
    static int AvailableServers();
};

}  // namespace Corvel::SystemUtilities
