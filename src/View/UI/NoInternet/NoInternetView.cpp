/*
 * Connects the window's visibility and its two buttons to the view model that Configuration
 * receives, and registers the buttons as fields.
 */
#include "View/UI/NoInternet/NoInternetView.h"

#include "View/UI/ButtonClick.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::NoInternet {

void NoInternetView::Configuration(InterfacesAdapters::NoInternet::NoInternetViewModel& viewModel) {
    // Set first, because both click handlers go through this pointer unchecked.
    _viewModel = &viewModel;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) { SetVisible(visible); }));
    AddSubscription(OnClick(_retryButton, [this] { _viewModel->Retry->Execute(); }));
    AddSubscription(OnClick(_exitButton, [this] { _viewModel->Exit->Execute(); }));
}

// Switches the whole game object, so the buttons appear and disappear together with the window.
void NoInternetView::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

void NoInternetView::DescribeFields(platform::engine::ComponentTypeBuilder<NoInternetView>& f) {
    f.Field("_retryButton", &NoInternetView::_retryButton).Field("_exitButton", &NoInternetView::_exitButton);
}

}  // namespace Corvel::View::UI::NoInternet
