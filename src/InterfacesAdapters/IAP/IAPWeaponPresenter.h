#pragma once

// Opens the weapon promotion: draws one promotion window by the title data's weights ("IAPWindow",
// one weight per window in index order) and shows only that one; hiding hides the one shown.
// With no weights there is nothing to draw: the promotion opens no window (-1).

#include <vector>

#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/IAP/IIAPService.h"
#include "InterfacesAdapters/IAP/IAPWeaponPromotionModel.h"
#include "Shared/IRandom.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::IAP {

class IAPWeaponPresenter final : public Domain::Services::WindowService::IHideView,
                                 public Domain::Services::WindowService::IShowView,
                                 public platform::di::IDisposable {
public:
    IAPWeaponPresenter(IAPWeaponPromotionModel& viewModel,
                       Domain::Services::WindowService::IWindowService& windowService,
                       Domain::UseCases::IAP::IIAPService& iapService,
                       Domain::DataAccess::ITitleDataAccess& titleDataAccess, Shared::IRandom& random)
        : _viewModel(viewModel),
          _windowService(windowService),
          _iapService(iapService),
          _titleDataAccess(titleDataAccess),
          _random(random) {
        _windowService.AddShow(*this);
        _windowService.AddHide(*this);
    }
    ~IAPWeaponPresenter() override { Dispose(); }

    void Hide() override { _viewModel.Visible->SetValue({false, _currentOpenWindow}); }
    void Show() override {
        const int index = GetRandomWindow();
        _currentOpenWindow = index;
        _viewModel.Visible->SetValue({true, index});
    }
    void Dispose() override {
        if (_withdrawn) return;
        _withdrawn = true;
        _windowService.RemoveHide<IAPWeaponPresenter>();
        _windowService.RemoveShow<IAPWeaponPresenter>();
    }

    // Window i wins the draws from just above the running sum of the weights before it up to its
    // own running sum (window 0 from 0); the draw is a whole number below the total.
    int GetRandomWindow();
    // The same draw over given weights; -1 for none.
    static int DrawWindow(const std::vector<int>& weights, Shared::IRandom& random);

private:
    IAPWeaponPromotionModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    [[maybe_unused]] Domain::UseCases::IAP::IIAPService& _iapService;
    Domain::DataAccess::ITitleDataAccess& _titleDataAccess;
    Shared::IRandom& _random;
    int _currentOpenWindow = -1;
    bool _withdrawn = false;
};

}  // namespace Corvel::InterfacesAdapters::IAP

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::IAP::IAPWeaponPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::IAP::IAPWeaponPromotionModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::UseCases::IAP::IIAPService,
                                    Corvel::Domain::DataAccess::ITitleDataAccess, Corvel::Shared::IRandom>;
};
