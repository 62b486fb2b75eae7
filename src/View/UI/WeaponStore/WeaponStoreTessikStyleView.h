#pragma once

// The carousel store's layout: the store boxes stand on five anchors (far left, left, centre,
// right, far right; boxes beyond wait on the far right) and a swipe scrolls them one place in
// 1 / scrollTime local units per second; buy and modifier taps are ignored while it scrolls. Its
// box list and the controller's weapon list are matched by index, so the boxes must arrive in the
// controller's order. Pause and resume of the application refresh the controller.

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

class WeaponStoreTessikStyleView final : public View {
public:
    template <class T>
    using Ref = platform::engine::ObjectRef<T>;

    float scrollTime = 0.5f;                                    // authored; seconds of game time per place
    std::vector<Ref<platform::ui::RectTransform>> _weaponView;  // authored: the five anchors
    Ref<platform::ui::RectTransform> _weaponContainer;          // authored
    Ref<platform::ui::Button> _adCubeButton, _purchaseButton, _closeButton;
    Ref<platform::ui::Button> _modifierOneButton, _modifierTwoButton, _modifierThreeButton;
    bool scrolling = false;

    void Configure(InterfacesAdapters::WeaponStore::WeaponStoreViewModel& viewModel,
                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut);
    platform::async::Task<> SetVisible(bool visible);
    void SetOnColumn(const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::BoxOnColumn& data);
    void SetWeaponButtons(const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::Flags& b);
    void SetModifierButtonVisible(const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::Flags& b);
    void MoveRight();
    void MoveLeft();
    platform::async::Task<> ScrollLeft();
    platform::async::Task<> ScrollRight();
    void Move(platform::engine::Transform& item, const platform::engine::Transform& target);
    void OnApplicationPause(bool paused);

    int CurrentIndex() const { return _currentIndex; }
    const std::vector<Ref<platform::engine::GameObject>>& Boxes() const { return _weapons; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponStoreTessikStyleView>& f);

private:
    void Run(platform::async::Task<> routine);

    InterfacesAdapters::WeaponStore::WeaponStoreViewModel* _viewModel = nullptr;
    bool _isFading = false;
    bool _lastValue = false;
    bool _isOut = false;
    Transitions::ITransition* _fadeIn = nullptr;
    Transitions::ITransition* _fadeOut = nullptr;
    std::vector<Ref<platform::engine::GameObject>> _weapons;
    int _currentIndex = 2;
    std::vector<platform::async::Task<>> _routines;
};

}  // namespace Corvel::View::UI::WeaponStore

template <>
struct platform::di::Inject<Corvel::View::UI::WeaponStore::WeaponStoreTessikStyleView> {
    using Refs = Corvel::Shared::InjectionReferences;
    using ConfigureArgs =
        platform::di::Args<Corvel::InterfacesAdapters::WeaponStore::WeaponStoreViewModel,
                           platform::di::Id<Corvel::View::Transitions::ITransition, Refs::FadeIn>,
                           platform::di::Id<Corvel::View::Transitions::ITransition, Refs::FadeOut>>;
};
