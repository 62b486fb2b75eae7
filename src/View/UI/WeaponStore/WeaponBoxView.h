#pragma once

// The rarity-style store box: icon, lock badge, level ("LEVEL ??" while locked), upgrade area and a
// border by rarity; locked boxes turn grey, and an unlocked Legendary box scrolls its overlay one
// texture per second. A tap selects the weapon and opens its pop-up. The store filter does not
// reach it.

#include <glm/vec4.hpp>
#include <memory>

#include "InterfacesAdapters/WeaponStore/IWeaponBox.h"
#include "InterfacesAdapters/WeaponStore/WeaponBoxViewModel.h"
#include "View/View.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::WeaponStore {

class WeaponBoxView final : public View, public InterfacesAdapters::WeaponStore::IWeaponBox {
public:
    static const int GreyScale;  // the shader property id of "_GreyscaleBlend"

    glm::vec4 _commonColor{0.7f, 0.7f, 0.7f, 1.0f}, _rareColor{0.3f, 0.5f, 1.0f, 1.0f},
        _epicColor{0.7f, 0.3f, 0.9f, 1.0f};
    platform::engine::ObjectRef<platform::ui::Text> _levelText;
    platform::engine::ObjectRef<platform::ui::Image> _iconWeapon;
    platform::engine::ObjectRef<platform::engine::GameObject> _lock;
    platform::engine::ObjectRef<platform::ui::Slider> _upgradeSlider;
    platform::engine::ObjectRef<platform::ui::Image> _border, _bg;

    void Awake() override;
    void Update() override;
    platform::engine::GameObject& BoxObject() override { return GetGameObject(); }
    void Configure(InterfacesAdapters::WeaponStore::WeaponBoxViewModel& view) override;
    int BoxInstanceID() const override { return GetInstanceID(); }
    void SetDesiredVisibilityIfPossible(bool) override {}

    bool IsScrolling() const { return _updateMaterial; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponBoxView>& f);

private:
    void SetLocked(bool isLocked);
    void SetBorder(Shared::ShardRarity rarity);
    void SetLevelText();

    InterfacesAdapters::WeaponStore::WeaponBoxViewModel* _viewModel = nullptr;
    std::shared_ptr<platform::ui::Material> _borderMaterial, _iconMaterial, _bgMaterial;
    float _offset = 0.0f;
    bool _updateMaterial = false;
};

}  // namespace Corvel::View::UI::WeaponStore
