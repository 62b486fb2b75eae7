#pragma once

// A log service that keeps every text it is given (std::string or const char*; other messages are
// dropped, as the printing service drops them), for tests that read what a routine said. Errors go
// to `lines` like every message, and to `errors` as well. Loop thread only.

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"

namespace corvel::testing {

class DebugLog final : public Corvel::Domain::Services::Debug::IDebugService {
public:
    std::vector<std::string> lines;
    std::vector<std::string> errors;

    void Log(const std::any& message) override { Keep(message, false); }
    void LogError(const std::any& message) override { Keep(message, true); }

    // A line that is exactly `text`.
    bool Has(const std::string& text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    // A line that holds `fragment`.
    bool Contains(const std::string& fragment) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    // Every line, each ended by a newline: for failure messages.
    std::string All() const {
        std::string all;
        for (const auto& line : lines)
            all += line + "\n";
        return all;
    }

private:
    void Keep(const std::any& message, bool error) {
        std::string text;
        if (const auto* s = std::any_cast<std::string>(&message))
            text = *s;
        else if (const auto* c = std::any_cast<const char*>(&message))
            text = *c;
        else
            return;
        lines.push_back(text);
        if (error) errors.push_back(text);
    }
};

}  // namespace corvel::testing
