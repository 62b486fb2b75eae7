/*
 * Binds the menu scene's screens into its container, the weapon store through a separate installer
 * and the others directly. The two authored templates are passed on as arguments, so they must
 * hold their scene values before InstallBindings runs. The community address is loaded while the
 * bindings are made, and a failed load leaves it empty instead of stopping the menu.
 */
#include "Installers/MainMenuInstaller.h"

#include <exception>
#include <string>

#include "App/Services/Links/LinkAddresses.h"
#include "App/SystemUtilities/DataAsset.h"
#include "Domain/UseCases/Currency/CurrencyUseCase.h"
#include "Installers/MenuSubInstaller/WeaponStoreInstaller.h"
#include "InterfacesAdapters/Currency/CurrencyPresenter.h"
#include "InterfacesAdapters/Footer/CommunityLink.h"
#include "InterfacesAdapters/Footer/FooterController.h"
#include "InterfacesAdapters/Footer/FooterViewModel.h"
#include "InterfacesAdapters/HomeScreen/HomeScreenController.h"
#include "InterfacesAdapters/HomeScreen/HomeScreenPresenter.h"
#include "InterfacesAdapters/ToolBar/ToolBarController.h"
#include "InterfacesAdapters/ToolBar/ToolBarPresenter.h"
#include "platform/di/Container.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/World.h"

namespace Corvel::Root::Installers {

void MainMenuInstaller::InstallBindings(platform::di::Container& c) {
    MenuSubInstaller::WeaponStoreInstaller::InstallBindings(c, _weaponBox, _weaponSlot);
    namespace footer = InterfacesAdapters::Footer;
    c.BindSelf<footer::FooterViewModel>().AsCached();
    // The address is wrapped in CommunityLink so that it is bound under a type of its own rather
    // than as a bare string. An empty address is bound too, so a request for the link still finds
    // one.
    c.BindInstance(std::make_shared<footer::CommunityLink>(footer::CommunityLink{CommunityUrl()}));
    c.BindSelf<footer::FooterController>().AsCached();
    c.BindSelf<footer::FooterPresenter>().AsCached();

    namespace home = InterfacesAdapters::HomeScreen;
    c.BindSelf<home::HomeScreenViewModel>().AsCached();
    c.BindSelf<home::HomeScreenPresenter>().AsCached();
    c.BindSelf<home::HomeScreenController>().AsCached();

    using InterfacesAdapters::Currency::CurrencyPresenter;
    c.BindSelf<InterfacesAdapters::Currency::CurrencyViewModel>().AsCached();
    c.BindSelf<CurrencyPresenter, Domain::UseCases::Currency::ICurrencyOutputBoundary>().AsCached();
    c.BindSelf<Domain::UseCases::Currency::CurrencyUseCase>().AsCached();

    namespace tool = InterfacesAdapters::ToolBar;
    c.BindSelf<tool::ToolBarViewModel>().AsCached();
    c.BindSelf<tool::ToolBarPresenter>().AsCached();
    c.BindSelf<tool::ToolBarController>().AsCached();
}

// Loads the link configuration within this call and returns its community address. A null asset
// gives an empty string without a log entry; a thrown std::exception gives an empty string and a
// logged error.
std::string MainMenuInstaller::CommunityUrl() {
    using Addresses = App::Services::Links::LinkAddresses;
    auto& assets = GetWorld().Assets();
    try {
        auto asset = assets.LoadAssetNow<SystemUtilities::DataAsset<Addresses>>(Addresses::Address);
        std::string url = asset ? asset->Data().communityUrl : std::string();
        // The address was copied into url above, so the result does not depend on the asset after
        // its release. A load that gave null has nothing to release.
        if (asset) assets.Release(Addresses::Address);
        return url;
    } catch (const std::exception& e) {
        // The menu works without it; the community button then opens nothing.
        GetWorld().Log().LogError(std::string("the community link could not be read: ") + e.what());
        return {};
    }
}

// These strings are the keys of the authored values in the scene, so renaming a member must leave
// its string alone.
void MainMenuInstaller::DescribeFields(platform::engine::ComponentTypeBuilder<MainMenuInstaller>& f) {
    f.Field("_weaponBox", &MainMenuInstaller::_weaponBox)
        .Field("_weaponSlot", &MainMenuInstaller::_weaponSlot);
}

}  // namespace Corvel::Root::Installers
