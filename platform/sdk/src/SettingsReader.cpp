/*
 * Turns settings text into delivery timing and a script of call outcomes. FromFile feeds FromText,
 * which parses and keeps one root object together with a source name; the typed getters then look
 * up members in it, and Delivery and Outcomes are built on those getters. Problems found along the
 * way are thrown as SdkSettingsError carrying the source name.
 */
#include "SettingsReader.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"
#include "platform/sdk/SdkSettingsError.h"

namespace platform::sdk::detail {

using nlohmann::json;

SettingsReader SettingsReader::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SdkSettingsError(path, "the settings file cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw SdkSettingsError(path, "the settings file cannot be read");
    // An empty file sets the fail bit of the string stream, not the bad bit of the input, so it
    // passes the check above and reaches the parser as empty text.
    return FromText(text.str(), path);
}

SettingsReader SettingsReader::FromText(const std::string& text, const std::string& source) {
    json root;
    try {
        root = platform::json::ParseTree(text);
    } catch (const platform::json::JsonError& error) {
        throw SdkSettingsError(source, std::string("the settings are not valid JSON: ") + error.what());
    }
    // Lists and bare values are valid JSON too, but the getters look members up by key, so the
    // root has to be an object.
    if (!root.is_object()) throw SdkSettingsError(source, "the settings must be one JSON object");
    return SettingsReader(std::move(root), source);
}

// Does not return, so callers can use a value right after its check, and Int can end on this call
// without a return.
void SettingsReader::Fail(const std::string& problem) const {
    throw SdkSettingsError(_source, problem);
}

std::string SettingsReader::String(const json& object, const char* key, const std::string& fallback) const {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // A member that is present but null is not missing: it fails here instead of giving the
    // fallback. The other getters treat null the same way.
    if (!it->is_string()) Fail(std::string("'") + key + "' must be text");
    return it->get<std::string>();
}

int SettingsReader::Int(const json& object, const char* key, int fallback) const {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // Unsigned values go first because is_number_integer is also true for them, and reading one
    // above the int64 range as signed would wrap. With a 32-bit int, 3000000000 stops here as too
    // large.
    if (it->is_number_unsigned()) {
        auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            Fail(std::string("'") + key + "' is too large");
        }
        return static_cast<int>(value);
    }
    if (it->is_number_integer()) {
        auto value = it->get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            Fail(std::string("'") + key + "' is out of range");
        }
        return static_cast<int>(value);
    }
    // Numbers with a fraction or exponent are stored as floating point and end here, so 2.0 is
    // refused just like 2.5.
    Fail(std::string("'") + key + "' must be a whole number");
}

double SettingsReader::Number(const json& object, const char* key, double fallback) const {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // Whole numbers pass as well, so 3 is read as 3.0.
    if (!it->is_number()) Fail(std::string("'") + key + "' must be a number");
    return it->get<double>();
}

bool SettingsReader::Bool(const json& object, const char* key, bool fallback) const {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) Fail(std::string("'") + key + "' must be true or false");
    return it->get<bool>();
}

const json* SettingsReader::Object(const json& object, const char* key) const {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_object()) Fail(std::string("'") + key + "' must be an object");
    // Points into the object passed in, so the result must not outlive it.
    return &*it;
}

const json* SettingsReader::Array(const json& object, const char* key) const {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) Fail(std::string("'") + key + "' must be a list");
    return &*it;
}

DeliveryTiming SettingsReader::Delivery() const {
    DeliveryTiming timing;
    if (const json* delivery = Object(_root, "delivery")) {
        // Each member falls back to the value DeliveryTiming starts with, so a file may give just
        // one of the two.
        timing.Frames = Int(*delivery, "frames", timing.Frames);
        timing.Milliseconds = Int(*delivery, "milliseconds", timing.Milliseconds);
        if (timing.Frames < 0) Fail("'delivery.frames' must not be negative");
        if (timing.Milliseconds < 0) Fail("'delivery.milliseconds' must not be negative");
    }
    return timing;
}

// Accepts the short form "cancel" as well as {"outcome": "failure", "code": 2}. The where text is
// the path shown in errors, for example outcomes.launch[1]. In the short form, code and message
// keep the defaults of Outcome.
Outcome SettingsReader::ReadOutcome(const json& value, const std::string& where) const {
    std::string word;
    Outcome outcome;
    if (value.is_string()) {
        word = value.get<std::string>();
    } else if (value.is_object()) {
        auto kind = value.find("outcome");
        if (kind == value.end() || !kind->is_string()) Fail("'" + where + ".outcome' must be text");
        word = kind->get<std::string>();
        outcome.Code = Int(value, "code", 0);
        outcome.Message = String(value, "message", "");
    } else {
        Fail("'" + where + "' must be an outcome word or an object with \"outcome\"");
    }
    if (word == "success") {
        outcome.Kind = OutcomeKind::Success;
    } else if (word == "cancel") {
        outcome.Kind = OutcomeKind::Cancel;
    } else if (word == "failure") {
        outcome.Kind = OutcomeKind::Failure;
    } else if (word == "never") {
        outcome.Kind = OutcomeKind::Never;
    } else if (word == "deferred") {
        outcome.Kind = OutcomeKind::Deferred;
    } else {
        Fail("'" + where + "' names an unknown outcome \"" + word +
             "\" (expected success, cancel, failure, never or deferred)");
    }
    return outcome;
}

OutcomeScript SettingsReader::Outcomes(std::initializer_list<const char*> calls) const {
    OutcomeScript script;
    const json* outcomes = Object(_root, "outcomes");
    // Without an "outcomes" member the script stays as constructed, with nothing queued and no
    // default set.
    if (!outcomes) return script;
    for (auto it = outcomes->begin(); it != outcomes->end(); ++it) {
        bool known = false;
        for (const char* call : calls)
            known = known || it.key() == call;
        // The error lists the accepted names, for example "known: request, launch", so a misspelt
        // key can be corrected from the message alone.
        if (!known) {
            std::string list;
            for (const char* call : calls)
                list += std::string(list.empty() ? "" : ", ") + call;
            Fail("'outcomes' names an unknown call \"" + it.key() + "\" (known: " + list + ")");
        }
        const std::string where = "outcomes." + it.key();
        if (it->is_array()) {
            // Queued in list order: "launch": ["cancel", "success"] cancels the first launch and
            // lets the second succeed. An empty list queues nothing.
            for (std::size_t i = 0; i < it->size(); ++i) {
                script.Queue(it.key(), ReadOutcome((*it)[i], where + "[" + std::to_string(i) + "]"));
            }
        } else {
            script.SetDefault(it.key(), ReadOutcome(*it, where));
        }
    }
    return script;
}

}  // namespace platform::sdk::detail
