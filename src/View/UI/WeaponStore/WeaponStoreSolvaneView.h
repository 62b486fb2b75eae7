#pragma once

// The weapon store's grid layout: every store box in one grid (remembered per category column for
// the filter bar), the six inventory slots (a tap equips the selected weapon there), the buy,
// store-product, free-cubes and close buttons, the filter bar and the not-enough-money panel. The
// window's object is active only while it is shown: it is switched on and slides in from below over
// 0.5 s, and slides out again before it is switched off; requests during a slide wait for its end,
// and the last one counts.

#include <map>
#include <vector>

#include "InterfacesAdapters/WeaponStore/WeaponStoreViewModel.h"
#include "Shared/InjectionReferences.h"
#include "View/Transitions/ITransition.h"
#include "View/View.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Corvel::View::UI::WeaponStore {

class WeaponStoreSolvaneView final : public View {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> _weaponSlotContainer;  // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _weaponBoxContainer;   // authored
    platform::engine::ObjectRef<platform::ui::Button> _closeButton, _buyButton, _buyIAPButton, _freeButton;
    platform::engine::ObjectRef<platform::engine::GameObject> _notEnoughMoney;
    platform::engine::ObjectRef<platform::ui::Button> _closePopUpButton, _freePopUpButton;
    platform::engine::ObjectRef<platform::ui::Button> _allButton, _pistolButton, _rifleButton, _sniperButton,
        _specialButton, _meleeButton;
    int slotIndex = 0;

    void Configure(InterfacesAdapters::WeaponStore::WeaponStoreViewModel& viewModel,
                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut);
    void SetFilter(Shared::FilterWeapon filter);
    void FilterWeapons(Shared::FilterWeapon filter);
    void SetNotEnoughMoney(bool visible);
    void SetOnColumn(const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::BoxOnColumn& data);
    void SetOnInventory(platform::engine::GameObject* obj);
    platform::async::Task<> SetVisible(bool visible);

    bool IsOut() const { return _isOut; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponStoreSolvaneView>& f);

private:
    InterfacesAdapters::WeaponStore::WeaponStoreViewModel* _viewModel = nullptr;
    std::map<int, std::vector<platform::engine::ObjectRef<platform::engine::GameObject>>> _weaponColumn;
    Transitions::ITransition* _fadeIn = nullptr;
    Transitions::ITransition* _fadeOut = nullptr;
    bool _lastValue = false;
    bool _isOut = false;
    bool _isFading = false;
    std::vector<platform::async::Task<>> _routines;
};

}  // namespace Corvel::View::UI::WeaponStore

template <>
struct platform::di::Inject<Corvel::View::UI::WeaponStore::WeaponStoreSolvaneView> {
    using Refs = Corvel::Shared::InjectionReferences;
    using ConfigureArgs =
        platform::di::Args<Corvel::InterfacesAdapters::WeaponStore::WeaponStoreViewModel,
                           platform::di::Id<Corvel::View::Transitions::ITransition, Refs::FadeIn>,
                           platform::di::Id<Corvel::View::Transitions::ITransition, Refs::FadeOut>>;
};
