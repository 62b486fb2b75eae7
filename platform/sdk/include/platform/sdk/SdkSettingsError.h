#pragma once

// A settings file of a stand-in that cannot be used: unreadable, not JSON, or a value of the wrong
// kind. The message names the file and the member; nothing is half-applied.

#include <stdexcept>
#include <string>

namespace platform::sdk {

class SdkSettingsError : public std::runtime_error {
public:
    SdkSettingsError(std::string source, const std::string& problem)
        : std::runtime_error(source + ": " + problem), _source(std::move(source)) {}
    // The file path, or "<text>" for settings parsed from a string.
    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

}  // namespace platform::sdk
