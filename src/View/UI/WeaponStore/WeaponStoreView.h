#pragma once

// The display-only column layout of the weapon store: one parent per category column, an anchor
// for the equipped weapons, and a character picture that slides in with the window. No buttons.
// Every frame it redraws masked content by switching every mask off and on again.

#include <vector>

#include "InterfacesAdapters/WeaponStore/WeaponStoreViewModel.h"
#include "Shared/InjectionReferences.h"
#include "View/Transitions/ITransition.h"
#include "View/View.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Corvel::View::UI::WeaponStore {

class WeaponStoreView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::RectTransform> _characterView;   // authored
    platform::engine::ObjectRef<platform::ui::RectTransform> _equippedWeapon;  // authored
    std::vector<platform::engine::ObjectRef<platform::ui::RectTransform>>
        _weaponColumn;  // authored, by AmmoType

    void Configure(InterfacesAdapters::WeaponStore::WeaponStoreViewModel& viewModel,
                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut);
    void SetOnColumn(const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::BoxOnColumn& data);
    void SetOnInventory(platform::engine::GameObject* obj);
    platform::async::Task<> SetVisible(bool visible);
    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponStoreView>& f);

private:
    InterfacesAdapters::WeaponStore::WeaponStoreViewModel* _viewModel = nullptr;
    bool _isFading = false;
    bool _lastValue = false;
    bool _isOut = false;
    Transitions::ITransition* _fadeIn = nullptr;
    Transitions::ITransition* _fadeOut = nullptr;
    std::vector<platform::async::Task<>> _routines;
};

}  // namespace Corvel::View::UI::WeaponStore

template <>
struct platform::di::Inject<Corvel::View::UI::WeaponStore::WeaponStoreView> {
    using Refs = Corvel::Shared::InjectionReferences;
    using ConfigureArgs =
        platform::di::Args<Corvel::InterfacesAdapters::WeaponStore::WeaponStoreViewModel,
                           platform::di::Id<Corvel::View::Transitions::ITransition, Refs::FadeIn>,
                           platform::di::Id<Corvel::View::Transitions::ITransition, Refs::FadeOut>>;
};
