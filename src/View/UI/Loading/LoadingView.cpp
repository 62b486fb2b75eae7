/*
 * Shows loading progress and executes the start command when loading completes. Configure prepares
 * the texts, subscribes to the view model and then draws a provisional 85 percent. Each report
 * goes through UpdateProgress to ShowProgress, and the first one that reaches 1 starts the game,
 * with _loading as the latch.
 */
#include "View/UI/Loading/LoadingView.h"

#include "View/UI/ButtonClick.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/format/CompositeFormat.h"

namespace Corvel::View::UI::Loading {

// Application version, then the authored one in brackets: "1.2" and "7" give "1.2 (7)".
std::string LoadingView::VersionLabel() const {
    return GetWorld().App().Version() + " (" + _gameVersion + ")";
}

void LoadingView::ShowProgress(float progress, int percent) {
    if (_progressBar) _progressBar->SetValue(progress);
    if (_progressText) _progressText->SetText(platform::format::Format("Loading {0}%", percent));
}

void LoadingView::Configure(InterfacesAdapters::Loading::LoadingViewModel& viewModel) {
    if (_textAllow) _textAllow->SetActive(false);
    if (_textVersion) _textVersion->SetText(VersionLabel());
    _viewModel = &viewModel;
    // Destroys the whole game object, not just this component.
    AddSubscription(viewModel.Destroy->Subscribe([this] { GetWorld().Destroy(GetGameObject()); }));
    AddSubscription(
        viewModel.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
    AddSubscription(viewModel.Progress->Subscribe([this](float p) { UpdateProgress(p); }));
    AddSubscription(OnClick(_buttonStart, [this] { _viewModel->StartCommand->Execute(); }));
    // What the screen shows until the first report.
    ShowProgress(0.85f, 85);
}

void LoadingView::UpdateProgress(float progress) {
    if (_buttonStart) _buttonStart->GetGameObject().SetActive(false);
    // The cast cuts off the fraction: 0.456 shows 45%, so 100% does not appear before progress
    // reaches 1.
    ShowProgress(progress, static_cast<int>(progress * 100.0f));
    // Completion may be reported more than once; _loading lets only the first such report execute
    // the command.
    if (progress >= 1.0f && !_loading) {
        if (_buttonStart) _buttonStart->GetGameObject().SetActive(false);
        _loading = true;
        _viewModel->StartCommand->Execute();
    }
}

void LoadingView::DescribeFields(platform::engine::ComponentTypeBuilder<LoadingView>& f) {
    f.Field("_progressBar", &LoadingView::_progressBar)
        .Field("_progressText", &LoadingView::_progressText)
        .Field("_textVersion", &LoadingView::_textVersion)
        .Field("_textAllow", &LoadingView::_textAllow)
        .Field("_buttonStart", &LoadingView::_buttonStart)
        .Field("_loadingObject", &LoadingView::_loadingObject)
        .Field("_textObject", &LoadingView::_textObject)
        .Field("_gameVersion", &LoadingView::_gameVersion);
}

}  // namespace Corvel::View::UI::Loading
