#pragma once

// The start-up loading screen's presenter (bound under LoadingScreen): Show and Hide set the
// screen's own visibility flag, ReportProgress writes "Progress: <value>" to the engine log and
// then sets the progress.

#include "Domain/Services/SceneLoader/ILoadProgress.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "InterfacesAdapters/Loading/LoadingViewModel.h"
#include "platform/di/Inject.h"

namespace platform::engine {
class EngineLog;
}

namespace Corvel::InterfacesAdapters::Loading {

class LoadingPresenter final : public Domain::Services::WindowService::IShowView,
                               public Domain::Services::WindowService::IHideView,
                               public Domain::Services::SceneLoader::ILoadProgress {
public:
    LoadingPresenter(LoadingViewModel& viewModel, platform::engine::EngineLog& engineLog)
        : _viewModel(viewModel), _engineLog(engineLog) {}

    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }
    void ReportProgress(float progress) override;

private:
    LoadingViewModel& _viewModel;
    platform::engine::EngineLog& _engineLog;
};

}  // namespace Corvel::InterfacesAdapters::Loading

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Loading::LoadingPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Loading::LoadingViewModel,
                                    platform::engine::EngineLog>;
};
