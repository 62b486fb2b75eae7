/*
 * Answers web requests from an in-memory table keyed by exact URL. Both request methods log the
 * call and let Answer decide the outcome and the delay; only the asynchronous one spends that
 * delay, on the main loop. The table is filled entry by entry through SetAnswer or replaced whole
 * from JSON, and each route checks its input before the table changes, so Answer can rely on the
 * ranges and on an error never being Success.
 */
#include "platform/web/StandInWebClient.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"
#include "platform/loop/MainLoop.h"

namespace platform::web {

namespace {

using Json = nlohmann::json;

// Ten minutes. SetAnswer and the table loader both enforce it, so the two ways in accept the same
// delays.
constexpr int MaxDelayMs = 600'000;

// The defaults describe a request that got no answer: status 0 and an empty body. Failures that
// did get an answer pass their own status.
WebResponse Failure(WebResult kind, std::string text, long status = 0, std::string body = {}) {
    WebResponse r;
    r.result = kind;
    r.status = status;
    r.body = std::move(body);
    r.error = std::move(text);
    return r;
}

// Used when an entry sets an error but no errorText. Success has no text and falls through to the
// empty string, in line with the rule that only a successful response has an empty error.
std::string DefaultErrorText(WebResult kind) {
    switch (kind) {
        case WebResult::ConnectionError:
            return "could not connect";
        case WebResult::ProtocolError:
            return "the server refused the request";
        case WebResult::DataProcessingError:
            return "the answer could not be read";
        case WebResult::Success:
            break;
    }
    return {};
}

// Guards entries set from code and reports a bad one with std::invalid_argument. The JSON loader
// makes the matching checks itself, because its errors must name the source and the entry.
void CheckAnswer(const std::string& url, const StandInAnswer& a) {
    if (url.empty()) throw std::invalid_argument("a web answer needs a URL");
    if (a.status < 0 || a.status > 999)
        throw std::invalid_argument("the web answer for " + url + " has the status " +
                                    std::to_string(a.status) + ", outside 0..999");
    if (a.delayMs < 0 || a.delayMs > MaxDelayMs)
        throw std::invalid_argument("the web answer for " + url + " has the delay " +
                                    std::to_string(a.delayMs) + " ms, outside 0.." +
                                    std::to_string(MaxDelayMs));
    if (a.error && *a.error == WebResult::Success)
        throw std::invalid_argument("the web answer for " + url + " names success as its error");
}

}  // namespace

StandInWebClient::StandInWebClient(loop::MainLoop& loop, const engine::Application* device)
    : _loop(&loop), _device(device) {}

// The order of the checks decides which cause wins: device offline, URL unknown, time-out, the
// entry's explicit error, then its status. waitMs must not be null; it is set on each path and
// stays 0 for the first two, so those failures carry no delay.
WebResponse StandInWebClient::Answer(const std::string& url, int timeoutMs, int* waitMs) const {
    *waitMs = 0;
    if (_device != nullptr && _device->InternetReachability() == engine::NetworkReachability::NotReachable)
        return Failure(WebResult::ConnectionError, "the device has no network");
    auto it = _answers.find(url);
    if (it == _answers.end()) return Failure(WebResult::ConnectionError, "no host answers at " + url);
    const StandInAnswer& a = it->second;
    // The comparison is strict: with a time-out of 500, a delay of 500 still answers, while 501
    // fails and waits 500. A time-out of zero or less sets no limit.
    if (timeoutMs > 0 && a.delayMs > timeoutMs) {
        *waitMs = timeoutMs;
        return Failure(WebResult::ConnectionError, "timed out after " + std::to_string(timeoutMs) + " ms");
    }
    *waitMs = a.delayMs;
    // An explicit error outranks the status. A connection error drops the entry's status and body,
    // since nothing arrived; a protocol error keeps both; a data error keeps the status but drops
    // the body that could not be read.
    if (a.error) {
        std::string text = a.errorText.empty() ? DefaultErrorText(*a.error) : a.errorText;
        switch (*a.error) {
            case WebResult::ConnectionError:
                return Failure(WebResult::ConnectionError, std::move(text));
            case WebResult::ProtocolError:
                return Failure(WebResult::ProtocolError, std::move(text), a.status, a.body);
            // Only DataProcessingError gets here, since both ways of filling the table refuse
            // Success as an error.
            default:
                return Failure(WebResult::DataProcessingError, std::move(text), a.status);
        }
    }
    // A status of 404 without an errorText gives the error "HTTP status 404". The body is kept, so
    // callers can read the error page.
    if (a.status >= 400)
        return Failure(WebResult::ProtocolError,
                       a.errorText.empty() ? "HTTP status " + std::to_string(a.status) : a.errorText,
                       a.status, a.body);
    WebResponse ok;
    ok.result = WebResult::Success;
    ok.status = a.status;
    ok.body = a.body;
    return ok;
}

WebResponse StandInWebClient::Get(const std::string& url, int timeoutMs) {
    // Logged before the answer is worked out, so failed requests are recorded too.
    _requests.push_back({url, false, _loop->RealTime()});
    int waitMs = 0;
    // The computed wait is dropped on purpose: a synchronous call returns at once, and the delay
    // matters only for the time-out check.
    return Answer(url, timeoutMs, &waitMs);
}

async::Task<WebResponse> StandInWebClient::GetAsync(std::string url, int timeoutMs) {
    _requests.push_back({url, true, _loop->RealTime()});
    int waitMs = 0;
    // The response is settled before the wait and kept in the coroutine, so changes to the table
    // or the network during the delay do not affect it.
    WebResponse response = Answer(url, timeoutMs, &waitMs);
    // Nothing of this client is touched after the wait: it may be gone by then.
    async::Task<> wait = async::Delay(waitMs, *_loop);
    co_await wait;
    co_return response;
}

// The check runs first, so a refused answer leaves the table unchanged. An existing entry for the
// URL is overwritten, whereas LoadTableText treats a repeated URL as an error.
void StandInWebClient::SetAnswer(std::string url, StandInAnswer answer) {
    CheckAnswer(url, answer);
    _answers[std::move(url)] = std::move(answer);
}

// Removing a URL that has no entry does nothing.
void StandInWebClient::RemoveAnswer(const std::string& url) {
    auto it = _answers.find(url);
    if (it != _answers.end()) _answers.erase(it);
}

void StandInWebClient::ClearAnswers() {
    _answers.clear();
}

bool StandInWebClient::HasAnswer(const std::string& url) const {
    return _answers.find(url) != _answers.end();
}

void StandInWebClient::LoadTable(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw WebTableError(file.string() + ": the web answer table cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    LoadTableText(text.str(), file.string());
}

// Checks run from the outside in: JSON syntax, the root object, its members, then each entry. The
// first problem throws, and parser errors are rethrown as WebTableError so that callers have one
// type to catch.
void StandInWebClient::LoadTableText(const std::string& text, const std::string& source) {
    Json root;
    try {
        root = json::ParseTree(text);
    } catch (const json::JsonError& error) {
        throw WebTableError(source + ": not valid JSON: " + error.what());
    }
    if (!root.is_object()) throw WebTableError(source + ": the table must be a JSON object");
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "answers") throw WebTableError(source + ": unknown member \"" + it.key() + "\"");
    auto answers = root.find("answers");
    if (answers == root.end() || !answers->is_array())
        throw WebTableError(source + ": \"answers\" must be an array");

    // Entries gather in a local table that replaces _answers only after the last one has passed.
    // Writing to _answers directly would leave a half-loaded table behind when a later entry
    // throws.
    std::map<std::string, StandInAnswer, std::less<>> table;
    std::size_t index = 0;
    for (const Json& entry : *answers) {
        // Entries are numbered from 0, so an error in the second one reads "answer 1".
        std::string where = source + ": answer " + std::to_string(index++);
        if (!entry.is_object()) throw WebTableError(where + " must be an object");
        std::string url;
        StandInAnswer a;
        for (auto m = entry.begin(); m != entry.end(); ++m) {
            const std::string& key = m.key();
            const Json& v = m.value();
            if (key == "url") {
                if (!v.is_string() || v.get<std::string>().empty())
                    throw WebTableError(where + ": \"url\" must be a non-empty string");
                url = v.get<std::string>();
            } else if (key == "status") {
                // The range is tested on the long long value before the narrowing cast, so an
                // oversized number is refused and cannot wrap into range. A floating-point value
                // fails the integer test.
                if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 999)
                    throw WebTableError(where + ": \"status\" must be a whole number from 0 to 999");
                a.status = static_cast<long>(v.get<long long>());
            } else if (key == "body") {
                if (!v.is_string()) throw WebTableError(where + ": \"body\" must be a string");
                a.body = v.get<std::string>();
            } else if (key == "delayMs") {
                if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > MaxDelayMs)
                    throw WebTableError(where + ": \"delayMs\" must be a whole number from 0 to " +
                                        std::to_string(MaxDelayMs));
                a.delayMs = static_cast<int>(v.get<long long>());
            } else if (key == "error") {
                // A value that is not a string becomes an empty one, which matches no kind and so
                // ends in the same error as an unknown word.
                std::string kind = v.is_string() ? v.get<std::string>() : std::string();
                if (kind == "connection")
                    a.error = WebResult::ConnectionError;
                else if (kind == "protocol")
                    a.error = WebResult::ProtocolError;
                else if (kind == "data")
                    a.error = WebResult::DataProcessingError;
                else
                    throw WebTableError(where +
                                        ": \"error\" must be \"connection\", \"protocol\" or \"data\"");
            } else if (key == "errorText") {
                if (!v.is_string()) throw WebTableError(where + ": \"errorText\" must be a string");
                a.errorText = v.get<std::string>();
            } else {
                throw WebTableError(where + ": unknown member \"" + key + "\"");
            }
        }
        // Members may come in any order, so a missing URL shows only after the whole entry is
        // read. An empty URL was refused above, so empty here means absent.
        if (url.empty()) throw WebTableError(where + ": \"url\" is missing");
        // Without this test emplace would silently keep the first entry and drop the second.
        if (table.count(url) != 0) throw WebTableError(where + ": the URL " + url + " is answered twice");
        table.emplace(std::move(url), std::move(a));
    }
    _answers = std::move(table);
}

}  // namespace platform::web
