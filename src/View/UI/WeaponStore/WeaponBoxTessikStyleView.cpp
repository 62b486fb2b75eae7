/*
 * Shows a weapon's icon and lock from two view model subscriptions. The view model is not kept
 * after Configure, so showing or hiding the box depends on the caller's request alone.
 */
#include "View/UI/WeaponStore/WeaponBoxTessikStyleView.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::WeaponStore {

void WeaponBoxTessikStyleView::Configure(InterfacesAdapters::WeaponStore::WeaponBoxViewModel& view) {
    AddSubscription(view.Icon->Subscribe([this](const std::shared_ptr<const Shared::IconImage>& icon) {
        // A missing icon clears the sprite; otherwise the sprite is made from the icon's name,
        // without its size.
        if (_iconWeapon)
            _iconWeapon->SetSprite(icon ? std::make_shared<platform::ui::Sprite>(icon->Name) : nullptr);
    }));
    AddSubscription(view.IsLocked->Subscribe([this](bool locked) {
        if (_lock) _lock->SetActive(locked);
    }));
}

// No state is consulted, so this also works before Configure.
void WeaponBoxTessikStyleView::SetDesiredVisibilityIfPossible(bool visible) {
    GetGameObject().SetActive(visible);
}

void WeaponBoxTessikStyleView::DescribeFields(
    platform::engine::ComponentTypeBuilder<WeaponBoxTessikStyleView>& f) {
    f.Field("_iconWeapon", &WeaponBoxTessikStyleView::_iconWeapon)
        .Field("_lock", &WeaponBoxTessikStyleView::_lock);
}

}  // namespace Corvel::View::UI::WeaponStore
