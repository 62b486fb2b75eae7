#pragma once

// The bound log service. Progress messages (Log) are discarded: nothing in the system reads them.
// Failures (LogError) are written to the engine log as errors, without their colour tags, so that
// they reach the console and the log file like every other module's errors; the engine log says
// each text once. Built without an engine log (tests), it discards both.

#include <string>

#include "Domain/Services/Debug/IDebugService.h"
#include "platform/di/Inject.h"

namespace platform::engine {
class EngineLog;
}

namespace Corvel::App::Services::Debug {

class DebugService final : public Domain::Services::Debug::IDebugService {
public:
    DebugService() = default;
    explicit DebugService(platform::engine::EngineLog& log) : _log(&log) {}

    void Log(const std::any& message) override { (void)message; }
    void LogError(const std::any& message) override;

    // The printable text of a message: a text without the Helpers colour tags and the line feed
    // they end with; empty for a message that is not a text.
    static std::string Text(const std::any& message);

private:
    platform::engine::EngineLog* _log = nullptr;
};

}  // namespace Corvel::App::Services::Debug

template <>
struct platform::di::Inject<Corvel::App::Services::Debug::DebugService> {
    using Args = platform::di::Args<platform::engine::EngineLog>;
};
