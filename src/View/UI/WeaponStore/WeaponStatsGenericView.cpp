/*
 * Shows a weapon's main stats and prices from the same view model type that the detail pop-up
 * uses. Configure stores its two collaborators and subscribes handlers that write straight to the
 * widgets, skipping unset ones. Only the main price needs a decision: ShowPrice prints a number
 * from the view model or asks the purchase strategy for a store price.
 */
#include "View/UI/WeaponStore/WeaponStatsGenericView.h"

#include <regex>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/format/NumberFormat.h"

namespace Corvel::View::UI::WeaponStore {

void WeaponStatsGenericView::Configure(InterfacesAdapters::WeaponStore::WeaponPopUpViewModel& viewModel,
                                       InterfacesAdapters::IAP::IIAPStrategy& iapStrategy) {
    // Both are borrowed. ShowPrice uses the strategy whenever a store product appears, so it is
    // stored before the price subscription is made.
    _viewModel = &viewModel;
    _iapStrategy = &iapStrategy;
    // The slider is captured by reference and must therefore be a member of this view. The value
    // is logged even when the slider is unset.
    const auto bar = [this](auto& property, Ref<platform::ui::Slider>& slider) {
        AddSubscription(property->Subscribe([this, &slider](const float& value) {
            if (slider) slider->SetValue(value);
            GetGameObject().GetWorld().Log().Log(std::to_string(value));
        }));
    };
    bar(viewModel.Damage, _damageSlider);
    bar(viewModel.FireRate, _fireRateSlider);
    bar(viewModel.Range, _rangeSlider);
    AddSubscription(
        viewModel.Price->Subscribe([this](const std::pair<int, std::string>& price) { ShowPrice(price); }));
    // The text is captured by reference too, so pass only members. The pattern asks for four
    // digits, so 50 reads 0050.
    const auto modifier = [this](auto& property, Ref<platform::ui::Text>& text) {
        AddSubscription(property->Subscribe([&text](const int& price) {
            if (text) text->SetText(platform::format::ToString(price, "0000"));
        }));
    };
    modifier(viewModel.PriceUpgrade1, priceM1Text);
    modifier(viewModel.PriceUpgrade2, priceM2Text);
    modifier(viewModel.PriceUpgrade3, priceM3Text);
    AddSubscription(viewModel.Name->Subscribe([this](const std::string& name) {
        if (_titleText) _titleText->SetText(name);
    }));
    AddSubscription(viewModel.Icon->Subscribe([this](const std::shared_ptr<const Shared::IconImage>& icon) {
        if (_weaponImage)
            _weaponImage->SetSprite(icon ? std::make_shared<platform::ui::Sprite>(icon->Name) : nullptr);
    }));
    AddSubscription(viewModel.IsLocked->Subscribe([this](bool locked) {
        if (_lock) _lock->SetActive(locked);
    }));
}

// A non-zero first value wins and shows the price icon. With zero, the icon is hidden and the
// second value names the product: (0, "rifle") looks up "iap_rifle". Without a price text, the
// icon is not touched either.
void WeaponStatsGenericView::ShowPrice(const std::pair<int, std::string>& price) {
    if (!priceText) return;
    if (price.first != 0) {
        if (_priceIcon) _priceIcon->SetActive(true);
        priceText->SetText(platform::format::ToString(price.first, "0000"));
        return;
    }
    if (_priceIcon) _priceIcon->SetActive(false);
    // A blank name means there is no product to ask about, so the lookup is skipped.
    if (price.second.find_first_not_of(" \t\r\n") == std::string::npos) return;
    const std::string productId = "iap_" + price.second;
    GetGameObject().GetWorld().Log().Log(productId);
    // Static, so the pattern is compiled once and not at each price change.
    static const std::regex number(R"(([-+]?[0-9]*\.?[0-9]+))");
    const std::string localized = _iapStrategy->GetPrice(productId);
    std::smatch match;
    // Leaving here keeps std::stod from being called without a number, which would make it throw.
    if (!std::regex_search(localized, match, number)) return;
    const double value = std::stod(match[1].str());
    // The store's own symbol is replaced by the currency code: "$4.99" yields 4.99, and with the
    // code USD the label reads "USD 4.99".
    priceText->SetText(_iapStrategy->GetCurrencyCode() + " " + platform::format::ToString(value, "0.00"));
}

// Registers the public widget references by name; the two borrowed pointers are set by Configure
// instead.
void WeaponStatsGenericView::DescribeFields(
    platform::engine::ComponentTypeBuilder<WeaponStatsGenericView>& f) {
    f.Field("_damageSlider", &WeaponStatsGenericView::_damageSlider)
        .Field("_rangeSlider", &WeaponStatsGenericView::_rangeSlider)
        .Field("_fireRateSlider", &WeaponStatsGenericView::_fireRateSlider)
        .Field("priceText", &WeaponStatsGenericView::priceText)
        .Field("_titleText", &WeaponStatsGenericView::_titleText)
        .Field("priceM1Text", &WeaponStatsGenericView::priceM1Text)
        .Field("priceM2Text", &WeaponStatsGenericView::priceM2Text)
        .Field("priceM3Text", &WeaponStatsGenericView::priceM3Text)
        .Field("_lock", &WeaponStatsGenericView::_lock)
        .Field("_weaponImage", &WeaponStatsGenericView::_weaponImage)
        .Field("_priceIcon", &WeaponStatsGenericView::_priceIcon);
}

}  // namespace Corvel::View::UI::WeaponStore
