/*
 * Binds the exit window to its view model: visibility flows in to the object's active state, and
 * clicks flow out as Close or Exit commands.
 */
#include "View/UI/ExitLevel/ExitLevelView.h"

#include "View/UI/ButtonClick.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::ExitLevel {

void ExitLevelView::Configure(InterfacesAdapters::ExitLevel::ExitLevelViewModel& viewModel) {
    // Stored before the handlers are added, because they reach the commands through this pointer
    // when clicked.
    _viewModel = &viewModel;
    AddSubscription(
        viewModel.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->Close->Execute(); }));
    // A separate subscription to the same command, so either control works without the other.
    AddSubscription(OnClick(_closeMark, [this] { _viewModel->Close->Execute(); }));
    AddSubscription(OnClick(_exitButton, [this] { _viewModel->Exit->Execute(); }));
}

void ExitLevelView::DescribeFields(platform::engine::ComponentTypeBuilder<ExitLevelView>& f) {
    f.Field("_closeButton", &ExitLevelView::_closeButton)
        .Field("_exitButton", &ExitLevelView::_exitButton)
        .Field("_closeMark", &ExitLevelView::_closeMark);
}

}  // namespace Corvel::View::UI::ExitLevel
