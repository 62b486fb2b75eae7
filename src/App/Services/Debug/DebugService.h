#pragma once

#include "Domain/Services/Debug/IDebugService.h"

namespace Corvel::App::Services::Debug {

// The bound log service: discards every message. Nothing in the system reads log output.
class DebugService final : public Domain::Services::Debug::IDebugService {
public:
    void Log(const std::any& message) override { (void)message; }
    void LogError(const std::any& message) override { (void)message; }
};

}  // namespace Corvel::App::Services::Debug
