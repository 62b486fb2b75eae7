/*
 * Turns the window service's show and hide calls and the scene loader's progress reports into
 * changes of one view model, which is the only state the three interfaces share.
 */
#pragma once

// The level loading screen's presenter (bound under InteractiveLoading): Show and Hide set the
// base visibility, ReportProgress the progress.

#include "Domain/Services/SceneLoader/ILoadProgress.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "InterfacesAdapters/Loading/LevelLoadingViewModel.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::Loading {

class LevelLoadingPresenter final : public Domain::Services::WindowService::IShowView,
                                    public Domain::Services::WindowService::IHideView,
                                    public Domain::Services::SceneLoader::ILoadProgress {
public:
    // Keeps a reference only, so the view model must outlive the presenter.
    explicit LevelLoadingPresenter(LevelLoadingViewModel& viewModel) : _viewModel(viewModel) {}

    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }
    // The value is passed on unclamped and without touching Visible, so progress can be reported
    // while the screen is hidden.
    void ReportProgress(float progress) override { _viewModel.Progress->SetValue(progress); }

private:
    LevelLoadingViewModel& _viewModel;
};

}  // namespace Corvel::InterfacesAdapters::Loading

// Args repeats the constructor's parameter list, so a change to one needs the same change in the
// other.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Loading::LevelLoadingPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Loading::LevelLoadingViewModel>;
};
