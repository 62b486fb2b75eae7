#pragma once

// IIconDataAccess and IPreLoaderService (both under Icon 29) over the icon library: the preload
// loads every icon asset at once, awaits them all and maps them by the string hash of each asset's
// name (a second asset with the same name fails the preload). Main thread only.

#include "App/Services/Icon/IconLibrary.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/Inject.h"
#include "platform/engine/AssetSystem.h"

namespace Corvel::App::DataAccess {

class IconRepository final : public Domain::DataAccess::IIconDataAccess,
                             public Domain::Services::PreLoader::IPreLoaderService {
public:
    using Interfaces = SystemUtilities::InterfaceList<Domain::DataAccess::IIconDataAccess,
                                                      Domain::Services::PreLoader::IPreLoaderService>;

    IconRepository(Services::Icon::IconLibrary& iconLibrary,
                   Domain::Services::Debug::IDebugService& debugService,
                   platform::engine::AssetSystem& assets)
        : _iconLibrary(iconLibrary), _debugService(debugService), _assets(assets) {}

    std::shared_ptr<const Shared::IconImage> GetIcon(std::string_view id) const override {
        return _iconLibrary.GetIcon(id);
    }
    platform::async::Task<> PreLoadData() override;

private:
    Services::Icon::IconLibrary& _iconLibrary;
    Domain::Services::Debug::IDebugService& _debugService;
    platform::engine::AssetSystem& _assets;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::IconRepository> {
    using Args =
        platform::di::Args<Corvel::App::Services::Icon::IconLibrary,
                           Corvel::Domain::Services::Debug::IDebugService, platform::engine::AssetSystem>;
};
