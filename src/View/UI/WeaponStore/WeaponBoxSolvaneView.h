#pragma once

// The store grid's box: icon, lock badge, price (shown while not owned), equipped tag and the box
// colour (blue, green when equipped, the offer colour for store products, the selected colour).
// A tap selects the weapon. Obeys the store filter only while it is an ordinary box (display 0).

#include <glm/vec4.hpp>

#include "InterfacesAdapters/WeaponStore/IWeaponBox.h"
#include "InterfacesAdapters/WeaponStore/WeaponBoxViewModel.h"
#include "View/View.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::WeaponStore {

class WeaponBoxSolvaneView final : public View, public InterfacesAdapters::WeaponStore::IWeaponBox {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> _lock;         // authored
    platform::engine::ObjectRef<platform::ui::Image> _iconWeapon;            // authored
    platform::engine::ObjectRef<platform::ui::Text> _price;                  // authored
    platform::engine::ObjectRef<platform::ui::Image> _priceIcon;             // authored
    platform::engine::ObjectRef<platform::ui::Button> _interactiveSurface;   // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _equippedTag;  // authored
    glm::vec4 _blueColor{0.2f, 0.4f, 0.9f, 1.0f};                            // authored
    glm::vec4 _greenColor{0.2f, 0.8f, 0.3f, 1.0f};                           // authored
    glm::vec4 _selectedColor{1.0f, 0.8f, 0.2f, 1.0f};                        // authored
    glm::vec4 _iapColor{0.7f, 0.3f, 0.9f, 1.0f};                             // authored

    platform::engine::GameObject& BoxObject() override { return GetGameObject(); }
    void Configure(InterfacesAdapters::WeaponStore::WeaponBoxViewModel& view) override;
    int BoxInstanceID() const override { return GetInstanceID(); }
    void SetDesiredVisibilityIfPossible(bool visible) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponBoxSolvaneView>& f);

private:
    void Tint(const glm::vec4& colour);

    InterfacesAdapters::WeaponStore::WeaponBoxViewModel* _viewModel = nullptr;
    glm::vec4 _defaultColor{1.0f};
    bool _isSelected = false;
    bool _isIAP = false;
};

}  // namespace Corvel::View::UI::WeaponStore
