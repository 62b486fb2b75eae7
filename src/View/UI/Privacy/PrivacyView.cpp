/*
 * Applies the view model's Visible value to the window and forwards the close click to it. The
 * click does not hide the window directly; that happens only when Visible reports false.
 */
#include "View/UI/Privacy/PrivacyView.h"

#include "View/UI/ButtonClick.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::Privacy {

void PrivacyView::Configure(InterfacesAdapters::Privacy::PrivacyViewModel& viewModel) {
    _viewModel = &viewModel;
    AddSubscription(
        viewModel.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->Close->Execute(); }));
}

void PrivacyView::DescribeFields(platform::engine::ComponentTypeBuilder<PrivacyView>& f) {
    f.Field("_closeButton", &PrivacyView::_closeButton);
}

}  // namespace Corvel::View::UI::Privacy
