#pragma once

// A log service that keeps every text it is given, for tests that read the flow of a routine.

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"

namespace corvel::testing {

class Lines final : public Corvel::Domain::Services::Debug::IDebugService {
public:
    void Log(const std::any& m) override { Keep(m, false); }
    void LogError(const std::any& m) override { Keep(m, true); }
    bool Has(const std::string& text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    void Keep(const std::any& m, bool error) {
        std::string text;
        if (const auto* s = std::any_cast<std::string>(&m))
            text = *s;
        else if (const auto* c = std::any_cast<const char*>(&m))
            text = *c;
        else
            return;
        lines.push_back(text);
        if (error) errors.push_back(text);
    }
};

}  // namespace corvel::testing
