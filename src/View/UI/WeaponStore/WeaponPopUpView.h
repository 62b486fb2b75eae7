#pragma once

// The weapon detail pop-up: icon, name, level, rarity (border colour, and a scrolling overlay for
// Legendary), cube and shard costs against the balances, five stat rows (current, next level, top
// level) and the equip and upgrade buttons. The panel slides in from above over 0.5 s and out
// again; the view's object is active only while the panel is out or sliding.

#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "InterfacesAdapters/WeaponStore/WeaponPopUpViewModel.h"
#include "Shared/InjectionReferences.h"
#include "View/Transitions/ITransition.h"
#include "View/View.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::WeaponStore {

class WeaponPopUpView final : public View {
public:
    template <class T>
    using Ref = platform::engine::ObjectRef<T>;

    glm::vec4 _commonColor{0.7f, 0.7f, 0.7f, 1.0f}, _rareColor{0.3f, 0.5f, 1.0f, 1.0f},
        _epicColor{0.7f, 0.3f, 0.9f, 1.0f};
    Ref<platform::ui::Button> _equipButton, _upgradeButton;
    Ref<platform::ui::RectTransform> _popUp;
    Ref<platform::ui::Image> _border, _iconWeapon;
    Ref<platform::ui::Text> _levelText, _nameText, _rarityText, _costText, _shardCost;
    Ref<platform::ui::Text> _damageText, _accuracyText, _reloadText, _rangeText, _fireRateText;
    Ref<platform::ui::Slider> _damageSlider, _nextDamageSlider, _maxDamageSlider;
    Ref<platform::ui::Slider> _accuracySlider, _nextAccuracySlider, _maxAccuracySlider;
    Ref<platform::ui::Slider> _reloadSlider, _nextReloadSlider, _maxReloadSlider;
    Ref<platform::ui::Slider> _rangeSlider, _nextRangeSlider, _maxRangeSlider;
    Ref<platform::ui::Slider> _fireRateSlider, _nextFireRateSlider, _maxFireRateSlider;

    void Configure(InterfacesAdapters::WeaponStore::WeaponPopUpViewModel& viewModel,
                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut);
    void Update() override;
    platform::async::Task<> SetVisible(bool visible);

    bool IsOut() const { return _isOut; }
    bool IsScrolling() const { return _updateMaterial; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponPopUpView>& f);

private:
    void SetRarity(Shared::ShardRarity rarity);

    InterfacesAdapters::WeaponStore::WeaponPopUpViewModel* _viewModel = nullptr;
    std::shared_ptr<platform::ui::Material> _borderMaterial, _iconMaterial;
    float _offset = 0.0f;
    bool _updateMaterial = false;
    bool _isFading = false;
    bool _lastValue = false;
    bool _isOut = false;
    Transitions::ITransition* _fadeIn = nullptr;
    Transitions::ITransition* _fadeOut = nullptr;
    std::vector<platform::async::Task<>> _routines;
};

}  // namespace Corvel::View::UI::WeaponStore

template <>
struct platform::di::Inject<Corvel::View::UI::WeaponStore::WeaponPopUpView> {
    using Refs = Corvel::Shared::InjectionReferences;
    using ConfigureArgs =
        platform::di::Args<Corvel::InterfacesAdapters::WeaponStore::WeaponPopUpViewModel,
                           platform::di::Id<Corvel::View::Transitions::ITransition, Refs::FadeIn>,
                           platform::di::Id<Corvel::View::Transitions::ITransition, Refs::FadeOut>>;
};
