/*
 * Binds the loading screen to its view model: one subscription switches the whole object on or
 * off, the other moves the bar.
 */
#include "View/UI/Loading/LevelLoadingView.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::Loading {

void LevelLoadingView::Configure(InterfacesAdapters::Loading::LevelLoadingViewModel& viewModel) {
    AddSubscription(
        viewModel.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
    AddSubscription(viewModel.Progress->Subscribe([this](float p) {
        // The value is passed on unscaled, and without a bar the report is ignored.
        if (_progressBar) _progressBar->SetValue(p);
    }));
}

void LevelLoadingView::DescribeFields(platform::engine::ComponentTypeBuilder<LevelLoadingView>& f) {
    f.Field("_progressBar", &LevelLoadingView::_progressBar);
}

}  // namespace Corvel::View::UI::Loading
