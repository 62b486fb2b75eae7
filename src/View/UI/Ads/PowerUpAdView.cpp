/*
 * Drives the two panels of the power-up offer from its view model and sends watch and close clicks
 * back as commands. Showing the window starts at the offer panel, and the success signal swaps it
 * for the congratulations.
 */
#include "View/UI/Ads/PowerUpAdView.h"

#include "Shared/Helpers.h"
#include "View/UI/ButtonClick.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::Ads {

namespace {

void SetActive(const platform::engine::ObjectRef<platform::engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PowerUpAdView::Configure(InterfacesAdapters::PowerUp::PowerUpAdViewModel& viewModel) {
    _viewModel = &viewModel;
    // Each showing resets the panels, so congratulations from an earlier view do not reappear.
    // Hiding leaves the panels as they are.
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) {
        GetGameObject().SetActive(visible);
        if (!visible) return;
        SetActive(_congratuationsWindow, false);
        SetActive(_buffWindow, true);
    }));
    AddSubscription(
        viewModel.PowerUpName->Subscribe([this](const std::string& name) { SetPowerUpName(name); }));
    AddSubscription(viewModel.SuccessAd->Subscribe([this] {
        SetActive(_buffWindow, false);
        SetActive(_congratuationsWindow, true);
    }));
    AddSubscription(OnClick(_viewAdButton, [this] { ViewAd(); }));
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->Close->Execute(); }));
    AddSubscription(OnClick(_closeButtonCongrats, [this] { _viewModel->Close->Execute(); }));
}

void PowerUpAdView::SetPowerUpName(const std::string& name) {
    if (_powerUpName)
        _powerUpName->SetText("get the <color=yellow>" + name +
                              "</color> boost until this level is completed");
    // An empty search word would be found in every icon name and show them all, so the icons keep
    // their state.
    if (name.empty()) return;
    // "Double Damage" gives "double", which matches an icon named "Icon_DoubleDamage". Without a
    // space, find returns npos and the whole name is used.
    const std::string word = Shared::Helpers::ToLower(name.substr(0, name.find(' ')));
    for (const auto& icon : _powerUpIcons)
        if (icon) icon->SetActive(Shared::Helpers::ToLower(icon->Name()).find(word) != std::string::npos);
}

void PowerUpAdView::ViewAd() {
    // ViewAd is public and also registered by name below, so it can be called before Configure has
    // set the view model.
    if (_viewModel != nullptr) _viewModel->ViewAd->Execute();
}

void PowerUpAdView::DescribeFields(platform::engine::ComponentTypeBuilder<PowerUpAdView>& f) {
    f.Field("_buffWindow", &PowerUpAdView::_buffWindow)
        .Field("_congratuationsWindow", &PowerUpAdView::_congratuationsWindow)
        .Field("_viewAdButton", &PowerUpAdView::_viewAdButton)
        .Field("_closeButton", &PowerUpAdView::_closeButton)
        .Field("_closeButtonCongrats", &PowerUpAdView::_closeButtonCongrats)
        .Field("_powerUpName", &PowerUpAdView::_powerUpName)
        .Field("_powerUpIcons", &PowerUpAdView::_powerUpIcons)
        .Method("ViewAd", &PowerUpAdView::ViewAd);
}

}  // namespace Corvel::View::UI::Ads
