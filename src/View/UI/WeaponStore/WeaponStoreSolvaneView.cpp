/*
 * Runs the store screen: it places weapon boxes and inventory slots handed over by the view model,
 * filters the boxes by category and turns clicks into commands. Configure creates the columns
 * first and then subscribes, since SetOnColumn accepts only columns that exist. FilterWeapons
 * later walks those columns, while slots are numbered in order of arrival through slotIndex.
 * Showing and hiding run as SetVisible coroutines held in _routines, which take turns through
 * _isFading and settle on the latest request.
 */
#include "View/UI/WeaponStore/WeaponStoreSolvaneView.h"

#include "InterfacesAdapters/WeaponStore/IWeaponBox.h"
#include "View/UI/ButtonClick.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::View::UI::WeaponStore {

using Shared::FilterWeapon;

void WeaponStoreSolvaneView::Configure(InterfacesAdapters::WeaponStore::WeaponStoreViewModel& viewModel,
                                       Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut) {
    (void)CancellationToken();
    // Borrowed pointers that the click handlers and slides use long after this call, so their
    // targets must outlive both.
    _viewModel = &viewModel;
    _fadeIn = &fadeIn;
    _fadeOut = &fadeOut;
    // Indexing the map creates an empty entry for each of the keys 0 to 4. Without this loop,
    // SetOnColumn would find no column and ignore every box.
    for (int column = 0; column < 5; ++column)
        _weaponColumn[column];
    AddSubscription(viewModel.SetOnColumn->Subscribe([this](const auto& data) { SetOnColumn(data); }));
    AddSubscription(viewModel.SetOnInventory->Subscribe(
        [this](platform::engine::GameObject* obj) { SetOnInventory(obj); }));
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) {
        // Clears out finished slides before storing the new one; the vector keeps the unfinished
        // coroutines alive.
        std::erase_if(_routines, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
        _routines.push_back(SetVisible(visible));
    }));
    AddSubscription(
        viewModel.SetNotEnoughMoney->Subscribe([this](const bool& visible) { SetNotEnoughMoney(visible); }));
    AddSubscription(
        viewModel.FilterWeaponType->Subscribe([this](const FilterWeapon& filter) { SetFilter(filter); }));
    // The whole button object is switched on or off, not just its interactable state, and
    // separately from the IAP button below.
    AddSubscription(viewModel.ShowPurchaseWeaponButton->Subscribe([this](bool show) {
        if (_buyButton) _buyButton->GetGameObject().SetActive(show);
    }));
    AddSubscription(viewModel.ShowPurchaseWeaponButtonIAP->Subscribe([this](bool show) {
        if (_buyIAPButton) _buyIAPButton->GetGameObject().SetActive(show);
    }));
    AddSubscription(OnClick(_buyButton, [this] {
        GetGameObject().GetWorld().Log().Log("Buy Button Clicked");
        _viewModel->OnPurchaseWeaponButtonClicked->Execute();
    }));
    AddSubscription(OnClick(_buyIAPButton, [this] {
        GetGameObject().GetWorld().Log().Log("IAP Button Clicked");
        _viewModel->OnPurchaseWeaponButtonClickedIAP->Execute();
    }));
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->OnCloseButtonClicked->Execute(); }));
    // This button and the one in the pop-up run the same command, so a change to its effect
    // reaches both.
    AddSubscription(OnClick(_freeButton, [this] { _viewModel->OnAdCubeButtonClicked->Execute(); }));
    AddSubscription(OnClick(_freePopUpButton, [this] { _viewModel->OnAdCubeButtonClicked->Execute(); }));
    // The handler outlives this call, so it copies the filter value instead of referring to the
    // parameter.
    const auto filter = [this](const platform::engine::ObjectRef<platform::ui::Button>& button,
                               FilterWeapon value) {
        AddSubscription(OnClick(button, [this, value] { _viewModel->OnFilterClicked->Execute(value); }));
    };
    filter(_allButton, FilterWeapon::All);
    filter(_pistolButton, FilterWeapon::Pistol);
    filter(_rifleButton, FilterWeapon::Rifle);
    filter(_sniperButton, FilterWeapon::Sniper);
    filter(_specialButton, FilterWeapon::Special);
    filter(_meleeButton, FilterWeapon::Melee);
    // Closing goes through the view model's command rather than hiding the object directly, so the
    // subscription above does the hiding and other subscribers hear of it too.
    AddSubscription(OnClick(_closePopUpButton, [this] { _viewModel->SetNotEnoughMoney->Execute(false); }));
}

void WeaponStoreSolvaneView::SetOnColumn(
    const InterfacesAdapters::WeaponStore::WeaponStoreViewModel::BoxOnColumn& data) {
    platform::engine::GameObject* box = data.first;
    if (box == nullptr) return;
    const auto column = _weaponColumn.find(data.second);
    if (column == _weaponColumn.end()) return;  // only the five categories have a column
    // The column entry serves filtering only; boxes of all columns go under the same container.
    column->second.emplace_back(*box);
    if (_weaponBoxContainer) box->GetTransform().SetParent(&_weaponBoxContainer->GetTransform(), false);
    // Position and scale are relative to the parent, so they are reset after the move to the
    // container.
    box->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    box->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

// Puts an object into the slot strip and wires its button, if it has one, to equip that slot. A
// null object uses up no slot number.
void WeaponStoreSolvaneView::SetOnInventory(platform::engine::GameObject* obj) {
    if (obj == nullptr) return;
    if (_weaponSlotContainer) obj->GetTransform().SetParent(&_weaponSlotContainer->GetTransform(), false);
    // Copied so that the handler keeps this slot's number. If slotIndex is 2 here, the button goes
    // on equipping slot 2 although the member then moves to 3; reading the member at click time
    // would give the wrong slot.
    const int number = slotIndex;
    if (auto* button = obj->GetComponent<platform::ui::Button>()) {
        const platform::engine::ObjectRef<platform::ui::Button> ref(*button);
        AddSubscription(OnClick(ref, [this, number] { _viewModel->EquipOnSlot->Execute(number); }));
    }
    obj->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    obj->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // Counted even for an object without a button, so numbers keep matching the order of arrival.
    ++slotIndex;
}

void WeaponStoreSolvaneView::SetFilter(FilterWeapon filter) {
    FilterWeapons(filter);
}

void WeaponStoreSolvaneView::FilterWeapons(FilterWeapon filter) {
    // Columns are numbered one below the filter values, so a filter with value 3 shows column 2.
    // Reordering the enum would therefore change which column each filter shows.
    const int wanted = static_cast<int>(filter) - 1;
    for (auto& [column, boxes] : _weaponColumn) {
        const bool show = filter == FilterWeapon::All || column == wanted;
        // References that no longer resolve and objects without an IWeaponBox are passed over. The
        // call is a request, and the box type decides whether to follow it.
        for (auto& box : boxes)
            if (box)
                if (auto* weaponBox = box->GetComponent<InterfacesAdapters::WeaponStore::IWeaponBox>())
                    weaponBox->SetDesiredVisibilityIfPossible(show);
    }
}

void WeaponStoreSolvaneView::SetNotEnoughMoney(bool visible) {
    if (_notEnoughMoney) _notEnoughMoney->SetActive(visible);
}

// Stores the request, waits out any running slide and then follows the newest request. A close
// that arrives during the opening slide waits until _isOut is true, then slides the screen out.
platform::async::Task<> WeaponStoreSolvaneView::SetVisible(bool visible) {
    _lastValue = visible;
    const platform::async::CancellationToken token = CancellationToken();
    co_await platform::async::WaitWhile([this] { return _isFading; }, token);
    if (_isOut == _lastValue) co_return;
    // Hidden before a slide in either direction, so an old notice does not travel with the screen
    // or greet the next opening.
    SetNotEnoughMoney(false);
    _isFading = true;
    // Without a RectTransform the screen switches at once, with no slide.
    auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
    if (_lastValue) {
        GetGameObject().SetActive(true);
        if (rect != nullptr)
            co_await _fadeIn->Execute(*rect, glm::vec2(0.0f, -2000.0f), glm::vec2(0.0f), 0.5f);
        // The refresh runs after the slide but before _isFading is cleared, so a hide request made
        // during it waits until the opening has finished.
        _viewModel->UpdateData->Execute();
        _isOut = true;
    } else {
        if (rect != nullptr)
            co_await _fadeOut->Execute(*rect, glm::vec2(0.0f), glm::vec2(0.0f, -2000.0f), 0.5f);
        _isOut = false;
        // Deactivated after the slide out, which would otherwise not be visible.
        GetGameObject().SetActive(false);
    }
    _isFading = false;
}

// Registers the containers, buttons and notice object by name; columns, slot counter and slide
// state are filled at run time and have no entry.
void WeaponStoreSolvaneView::DescribeFields(
    platform::engine::ComponentTypeBuilder<WeaponStoreSolvaneView>& f) {
    f.Field("_weaponSlotContainer", &WeaponStoreSolvaneView::_weaponSlotContainer)
        .Field("_weaponBoxContainer", &WeaponStoreSolvaneView::_weaponBoxContainer)
        .Field("_closeButton", &WeaponStoreSolvaneView::_closeButton)
        .Field("_buyButton", &WeaponStoreSolvaneView::_buyButton)
        .Field("_buyIAPButton", &WeaponStoreSolvaneView::_buyIAPButton)
        .Field("_freeButton", &WeaponStoreSolvaneView::_freeButton)
        .Field("_notEnoughMoney", &WeaponStoreSolvaneView::_notEnoughMoney)
        .Field("_closePopUpButton", &WeaponStoreSolvaneView::_closePopUpButton)
        .Field("_freePopUpButton", &WeaponStoreSolvaneView::_freePopUpButton)
        .Field("_allButton", &WeaponStoreSolvaneView::_allButton)
        .Field("_pistolButton", &WeaponStoreSolvaneView::_pistolButton)
        .Field("_rifleButton", &WeaponStoreSolvaneView::_rifleButton)
        .Field("_sniperButton", &WeaponStoreSolvaneView::_sniperButton)
        .Field("_specialButton", &WeaponStoreSolvaneView::_specialButton)
        .Field("_meleeButton", &WeaponStoreSolvaneView::_meleeButton);
}

}  // namespace Corvel::View::UI::WeaponStore
