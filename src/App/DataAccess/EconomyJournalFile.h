#pragma once

// The economy journal's record on the device (IEconomyJournalDataAccess): the file
// <persistent data folder>/economy-journal.json, a JSON object {"entries": [...]}, replaced whole
// on every save by the engine's crash-safe writer (a temporary file flushed to disk, renamed over
// the old one, the folder flushed). A file that cannot be read as such a record is moved aside to
// economy-journal.json.damaged (kept, never deleted) and reported to the engine log; the journal
// then starts empty. Main thread only.

#include <filesystem>
#include <vector>

#include "Domain/DataAccess/IEconomyJournalDataAccess.h"
#include "platform/di/Inject.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"

namespace Corvel::App::DataAccess {

class EconomyJournalFile final : public Domain::DataAccess::IEconomyJournalDataAccess {
public:
    static constexpr const char* FileName = "economy-journal.json";

    EconomyJournalFile(platform::engine::Application& application, platform::engine::EngineLog& engineLog)
        : _file(application.PersistentDataPath() / FileName), _engineLog(engineLog) {}

    std::vector<Domain::DataAccess::EconomyJournalEntry> Load() override;
    void Save(const std::vector<Domain::DataAccess::EconomyJournalEntry>& entries) override;

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    platform::engine::EngineLog& _engineLog;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::EconomyJournalFile> {
    using Args = platform::di::Args<platform::engine::Application, platform::engine::EngineLog>;
};
