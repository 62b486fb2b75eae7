/*
 * Forwards clicks to the view model's commands and applies its Visible value to the window's game
 * object. The window never hides itself on a click: it changes only when Visible reports a new
 * value.
 */
#include "View/UI/NoLives/NoLivesView.h"

#include "View/UI/ButtonClick.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::NoLives {

void NoLivesView::Configuration(InterfacesAdapters::NoLivesPlay::NoLivesPlayViewModel& viewModel) {
    // Kept for the click handlers, which run after this method has returned and its parameter is
    // gone.
    _viewModel = &viewModel;
    AddSubscription(
        viewModel.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
    AddSubscription(OnClick(_purchaseButton, [this] { _viewModel->PurchaseCommand->Execute(); }));
    AddSubscription(OnClick(_exitButton, [this] { _viewModel->ExitCommand->Execute(); }));
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->ExitCommand->Execute(); }));
}

void NoLivesView::DescribeFields(platform::engine::ComponentTypeBuilder<NoLivesView>& f) {
    f.Field("_exitButton", &NoLivesView::_exitButton)
        .Field("_purchaseButton", &NoLivesView::_purchaseButton)
        .Field("_closeButton", &NoLivesView::_closeButton);
}

}  // namespace Corvel::View::UI::NoLives
