#pragma once

// IPowerUpDataAccess and IPreLoaderService (under PowerUp 139) over the power-up library: the
// preload loads every power-up asset at once, maps them by the string hash of each asset's name
// (the power-up id) and builds one PowerUpEntity per id, in the library's order, with a modifier
// entry for each switched-on modifier ("Shield", "Speed", "Damage", "DamageReduction", "OneHitKO",
// in this order). An asset that is not a power-up, a failed load or a repeated name fails the
// preload; so does a second preload (every id would be added again). Main thread only.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "App/Services/PowerUps/PowerUpsLibrary.h"
#include "Domain/DataAccess/IPowerUpDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "platform/di/Inject.h"
#include "platform/engine/AssetSystem.h"

namespace Corvel::App::DataAccess {

class PowerUpsRepository final : public Domain::DataAccess::IPowerUpDataAccess,
                                 public Domain::Services::PreLoader::IPreLoaderService {
public:
    PowerUpsRepository(Services::PowerUps::PowerUpsLibrary& powerUpsLibrary,
                       Domain::Services::Debug::IDebugService& debugService,
                       platform::engine::AssetSystem& assets)
        : _powerUpsLibrary(powerUpsLibrary), _debugService(debugService), _assets(assets) {}

    std::vector<Entities::PowerUp::PowerUpEntity> GetAllPowerUps() const override { return _powerUps; }
    const Entities::PowerUp::PowerUpEntity& GetPowerUpById(int id) const override;
    platform::async::Task<> PreLoadData() override;

private:
    std::vector<Entities::PowerUp::PowerUpEntity> _powerUps;  // in the library's order
    std::unordered_map<int, std::size_t> _indexById;
    Services::PowerUps::PowerUpsLibrary& _powerUpsLibrary;
    Domain::Services::Debug::IDebugService& _debugService;
    platform::engine::AssetSystem& _assets;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::PowerUpsRepository> {
    using Args =
        platform::di::Args<Corvel::App::Services::PowerUps::PowerUpsLibrary,
                           Corvel::Domain::Services::Debug::IDebugService, platform::engine::AssetSystem>;
};
