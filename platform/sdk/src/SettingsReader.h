#pragma once

// Reading the stand-ins' settings files. Internal to the module: keeps the JSON library out of
// the public headers.
//
// Common members of every file:
//   "delivery": {"frames": <int >= 0>, "milliseconds": <int >= 0>}
//   "outcomes": {"<call>": <outcome> | [<outcome>, ...]}
// An outcome is a word ("success", "cancel", "never", "deferred", "failure") or an object
// {"outcome": <word>, "code": <int>, "message": <text>}. A single outcome is the call's default;
// a list is queued (taken first, in order) and the default stays success.

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sdk/DeliveryTiming.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::sdk::detail {

class SettingsReader {
public:
    // Throws SdkSettingsError when the file cannot be read or is not a JSON object.
    static SettingsReader FromFile(const std::string& path);
    static SettingsReader FromText(const std::string& text, const std::string& source);

    const std::string& Source() const { return _source; }
    const nlohmann::json& Root() const { return _root; }

    // Members of the root object; missing members give the fallback, members of another kind throw.
    std::string String(const nlohmann::json& object, const char* key, const std::string& fallback) const;
    int Int(const nlohmann::json& object, const char* key, int fallback) const;
    double Number(const nlohmann::json& object, const char* key, double fallback) const;
    bool Bool(const nlohmann::json& object, const char* key, bool fallback) const;
    // Null when missing; throws when present and not of that kind.
    const nlohmann::json* Object(const nlohmann::json& object, const char* key) const;
    const nlohmann::json* Array(const nlohmann::json& object, const char* key) const;

    DeliveryTiming Delivery() const;
    // `calls` lists the call names the stand-in knows; any other name is refused (a typo would
    // otherwise silently give success).
    OutcomeScript Outcomes(std::initializer_list<const char*> calls) const;
    Outcome ReadOutcome(const nlohmann::json& value, const std::string& where) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    SettingsReader(nlohmann::json root, std::string source)
        : _root(std::move(root)), _source(std::move(source)) {}
    nlohmann::json _root;
    std::string _source;
};

}  // namespace platform::sdk::detail
