#pragma once

// Decides whether the weapon catalogue cached on the device must be rebuilt from the backend and
// whether this build may use the server's weapon data at all, and writes the device's default
// settings on a new device.

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::VersionChecker {

// Bound under its own type. Main thread only.
//
// The weapon repository's refresh rule: rebuild the cache from the backend catalogue when
// (DoesDataVersionNeedsUpdate() or the cache is empty) and IsBvcCompatible(); UpdateDataVersion()
// then records the title's version as the one the cache was built from.
class VersionCheckUseCase {
public:
    VersionCheckUseCase(DataAccess::ITitleDataAccess& titleDataAccess,
                        Services::Debug::IDebugService& debugService,
                        DataAccess::ILocalDataAccess& localDataAccess)
        : _titleDataAccess(titleDataAccess), _debugService(debugService), _localDataAccess(localDataAccess) {}
    virtual ~VersionCheckUseCase() = default;

    // Writes the default local configuration when the device has none.
    void BuildDataBase();
    // The title's minimum build value is at most this client's (GameDefault::BVC, 40).
    bool IsBvcCompatible();
    // The device's data version is below the title's version.
    bool DoesDataVersionNeedsUpdate();
    // Stores the title's version as the device's data version; called only when the cache was built
    // from it: a cache kept because the build was too old to take the server data must still be
    // rebuilt once the title allows it.
    void UpdateDataVersion();

private:
    DataAccess::ITitleDataAccess& _titleDataAccess;
    Services::Debug::IDebugService& _debugService;
    DataAccess::ILocalDataAccess& _localDataAccess;
};

}  // namespace Corvel::Domain::UseCases::VersionChecker

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::VersionChecker::VersionCheckUseCase> {
    using Args = platform::di::Args<Corvel::Domain::DataAccess::ITitleDataAccess,
                                    Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::DataAccess::ILocalDataAccess>;
};
