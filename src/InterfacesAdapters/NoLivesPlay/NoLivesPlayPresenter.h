#pragma once

// The no-lives window's presenter, registered with the window service under its own type when
// made and withdrawn when destroyed. Show and Hide set the view model's visibility; the time
// scale is not touched.

#include <string>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayViewModel.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::NoLivesPlay {

class NoLivesPlayPresenter final : public Domain::Services::WindowService::IShowView,
                                   public Domain::Services::WindowService::IHideView {
public:
    NoLivesPlayPresenter(NoLivesPlayViewModel& viewModel,
                         Domain::Services::WindowService::IWindowService& windowService,
                         Domain::Services::Debug::IDebugService& debugService)
        : _viewModel(viewModel), _windowService(windowService), _debugService(debugService) {
        _windowService.AddShow(*this);
        _windowService.AddHide(*this);
    }
    ~NoLivesPlayPresenter() override {
        _windowService.RemoveShow<NoLivesPlayPresenter>();
        _windowService.RemoveHide<NoLivesPlayPresenter>();
    }

    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }

private:
    NoLivesPlayViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;  // received, nothing to log
};

}  // namespace Corvel::InterfacesAdapters::NoLivesPlay

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::NoLivesPlay::NoLivesPlayPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::NoLivesPlay::NoLivesPlayViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
