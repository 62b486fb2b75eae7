/*
 * Compares the versions held on the device with those in the title data, so that callers can
 * decide whether to refresh the cached catalogue.
 */
#include "Domain/UseCases/VersionChecker/VersionCheckUseCase.h"

#include <string>

#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"

namespace Corvel::Domain::UseCases::VersionChecker {

void VersionCheckUseCase::BuildDataBase() {
    if (_localDataAccess.CheckIfNewDevice()) _localDataAccess.SetDefaultConfig();
}

bool VersionCheckUseCase::IsBvcCompatible() {
    // Equality passes: with this client at 40, a minimum of 40 is accepted and 41 is refused.
    return _titleDataAccess.GetMinBVC() <= Shared::GameDefault::BVC;
}

bool VersionCheckUseCase::DoesDataVersionNeedsUpdate() {
    const int local = _localDataAccess.GetDataBaseVersion();
    const int title = _titleDataAccess.GetVersion();
    _debugService.Log(Shared::Helpers::Yellow("DataVersion: " + std::to_string(local) + " titleVersion " +
                                              std::to_string(title)));
    // Only an older local version asks for an update: local 3 with title 4 gives true, while 4
    // with 4 gives false.
    return local < title;
}

void VersionCheckUseCase::UpdateDataVersion() {
    _debugService.Log(Shared::Helpers::Yellow("Updating DataVersion"));
    _localDataAccess.SetDataBaseVersion(_titleDataAccess.GetVersion());
}

}  // namespace Corvel::Domain::UseCases::VersionChecker
