/*
 * Declares the object that turns the commands of two view models, the store window's and the
 * weapon promotion's, into calls on the purchase, window and analytics services. The constructor
 * subscribes to the commands, and Dispose ends those subscriptions. Purchases are coroutines that
 * wait for the purchase service's answer before they touch any window, while a restore is a plain
 * call with no answer to wait for.
 */
#pragma once

// The store window's and the promotion's actions. A bought product's goods are granted by the
// purchase service before it answers (the store is told only then), so a completed purchase here
// only closes the windows; a failed or cancelled one leaves them open.

#include <string>
#include <utility>
#include <vector>

#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Domain/UseCases/IAP/IIAPService.h"
#include "InterfacesAdapters/IAP/IAPViewModel.h"
#include "InterfacesAdapters/IAP/IAPWeaponPromotionModel.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::IAP {

class IAPController final : public platform::di::IDisposable {
public:
    // Subscribes to both view models at once, so their command pointers must already be set when
    // they are passed in.
    IAPController(IAPViewModel& viewModel, IAPWeaponPromotionModel& weaponPromotionModel,
                  Domain::Services::WindowService::IWindowService& windowService,
                  Domain::UseCases::IAP::IIAPService& iapService,
                  Domain::Services::Reward::IRewardService& rewardService,
                  Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcher,
                  Domain::UseCases::Analytics::IAnalyticsService& analyticsService);

    // The id is taken by value because the coroutine outlives the command callback that starts it;
    // a reference could dangle once the task is suspended.
    platform::async::Task<> Purchase(std::string id);
    // The first string is the product id sent to the purchase service, the second the weapon id,
    // used only in the analytics event name. By value for the same reason as in Purchase.
    platform::async::Task<> PurchaseWeapon(std::pair<std::string, std::string> data);
    // The restore commands of both view models end here.
    void RestorePurchases() { _iapService.RestorePurchases(); }
    // Ends the subscriptions and empties the list, so a second call finds nothing to do.
    void Dispose() override;

private:
    // The view models and services are held by reference, not owned, and have to outlive this
    // object and its pending purchases.
    IAPViewModel& _viewModel;
    IAPWeaponPromotionModel& _weaponPromotionModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::UseCases::IAP::IIAPService& _iapService;
    [[maybe_unused]] Domain::Services::Reward::IRewardService& _rewardService;
    [[maybe_unused]] Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcher;
    Domain::UseCases::Analytics::IAnalyticsService& _analyticsService;
    // One handle for each subscription made in the constructor.
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::IAP

// Lists the constructor's parameter types in the constructor's own order; change both together.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::IAP::IAPController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::IAP::IAPViewModel,
                                    Corvel::InterfacesAdapters::IAP::IAPWeaponPromotionModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::UseCases::IAP::IIAPService,
                                    Corvel::Domain::Services::Reward::IRewardService,
                                    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    Corvel::Domain::UseCases::Analytics::IAnalyticsService>;
};
