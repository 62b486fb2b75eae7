#pragma once

// StandInWebClient: answers web requests from a table, so nothing leaves the machine.

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/web/IWebClient.h"

namespace platform::loop {
class MainLoop;
}
namespace platform::engine {
class Application;
}

namespace platform::web {

class WebTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StandInAnswer {
    long status = 200;
    std::string body;
    int delayMs = 0;
    // Set: the request fails this way whatever the status (Success is not allowed here).
    std::optional<WebResult> error;
    std::string errorText;
};

struct WebRequestRecord {
    std::string url;
    bool async = false;
    double realTime = 0.0;  // the loop's real time when the request was made
};

// The loop's thread only. The client may be destroyed while async requests are
// pending; their tasks still complete, from what was answered when they were made.
class StandInWebClient final : public IWebClient {
public:
    explicit StandInWebClient(loop::MainLoop& loop, const engine::Application* device = nullptr);

    // The answers:
    //   - an URL not in the table: a connection error, status 0;
    //   - while the device reports NotReachable (engine::Application::InternetReachability, when an
    //     application is given): a connection error for every URL, whatever the table says;
    //   - delayMs is the time the answer takes. GetAsync waits it on the loop's real clock (so it
    //     runs on during a pause at time scale 0; a test steps the loop to get it), at least until
    //     the next frame. Get does not sleep: the stand-in counts the delay against the time-out
    //     and answers at once, so a headless run is never held up.
    //   - a delay longer than the time-out (when one is given) ends in a connection error "timed
    //     out" after the time-out.
    // Every request is logged (URL, sync or async, real time when made) for tests.
    WebResponse Get(const std::string& url, int timeoutMs) override;
    async::Task<WebResponse> GetAsync(std::string url, int timeoutMs = 0) override;

    // Replaces the table with the file's; throws WebTableError (a missing file included).
    //
    // The table file (content/sdk/web.json by default):
    //   {"answers": [
    //      {"url": "https://probe1.corvel.example/ping", "status": 200, "body": "", "delayMs": 40},
    //      {"url": "https://down.corvel.example/", "error": "connection", "errorText": "refused"}]}
    // Per entry: "url" (required, unique, matched exactly), "status" (0..999, default 200), "body"
    // (default ""), "delayMs" (0..600000, default 0), "error" ("connection", "protocol" or "data"; by
    // default the outcome follows the status: 400 and above is a protocol error), "errorText"
    // (default: a text naming the kind). Any other member, a wrong type or a value out of range is a
    // WebTableError naming the file and the entry; the table in use is then left as it was.
    void LoadTable(const std::filesystem::path& file);
    // Replaces the table with the text's; `source` names it in errors.
    void LoadTableText(const std::string& text, const std::string& source = "web table");
    // Throws std::invalid_argument for an empty URL, a status outside 0..999, a negative delay or
    // an error kind of Success.
    void SetAnswer(std::string url, StandInAnswer answer);
    void RemoveAnswer(const std::string& url);
    void ClearAnswers();
    bool HasAnswer(const std::string& url) const;

    const std::vector<WebRequestRecord>& Requests() const { return _requests; }
    void ClearRequests() { _requests.clear(); }

private:
    WebResponse Answer(const std::string& url, int timeoutMs, int* waitMs) const;

    loop::MainLoop* _loop;
    const engine::Application* _device;
    std::map<std::string, StandInAnswer, std::less<>> _answers;
    std::vector<WebRequestRecord> _requests;
};

}  // namespace platform::web
