/*
 * Declares a controller whose selection state, _selectedWeaponID, links signals to actions:
 * OnWeaponSelected writes it, and the purchase and equip handlers read it when they are triggered.
 * The handlers are reached through subscriptions made in the constructor, and the coroutines they
 * start through Keep are held in _running. The services are references and must outlive the
 * controller.
 */
#pragma once

// The store grid's controller: tracks the selected weapon (from construction on: the catalogue
// weapon with the highest cube price) and turns the screen's events into purchases with cubes,
// store-product purchases, the free-cubes advertisement, the category filter, equipping into a
// tapped slot and closing. An empty catalogue leaves nothing selected and the buy buttons idle.

#include <string>
#include <vector>

#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Ads/IShowRewardedAd.h"
#include "Domain/UseCases/IAP/IIAPService.h"
#include "Domain/UseCases/WeaponStore/IWeaponStoreServices.h"
#include "Entities/WeaponItem.h"
#include "InterfacesAdapters/WeaponStore/WeaponStoreViewModel.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

// Selection goes by id and not by a position in a list, so it does not depend on how the catalogue
// is sorted.
class WeaponStoreSolvaneController final : public platform::di::IDisposable {
public:
    using Interfaces = SystemUtilities::InterfaceList<platform::di::IDisposable>;

    // Besides subscribing, it dispatches OpenWeaponPopUp when the catalogue is not empty, so other
    // subscribers of that signal can be reached during construction.
    WeaponStoreSolvaneController(
        WeaponStoreViewModel& viewModel,
        Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
        Domain::UseCases::WeaponStore::IWeaponStoreServices& weaponStoreServices,
        Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
        Domain::UseCases::Ads::IShowRewardedAd& showRewardedAd,
        Domain::Services::Reward::IRewardService& rewardService,
        Domain::Services::WindowService::IWindowService& windowService,
        Domain::UseCases::IAP::IIAPService& iapService);
    ~WeaponStoreSolvaneController() override;

    // Throws std::invalid_argument for a signal that is not OpenWeaponPopUp.
    void OnWeaponSelected(const Domain::Services::EventDispatcher::ISignal& signal);
    void OnAdShow();
    // Starts the equip without waiting for it; the argument is a slot number.
    void OnEquipOnSlot(int weapon);
    void OnAdCompleted(Shared::RewardedAdStatus result);
    void Dispose() override;

    // Empty until a weapon is selected. The reference follows later selections, so copy the string
    // to keep a value.
    const std::string& SelectedWeaponID() const { return _selectedWeaponID; }

private:
    // Does nothing while no weapon is selected.
    platform::async::Task<> OnPurchaseWeaponButtonClicked();
    void OnPurchaseWeaponButtonClickedIAP();
    // The first string is the product id, the second the weapon id.
    platform::async::Task<> PurchaseWeapon(std::pair<std::string, std::string> data);
    void Keep(platform::async::Task<> task);

    WeaponStoreViewModel& _viewModel;
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::DataAccess::IWeaponDataAccess& _weaponDataAccess;
    Domain::UseCases::WeaponStore::IWeaponStoreServices& _weaponStoreServices;
    Domain::UseCases::Ads::IShowRewardedAd& _showRewardedAd;
    Domain::Services::Reward::IRewardService& _rewardService;
    Domain::UseCases::IAP::IIAPService& _iapService;
    // Sorted by cube price, highest first; used for the first selection and to find the weapon
    // behind a store product.
    std::vector<Entities::WeaponItem> _weapons;
    std::vector<platform::reactive::Disposable> _disposables;
    std::string _selectedWeaponID;
    // Unfinished purchases and equips, plus completed ones that Keep has not cleared yet.
    std::vector<platform::async::Task<>> _running;
    // Covers the OpenWeaponPopUp subscription; the view-model handles are tracked by _disposables.
    bool _subscribed = false;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore

// Follows the constructor's parameter order. The weapon data access is requested with the Weapon
// id, the other dependencies by type alone.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::WeaponStore::WeaponStoreSolvaneController> {
    using Args = platform::di::Args<
        Corvel::InterfacesAdapters::WeaponStore::WeaponStoreViewModel,
        Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
        Corvel::Domain::UseCases::WeaponStore::IWeaponStoreServices,
        platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess,
                         Corvel::Shared::InjectionReferences::Weapon>,
        Corvel::Domain::UseCases::Ads::IShowRewardedAd, Corvel::Domain::Services::Reward::IRewardService,
        Corvel::Domain::Services::WindowService::IWindowService, Corvel::Domain::UseCases::IAP::IIAPService>;
};
