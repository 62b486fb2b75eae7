#pragma once

// The default serializer binding: the runtime's standard JSON reader and writer with default
// options (properties only, exact names, constructor reading). Every text it is asked to read is
// written, unchanged, to the engine log before it is read, also when reading then fails.

#include "Domain/Services/Serializer/ISerializer.h"
#include "platform/di/Inject.h"
#include "platform/engine/EngineLog.h"

namespace Corvel::App::Services::Serializer {

class RuntimeJsonSerializer final : public Domain::Services::Serializer::ISerializer {
public:
    explicit RuntimeJsonSerializer(platform::engine::EngineLog& engineLog) : _engineLog(engineLog) {}

    std::string Write(const Domain::Services::Serializer::SerializeRequest& request) override;
    void Read(std::string_view json,
              const Domain::Services::Serializer::DeserializeRequest& request) override;

private:
    platform::engine::EngineLog& _engineLog;
};

}  // namespace Corvel::App::Services::Serializer

template <>
struct platform::di::Inject<Corvel::App::Services::Serializer::RuntimeJsonSerializer> {
    using Args = platform::di::Args<platform::engine::EngineLog>;
};
