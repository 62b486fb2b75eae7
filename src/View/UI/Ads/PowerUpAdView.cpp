#include "View/UI/Ads/PowerUpAdView.h"

#include <algorithm>
#include <cctype>

#include "View/UI/ButtonClick.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::Ads {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void SetActive(const platform::engine::ObjectRef<platform::engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PowerUpAdView::Configure(InterfacesAdapters::PowerUp::PowerUpAdViewModel& viewModel) {
    _viewModel = &viewModel;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) {
        GetGameObject().SetActive(visible);
        if (!visible) return;
        SetActive(_congratuationsWindow, false);
        SetActive(_buffWindow, true);
    }));
    AddSubscription(viewModel.PowerUpName->Subscribe([this](const std::string& name) { SetPowerUpName(name); }));
    AddSubscription(viewModel.SuccessAd->Subscribe([this] {
        SetActive(_buffWindow, false);
        SetActive(_congratuationsWindow, true);
    }));
    AddSubscription(OnClick(_viewAdButton, [this] { ViewAd(); }));
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->Close->Execute(); }));
    AddSubscription(OnClick(_closeButtonCongrats, [this] { _viewModel->Close->Execute(); }));
}

void PowerUpAdView::SetPowerUpName(const std::string& name) {
    if (_powerUpName) _powerUpName->SetText("get the <color=yellow>" + name + "</color> boost until this level is completed");
    if (name.empty()) return;
    const std::string word = Lower(name.substr(0, name.find(' ')));
    for (const auto& icon : _powerUpIcons)
        if (icon) icon->SetActive(Lower(icon->Name()).find(word) != std::string::npos);
}

void PowerUpAdView::ViewAd() {
    if (_viewModel != nullptr) _viewModel->ViewAd->Execute();
}

}  // namespace Corvel::View::UI::Ads
