#pragma once

// One slot of the store's inventory strip: shows the icon of the weapon in the slot (or the empty
// slot's). Taps are handled by the store screen; the store filter does not reach it.

#include "InterfacesAdapters/WeaponStore/IWeaponBox.h"
#include "InterfacesAdapters/WeaponStore/WeaponBoxViewModel.h"
#include "View/View.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"

namespace Corvel::View::UI::WeaponStore {

class WeaponSlotStoreView final : public View, public InterfacesAdapters::WeaponStore::IWeaponBox {
public:
    platform::engine::ObjectRef<platform::ui::Image> _iconWeapon;  // authored

    platform::engine::GameObject& BoxObject() override { return GetGameObject(); }
    void Configure(InterfacesAdapters::WeaponStore::WeaponBoxViewModel& view) override;
    int BoxInstanceID() const override { return GetInstanceID(); }
    void SetDesiredVisibilityIfPossible(bool) override {}

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponSlotStoreView>& f);
};

}  // namespace Corvel::View::UI::WeaponStore
