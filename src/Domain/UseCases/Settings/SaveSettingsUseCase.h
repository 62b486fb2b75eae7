/*
 * Saves the settings by flushing the local data access, with no state or logic of its own.
 */
#pragma once

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/UseCases/Settings/ISaveSettings.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Settings {

class SaveSettingsUseCase final : public ISaveSettings {
public:
    explicit SaveSettingsUseCase(DataAccess::ILocalDataAccess& localDataAccess)
        : _localDataAccess(localDataAccess) {}
    // Awaiting the flush, rather than starting it and returning, keeps the task open until the
    // write ends and passes its failure on.
    platform::async::Task<> Save() override { co_await _localDataAccess.Flush(); }

private:
    DataAccess::ILocalDataAccess& _localDataAccess;
};

}  // namespace Corvel::Domain::UseCases::Settings

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Settings::SaveSettingsUseCase> {
    using Args = platform::di::Args<Corvel::Domain::DataAccess::ILocalDataAccess>;
};
