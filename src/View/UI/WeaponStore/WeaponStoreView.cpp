/*
 * Places boxes under their column and equipped weapons under one anchor as the view model
 * announces them, and slides the window in and out. Visible events start SetVisible as a coroutine
 * held in _routines; _isFading makes a request wait for the slide before it, and _lastValue
 * carries the newest one. Update works apart from all this, on the masks of the whole world.
 */
#include "View/UI/WeaponStore/WeaponStoreView.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Mask.h"

namespace Corvel::View::UI::WeaponStore {

void WeaponStoreView::Configure(InterfacesAdapters::WeaponStore::WeaponStoreViewModel& viewModel,
                                Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut) {
    (void)CancellationToken();
    _viewModel = &viewModel;
    _fadeIn = &fadeIn;
    _fadeOut = &fadeOut;
    AddSubscription(viewModel.SetOnColumn->Subscribe([this](const auto& data) { SetOnColumn(data); }));
    AddSubscription(viewModel.SetOnInventory->Subscribe(
        [this](platform::engine::GameObject* obj) { SetOnInventory(obj); }));
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) {
        // Finished routines are dropped here, including the window slides that SetVisible adds
        // itself.
        std::erase_if(_routines, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
        _routines.push_back(SetVisible(visible));
    }));
}

void WeaponStoreView::SetOnColumn(
    const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::BoxOnColumn& data) {
    platform::engine::GameObject* box = data.first;
    // The sign is tested before the casts, which would turn -1 into a huge index. With three
    // columns, 0 to 2 are taken; a box for 3 keeps its old parent.
    if (box == nullptr || data.second < 0 || data.second >= static_cast<int>(_weaponColumn.size()) ||
        !_weaponColumn[static_cast<std::size_t>(data.second)])
        return;  // only the authored columns take boxes
    box->GetTransform().SetParent(&_weaponColumn[static_cast<std::size_t>(data.second)]->GetTransform(),
                                  false);
    box->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    box->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void WeaponStoreView::SetOnInventory(platform::engine::GameObject* obj) {
    if (obj == nullptr || !_equippedWeapon) return;
    obj->GetTransform().SetParent(&_equippedWeapon->GetTransform(), false);
    // An object without a RectTransform is still parented and scaled, it just gets no anchored
    // position.
    if (auto* rect = obj->GetComponent<platform::ui::RectTransform>())
        rect->SetAnchoredPosition(glm::vec2(50.0f, -50.0f));
    obj->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

platform::async::Task<> WeaponStoreView::SetVisible(bool visible) {
    _lastValue = visible;
    const platform::async::CancellationToken token = CancellationToken();
    // The wait ends when the running slide clears _isFading; what follows goes by _lastValue, not
    // by the argument.
    co_await platform::async::WaitWhile([this] { return _isFading; }, token);
    if (_isOut == _lastValue) co_return;
    _isFading = true;
    auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
    if (_lastValue) {
        // The window's own slide runs on beside the character's, which is the one waited for.
        if (rect != nullptr)
            _routines.push_back(_fadeIn->Execute(*rect, glm::vec2(0.0f, -2000.0f), glm::vec2(0.0f), 0.5f));
        // Without a character picture nothing is waited for, and _isOut and _isFading change while
        // the window may still be sliding.
        if (_characterView)
            co_await _fadeIn->Execute(*_characterView, glm::vec2(-2000.0f, 0.0f), glm::vec2(0.0f), 0.5f);
        _isOut = true;
    } else {
        if (rect != nullptr)
            _routines.push_back(_fadeOut->Execute(*rect, glm::vec2(0.0f), glm::vec2(0.0f, -2000.0f), 0.5f));
        if (_characterView)
            co_await _fadeOut->Execute(*_characterView, glm::vec2(0.0f), glm::vec2(-2000.0f, 0.0f), 0.5f);
        _isOut = false;
    }
    _isFading = false;
}

void WeaponStoreView::Update() {
    for (platform::ui::Mask* mask : GetGameObject().GetWorld().FindObjectsOfType<platform::ui::Mask>(true)) {
        // Off then on gives a change whatever the state was: an enabled mask goes off and on, a
        // disabled one on and off. The remembered state is set last, so each mask ends as it
        // began.
        const bool enabled = mask->IsEnabled();
        mask->SetEnabled(false);
        mask->SetEnabled(true);
        mask->SetEnabled(enabled);
    }
}

void WeaponStoreView::DescribeFields(platform::engine::ComponentTypeBuilder<WeaponStoreView>& f) {
    f.Field("_characterView", &WeaponStoreView::_characterView)
        .Field("_equippedWeapon", &WeaponStoreView::_equippedWeapon)
        .Field("_weaponColumn", &WeaponStoreView::_weaponColumn);
}

}  // namespace Corvel::View::UI::WeaponStore
