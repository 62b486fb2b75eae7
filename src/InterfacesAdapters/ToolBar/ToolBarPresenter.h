#pragma once

// Shows and hides the tool bar. Not a window of the window stack: nothing opens or closes it, so
// the tool bar stays visible.

#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "InterfacesAdapters/ToolBar/ToolBarViewModel.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::ToolBar {

class ToolBarPresenter final : public Domain::Services::WindowService::IShowView,
                               public Domain::Services::WindowService::IHideView {
public:
    explicit ToolBarPresenter(ToolBarViewModel& viewModel) : _viewModel(viewModel) {}

    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }

private:
    ToolBarViewModel& _viewModel;
};

}  // namespace Corvel::InterfacesAdapters::ToolBar

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::ToolBar::ToolBarPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::ToolBar::ToolBarViewModel>;
};
