/*
 * Connects the offer's ViewAd and Close commands to the advertisement use case and the window
 * service. The constructor subscribes to both, and the subscriptions last until Dispose.
 */
#pragma once

// The power-up offer's actions: watch (the status goes to the pickup's callback; a full view
// shows the congratulation), and close (the offer goes and its callback is dropped uncalled).

#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Ads/IShowRewardedAd.h"
#include "InterfacesAdapters/PowerUp/PowerUpAdViewModel.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::PowerUp {

// The command handlers and the advertisement callback capture this, so the controller has to stay
// alive while either can still fire.
class PowerUpAdController final : public platform::di::IDisposable {
public:
    PowerUpAdController(PowerUpAdViewModel& viewModel,
                        Domain::Services::WindowService::IWindowService& windowService,
                        Domain::Services::Debug::IDebugService& debugService,
                        Domain::UseCases::Ads::IShowRewardedAd& showRewardedAd);

    // Ends both subscriptions; later presses no longer reach the controller.
    void Dispose() override;

private:
    // Executes SuccessAd on Ok, then calls a copy of the stored callback; without a stored
    // callback that second part is skipped.
    void OnStatus(Shared::RewardedAdStatus status);

    // Referenced, not owned, like the services below.
    PowerUpAdViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
    Domain::UseCases::Ads::IShowRewardedAd& _showRewardedAd;
    // Two entries after construction, none after Dispose.
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::PowerUp

// The types stand in the order of the constructor's parameters.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::PowerUp::PowerUpAdController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::PowerUp::PowerUpAdViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::UseCases::Ads::IShowRewardedAd>;
};
