/*
 * Declares a box that is both a View and an IWeaponBox, so code holding the interface can
 * configure it, show or hide it and reach its game object without knowing the concrete type. It
 * adds no state beyond two authored references.
 */
#pragma once

// The carousel store's box: icon and lock badge; always obeys the show-or-hide request.

#include "InterfacesAdapters/WeaponStore/IWeaponBox.h"
#include "InterfacesAdapters/WeaponStore/WeaponBoxViewModel.h"
#include "View/View.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"

namespace Corvel::View::UI::WeaponStore {

class WeaponBoxTessikStyleView final : public View, public InterfacesAdapters::WeaponStore::IWeaponBox {
public:
    // Both references may be left unassigned; the handlers check them before use.
    platform::engine::ObjectRef<platform::ui::Image> _iconWeapon;     // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _lock;  // authored

    platform::engine::GameObject& BoxObject() override { return GetGameObject(); }
    void Configure(InterfacesAdapters::WeaponStore::WeaponBoxViewModel& view) override;
    // Identifies this view instance, not the weapon it shows.
    int BoxInstanceID() const override { return GetInstanceID(); }
    void SetDesiredVisibilityIfPossible(bool visible) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponBoxTessikStyleView>& f);
};

}  // namespace Corvel::View::UI::WeaponStore
