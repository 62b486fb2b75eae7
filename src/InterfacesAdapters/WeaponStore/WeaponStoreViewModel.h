/*
 * Gathers what the store's layouts publish and observe: commands carry one-off events such as
 * clicks, while properties hold a current value. The member initializers create each stream during
 * construction, so a layout can subscribe or publish as soon as it has the object. Streams are
 * held through shared pointers, and equality is decided by the identity of some of those pointers,
 * not by the values inside them.
 */
#pragma once

// The weapon store screen's state and events, shared by the grid, column and carousel layouts.

#include <array>
#include <memory>
#include <utility>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/FilterWeapon.h"

namespace platform::engine {
class GameObject;
}

namespace Corvel::InterfacesAdapters::WeaponStore {

class WeaponStoreViewModel final : public GenericContainers::ViewModel {
    // Made before the members, which use them.
    template <class T>
    static std::shared_ptr<platform::reactive::ReactiveProperty<T>> Make(T value) {
        return std::make_shared<platform::reactive::ReactiveProperty<T>>(std::move(value));
    }
    template <class... T>
    static std::shared_ptr<platform::reactive::ReactiveCommand<T...>> MakeCommand() {
        return std::make_shared<platform::reactive::ReactiveCommand<T...>>();
    }

public:
    template <class T>
    using Property = std::shared_ptr<platform::reactive::ReactiveProperty<T>>;
    template <class... T>
    using Command = std::shared_ptr<platform::reactive::ReactiveCommand<T...>>;
    using BoxOnColumn = std::pair<platform::engine::GameObject*, int>;
    using Flags = std::array<bool, 4>;

    // The payload pairs an object with a column number. Its pointer is raw, so a queued or stored
    // payload does not keep the object alive.
    Command<BoxOnColumn> SetOnColumn = MakeCommand<BoxOnColumn>();
    Command<platform::engine::GameObject*> SetOnInventory = MakeCommand<platform::engine::GameObject*>();
    Command<> OnAdCubeButtonClicked = MakeCommand<>();
    Command<> OnPurchaseWeaponButtonClicked = MakeCommand<>();
    Command<> OnPurchaseWeaponButtonClickedIAP = MakeCommand<>();
    Command<> OnCloseButtonClicked = MakeCommand<>();
    // Flags{} value-initializes the array, so the four entries start false.
    Property<Flags> WeaponButtons = Make(Flags{});
    Command<> UpdateData = MakeCommand<>();
    Command<> ScrollLeft = MakeCommand<>();
    Command<> ScrollRight = MakeCommand<>();
    Command<int> ModifierButtonClicked = MakeCommand<int>();
    Property<Flags> ModifierButtonVisible = Make(Flags{});
    Property<int> CurrentWeaponIndex = Make(2);
    Command<Shared::FilterWeapon> OnFilterClicked = MakeCommand<Shared::FilterWeapon>();
    // Starts unfiltered, so a layout that reads the property before any filter click gets All.
    Property<Shared::FilterWeapon> FilterWeaponType = Make(Shared::FilterWeapon::All);
    Property<bool> ShowPurchaseWeaponButton = Make(true);
    Property<bool> ShowPurchaseWeaponButtonIAP = Make(true);
    Command<int> EquipOnSlot = MakeCommand<int>();
    Command<bool> SetNotEnoughMoney = MakeCommand<bool>();

private:
    // Compares pointers, so two separately constructed view models differ even when their filters
    // hold the same value. The cast is unchecked: other must already be known to be a
    // WeaponStoreViewModel.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const WeaponStoreViewModel&>(other);
        return SetOnColumn == o.SetOnColumn && FilterWeaponType == o.FilterWeaponType &&
               EquipOnSlot == o.EquipOnSlot;
    }
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore
