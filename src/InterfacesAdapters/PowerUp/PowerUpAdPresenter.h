/*
 * Puts the offer on screen and pauses the game through the time scale. A caller enters through
 * CallPowerUpPopUp, which fills the view model and requests the window; Show and Hide are the
 * views that the window service holds for it.
 */
#pragma once

// Opens the power-up offer as a window of the back stack, with the game paused while it is up.

#include <functional>
#include <string>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Host/ITimeScale.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/PowerUp/IPowerUpAd.h"
#include "InterfacesAdapters/PowerUp/PowerUpAdViewModel.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::PowerUp {

// One object serves both as the caller's way to make an offer and as the window's show and hide
// view, registered for as long as it lives.
class PowerUpAdPresenter final : public Domain::Services::WindowService::IShowView,
                                 public Domain::Services::WindowService::IHideView,
                                 public Domain::UseCases::PowerUp::IPowerUpAd {
public:
    PowerUpAdPresenter(PowerUpAdViewModel& viewModel,
                       Domain::Services::WindowService::IWindowService& windowService,
                       Domain::Services::Debug::IDebugService& debugService,
                       Domain::Services::Host::ITimeScale& timeScale);
    // Withdraws both registrations, since the window service was given this object by reference.
    ~PowerUpAdPresenter() override;

    // Makes the view visible and sets the time scale to 0.
    void Show() override;
    // Undoes Show, setting the scale to 1, and drops the stored callback without calling it.
    void Hide() override;
    // Replaces the name and callback of an earlier offer, as the view model has room for one.
    void CallPowerUpPopUp(const std::string& renderName,
                          std::function<void(Shared::RewardedAdStatus)> callback) override;

private:
    PowerUpAdViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::Services::Host::ITimeScale& _timeScale;
};

}  // namespace Corvel::InterfacesAdapters::PowerUp

// The types stand in the order of the constructor's parameters.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::PowerUp::PowerUpAdPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::PowerUp::PowerUpAdViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::Services::Host::ITimeScale>;
};
