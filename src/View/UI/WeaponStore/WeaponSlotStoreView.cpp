/*
 * Shows the icon from a box view model in one image and subscribes to nothing else, so lock, level
 * and rarity changes have no effect here.
 */
#include "View/UI/WeaponStore/WeaponSlotStoreView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::WeaponStore {

void WeaponSlotStoreView::Configure(InterfacesAdapters::WeaponStore::WeaponBoxViewModel& view) {
    AddSubscription(view.Icon->Subscribe([this](const std::shared_ptr<const Shared::IconImage>& icon) {
        // The sprite also takes the icon's width and height; a null icon clears it.
        if (_iconWeapon)
            _iconWeapon->SetSprite(icon ? std::make_shared<platform::ui::Sprite>(
                                              icon->Name, glm::vec2(icon->Width, icon->Height))
                                        : nullptr);
    }));
}

void WeaponSlotStoreView::DescribeFields(platform::engine::ComponentTypeBuilder<WeaponSlotStoreView>& f) {
    f.Field("_iconWeapon", &WeaponSlotStoreView::_iconWeapon);
}

}  // namespace Corvel::View::UI::WeaponStore
