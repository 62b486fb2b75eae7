/*
 * Paints one store box from its view model. The handlers subscribed in Configure share _isIAP,
 * _defaultColor and _isSelected, from which the box's tint is chosen, and a selection overrides
 * the other colours until it ends. Clicks run a view model command, and outside requests to show
 * or hide the box are checked against its display state.
 */
#include "View/UI/WeaponStore/WeaponBoxSolvaneView.h"

#include <cstdio>
#include <string>

#include "View/UI/ButtonClick.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::View::UI::WeaponStore {

namespace {

// A missing icon gives no sprite; otherwise the sprite takes the icon's name and its size.
std::shared_ptr<const platform::ui::Sprite> ToSprite(const std::shared_ptr<const Shared::IconImage>& icon) {
    if (!icon) return nullptr;
    return std::make_shared<platform::ui::Sprite>(icon->Name, glm::vec2(icon->Width, icon->Height));
}

void SetActive(const platform::engine::ObjectRef<platform::engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Colours the image on the box's own object, not the weapon icon; without such an image nothing
// happens.
void WeaponBoxSolvaneView::Tint(const glm::vec4& colour) {
    if (auto* image = GetGameObject().GetComponent<platform::ui::Image>()) image->color = colour;
}

void WeaponBoxSolvaneView::Configure(InterfacesAdapters::WeaponStore::WeaponBoxViewModel& view) {
    _viewModel = &view;
    // Subscribed first because the handlers below read _isIAP, already when they receive their
    // initial values.
    AddSubscription(view.IsIAPOffer->Subscribe([this](bool iap) {
        _isIAP = iap;
        _defaultColor = iap ? _iapColor : _blueColor;
    }));
    AddSubscription(view.Icon->Subscribe([this](const std::shared_ptr<const Shared::IconImage>& icon) {
        if (_iconWeapon) _iconWeapon->SetSprite(ToSprite(icon));
    }));
    AddSubscription(view.IsLocked->Subscribe([this](bool locked) { SetActive(_lock, locked); }));
    AddSubscription(view.SiblingIndex->Subscribe([this](const int& index) {
        GetGameObject().GetWorld().Log().Log("Resorting Triggered Moving to " + std::to_string(index));
        GetGameObject().GetTransform().SetSiblingIndex(index);
    }));
    // State 0 also shows the box, undoing an earlier hide by the filter. State -1 changes the
    // stored colour without repainting, and other states change nothing here.
    AddSubscription(view.DisplayState->Subscribe([this](const int& state) {
        if (state == 0) {
            _defaultColor = _isIAP ? _iapColor : _blueColor;
            GetGameObject().SetActive(true);
        } else if (state == -1) {
            _defaultColor = _iapColor;
        }
    }));
    AddSubscription(view.Price->Subscribe([this](const int& price) {
        if (!_price) return;
        // Pads to two digits: 5 becomes "05" and 1250 stays "1250". The buffer has room for any
        // 32-bit value with its sign.
        char text[16];
        std::snprintf(text, sizeof text, "%02d", price);
        _price->SetText(text);
    }));
    AddSubscription(view.ShowPrice->Subscribe([this](bool show) {
        if (_price) _price->GetGameObject().SetActive(show);
        if (_priceIcon) _priceIcon->GetGameObject().SetActive(show);
    }));
    AddSubscription(view.Equipped->Subscribe([this](bool equipped) {
        SetActive(_equippedTag, equipped);
        _defaultColor = equipped ? _greenColor : _blueColor;
        // A selected box keeps its selected colour; the new default is stored for when the
        // selection ends.
        if (!_isSelected) Tint(equipped ? _greenColor : (_isIAP ? _iapColor : _blueColor));
    }));
    AddSubscription(view.Selected->Subscribe([this](bool selected) {
        _isSelected = selected;
        // On deselection an offer returns to the offer colour and an ordinary box to the colour
        // stored last, such as green after being equipped.
        Tint(selected ? _selectedColor : (_isIAP ? _iapColor : _defaultColor));
    }));
    AddSubscription(OnClick(_interactiveSurface, [this] { _viewModel->ClickAndSelect->Execute(); }));
}

// Before Configure there is no display state to check, so the request is dropped.
void WeaponBoxSolvaneView::SetDesiredVisibilityIfPossible(bool visible) {
    if (_viewModel != nullptr && _viewModel->DisplayState->Value() == 0) GetGameObject().SetActive(visible);
}

void WeaponBoxSolvaneView::DescribeFields(platform::engine::ComponentTypeBuilder<WeaponBoxSolvaneView>& f) {
    f.Field("_lock", &WeaponBoxSolvaneView::_lock)
        .Field("_iconWeapon", &WeaponBoxSolvaneView::_iconWeapon)
        .Field("_price", &WeaponBoxSolvaneView::_price)
        .Field("_priceIcon", &WeaponBoxSolvaneView::_priceIcon)
        .Field("_interactiveSurface", &WeaponBoxSolvaneView::_interactiveSurface)
        .Field("_equippedTag", &WeaponBoxSolvaneView::_equippedTag)
        .Field("_blueColor", &WeaponBoxSolvaneView::_blueColor)
        .Field("_greenColor", &WeaponBoxSolvaneView::_greenColor)
        .Field("_selectedColor", &WeaponBoxSolvaneView::_selectedColor)
        .Field("_iapColor", &WeaponBoxSolvaneView::_iapColor);
}

}  // namespace Corvel::View::UI::WeaponStore
