#pragma once

// Warnings for the engine log: failures that the game survives and a developer should still see
// (unlike IDebugService, whose messages may be discarded).

#include <string>

namespace Corvel::Domain::Services::Host {

class IWarningLog {
public:
    virtual ~IWarningLog() = default;

    virtual void LogWarning(std::string text) = 0;
};

}  // namespace Corvel::Domain::Services::Host
