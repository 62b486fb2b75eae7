/*
 * Ties one store box to its view model. Awake gives the border, icon and background their own
 * material copies; Configure then subscribes handlers that push each change into the widgets. The
 * lock and the rarity both affect the border overlay, so the handler for one reads the other's
 * current value from the view model. Update moves the overlay only while SetBorder has left
 * _updateMaterial set. Awake has to come before the handlers run, because with null materials the
 * grey and overlay steps are skipped.
 */
#include "View/UI/WeaponStore/WeaponBoxView.h"

#include <cmath>
#include <string>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"

namespace Corvel::View::UI::WeaponStore {

// Looked up once during static initialisation, so SetLocked can pass an id instead of a name.
const int WeaponBoxView::GreyScale = platform::ui::Material::PropertyToID("_GreyscaleBlend");

namespace {

// Gives the image a material of its own, so keywords and floats set on this box do not show on
// other images that use the same material. An image without a material gets a fresh one; an unset
// image yields null, which callers must test for.
std::shared_ptr<platform::ui::Material> OwnCopy(
    const platform::engine::ObjectRef<platform::ui::Image>& image) {
    if (!image) return nullptr;
    auto copy = image->GetMaterial() ? std::make_shared<platform::ui::Material>(*image->GetMaterial())
                                     : std::make_shared<platform::ui::Material>("WeaponBox");
    image->SetMaterial(copy);
    return copy;
}

}  // namespace

void WeaponBoxView::Awake() {
    _borderMaterial = OwnCopy(_border);
    _iconMaterial = OwnCopy(_iconWeapon);
    _bgMaterial = OwnCopy(_bg);
    // A copied material may arrive with the keyword on, so it starts off until SetBorder or
    // SetLocked decides.
    if (_borderMaterial) _borderMaterial->DisableKeyword("OVERLAY_ON");
    _updateMaterial = false;
}

void WeaponBoxView::Configure(InterfacesAdapters::WeaponStore::WeaponBoxViewModel& view) {
    // Not owned. The handlers and the click action use this pointer later, so the view model must
    // outlive the subscriptions.
    _viewModel = &view;
    AddSubscription(view.Icon->Subscribe([this](const std::shared_ptr<const Shared::IconImage>& icon) {
        if (_iconWeapon)
            _iconWeapon->SetSprite(icon ? std::make_shared<platform::ui::Sprite>(icon->Name) : nullptr);
    }));
    AddSubscription(view.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
    AddSubscription(view.IsLocked->Subscribe([this](bool locked) { SetLocked(locked); }));
    // The passed level is ignored because the text depends on the lock as well; SetLevelText reads
    // both.
    AddSubscription(view.Level->Subscribe([this](const int&) { SetLevelText(); }));
    AddSubscription(view.Rarity->Subscribe([this](const Shared::ShardRarity& rarity) { SetBorder(rarity); }));
    AddSubscription(view.SiblingIndex->Subscribe(
        [this](const int& index) { GetGameObject().GetTransform().SetSiblingIndex(index); }));
    if (auto* button = GetGameObject().GetComponent<platform::ui::Button>()) {
        const platform::engine::EventToken token =
            button->onClick.Add([this] { _viewModel->ClickAndOpenPopUp->Execute(); });
        // The remover tests this reference first, so disposing does nothing to a button that no
        // longer resolves.
        const platform::engine::ObjectRef<platform::ui::Button> ref(*button);
        AddSubscription(platform::reactive::Disposable([ref, token] {
            if (ref) ref->onClick.Remove(token);
        }));
    }
}

void WeaponBoxView::SetLevelText() {
    if (!_levelText || _viewModel == nullptr) return;
    // An unlocked box at level 3 reads "LEVEL 3"; while locked, the number is withheld whatever it
    // is.
    _levelText->SetText(
        _viewModel->IsLocked->Value() ? "LEVEL ??" : "LEVEL " + std::to_string(_viewModel->Level->Value()));
}

void WeaponBoxView::SetLocked(bool isLocked) {
    if (_lock) _lock->SetActive(isLocked);
    // The slider's parent is switched, not the slider, so whatever is grouped with it hides too. A
    // slider without a parent is left as it is.
    if (_upgradeSlider && _upgradeSlider->GetTransform().Parent())
        _upgradeSlider->GetTransform().Parent()->GetGameObject().SetActive(!isLocked);
    if (auto* button = GetGameObject().GetComponent<platform::ui::Button>())
        button->SetInteractable(!isLocked);
    const float grey = isLocked ? 1.0f : 0.0f;
    for (const auto& material : {_borderMaterial, _iconMaterial, _bgMaterial})
        if (material) material->SetFloat(GreyScale, grey);
    if (isLocked) {
        if (_borderMaterial) _borderMaterial->DisableKeyword("OVERLAY_ON");
        if (_iconMaterial) _iconMaterial->DisableKeyword("SHINE_ON");
    } else {
        if (_iconMaterial) _iconMaterial->EnableKeyword("SHINE_ON");
        // Rarities other than Legendary leave the keyword as SetBorder set it.
        if (_borderMaterial && _viewModel && _viewModel->Rarity->Value() == Shared::ShardRarity::Legendary)
            _borderMaterial->EnableKeyword("OVERLAY_ON");
    }
    SetLevelText();
}

void WeaponBoxView::SetBorder(Shared::ShardRarity rarity) {
    using Shared::ShardRarity;
    const bool locked = _viewModel != nullptr && _viewModel->IsLocked->Value();
    // The flat border shared by several cases: overlay off, one tint, and the flag cleared so that
    // Update stops scrolling.
    const auto plain = [this](const glm::vec4& colour) {
        if (_borderMaterial) _borderMaterial->DisableKeyword("OVERLAY_ON");
        if (_border) _border->color = colour;
        _updateMaterial = false;
    };
    switch (rarity) {
        case ShardRarity::Common:
            plain(_commonColor);
            break;
        case ShardRarity::Rare:
            plain(_rareColor);
            break;
        case ShardRarity::Epic:
            plain(_epicColor);
            break;
        case ShardRarity::Legendary:
            // A locked Legendary box borrows the Epic colour and stays still.
            if (locked) {
                plain(_epicColor);
            } else {
                if (_borderMaterial) _borderMaterial->EnableKeyword("OVERLAY_ON");
                if (_border) _border->color = glm::vec4(1.0f);
                _updateMaterial = true;
            }
            break;
        default:
            if (_borderMaterial) _borderMaterial->DisableKeyword("OVERLAY_ON");
            break;
    }
}

void WeaponBoxView::Update() {
    if (!_updateMaterial || !_borderMaterial) return;
    float whole = 0.0f;
    // Keeping only the fraction holds the offset below 1 however long the box stays open: 0.95
    // plus a 0.10 s frame is 1.05, stored as 0.05.
    _offset = std::modf(_offset + GetGameObject().GetWorld().Loop().DeltaTime(), &whole);
    _borderMaterial->SetTextureOffset("_OverlayTex", glm::vec2(_offset, _offset));
}

// Lists the public fields under their own names; private runtime state is left out.
void WeaponBoxView::DescribeFields(platform::engine::ComponentTypeBuilder<WeaponBoxView>& f) {
    f.Field("_commonColor", &WeaponBoxView::_commonColor)
        .Field("_rareColor", &WeaponBoxView::_rareColor)
        .Field("_epicColor", &WeaponBoxView::_epicColor)
        .Field("_levelText", &WeaponBoxView::_levelText)
        .Field("_iconWeapon", &WeaponBoxView::_iconWeapon)
        .Field("_lock", &WeaponBoxView::_lock)
        .Field("_upgradeSlider", &WeaponBoxView::_upgradeSlider)
        .Field("_border", &WeaponBoxView::_border)
        .Field("_bg", &WeaponBoxView::_bg);
}

}  // namespace Corvel::View::UI::WeaponStore
