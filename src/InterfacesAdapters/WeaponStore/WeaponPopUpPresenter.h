/*
 * Declares the presenter that stands between the window service, the weapon signal and the
 * pop-up's view model. The window service reaches it through IShowView and IHideView, and the
 * dispatcher through OnData. The two paths are independent: opening the window does not refresh
 * its data, and new data does not open it. The registrations last from construction to Dispose.
 */
#pragma once

// The weapon pop-up window: registered with the window service under its own type when made, and
// filled from every SendProcessedDataWeaponPopUp (also while closed: the stats panel shows it too).

#include <memory>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Entities/UserWeapon.h"
#include "InterfacesAdapters/WeaponStore/WeaponPopUpViewModel.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

// Registers its own address in the constructor, so it has to stay in place until Dispose.
class WeaponPopUpPresenter final : public Domain::Services::WindowService::IShowView,
                                   public Domain::Services::WindowService::IHideView,
                                   public platform::di::IDisposable {
public:
    using Interfaces =
        SystemUtilities::InterfaceList<Domain::Services::WindowService::IShowView,
                                       Domain::Services::WindowService::IHideView, platform::di::IDisposable>;

    // Keeps references to all its arguments. The window service and the dispatcher must still
    // exist when the destructor runs, because Dispose calls them.
    WeaponPopUpPresenter(WeaponPopUpViewModel& viewModel,
                         Domain::Services::WindowService::IWindowService& windowService,
                         Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                         Domain::DataAccess::IIconDataAccess& iconDataAccess,
                         Domain::DataAccess::ICurrencyDataAccess& currencyDataAccess);
    ~WeaponPopUpPresenter() override;

    void Show() override;
    void Hide() override;
    // Leaves the view model as it is; only the registrations end.
    void Dispose() override;

private:
    // Ignores signals of another type or without a weapon.
    void OnData(const Domain::Services::EventDispatcher::ISignal& signal);

    WeaponPopUpViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Domain::DataAccess::IIconDataAccess& _iconDataAccess;
    Domain::DataAccess::ICurrencyDataAccess& _currencyDataAccess;
    // Shares ownership of the weapon on display; empty until the first usable signal.
    std::shared_ptr<Entities::UserWeapon> _userWeapon;
    // True between the constructor's registrations and the first Dispose.
    bool _registered = false;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore

// Follows the constructor's parameter order. The icon and currency sources are requested by an
// identifier as well as by type, so the identifiers must match their bindings.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::WeaponStore::WeaponPopUpPresenter> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args =
        platform::di::Args<Corvel::InterfacesAdapters::WeaponStore::WeaponPopUpViewModel,
                           Corvel::Domain::Services::WindowService::IWindowService,
                           Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                           platform::di::Id<Corvel::Domain::DataAccess::IIconDataAccess, Refs::Icon>,
                           platform::di::Id<Corvel::Domain::DataAccess::ICurrencyDataAccess, Refs::Currency>>;
};
