#pragma once

// The exit-level window's presenter, registered with the window service under its own type when
// made and withdrawn when destroyed. Show and Hide set the view model's visibility; the time
// scale is not touched.

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/ExitLevel/ExitLevelViewModel.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::ExitLevel {

class ExitLevelPresenter final : public Domain::Services::WindowService::IHideView,
                                 public Domain::Services::WindowService::IShowView {
public:
    ExitLevelPresenter(ExitLevelViewModel& viewModel,
                       Domain::Services::WindowService::IWindowService& windowService)
        : _viewModel(viewModel), _windowService(windowService) {
        _windowService.AddShow(*this);
        _windowService.AddHide(*this);
    }
    ~ExitLevelPresenter() override {
        _windowService.RemoveShow<ExitLevelPresenter>();
        _windowService.RemoveHide<ExitLevelPresenter>();
    }

    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }

private:
    ExitLevelViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
};

}  // namespace Corvel::InterfacesAdapters::ExitLevel

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::ExitLevel::ExitLevelPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::ExitLevel::ExitLevelViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};
