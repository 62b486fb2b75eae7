/*
 * Holds what a box shows and the commands its view raises, each behind a shared pointer to a
 * reactive object created with the view model. WeaponBoxPresenter writes the properties and
 * WeaponBoxController listens to the two click commands. WeaponID ties them together: it is what a
 * tap announces and what the selection is compared with.
 */
#pragma once

// One weapon box's state (a store-grid box or an inventory slot). Visible is true from the start.

#include <memory>
#include <string>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/AmmoType.h"
#include "Shared/IconImage.h"
#include "Shared/ShardRarity.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

class WeaponBoxViewModel final : public GenericContainers::ViewModel {
    // Made before the members, which use them.
    template <class T>
    static std::shared_ptr<platform::reactive::ReactiveProperty<T>> Make(T value) {
        return std::make_shared<platform::reactive::ReactiveProperty<T>>(std::move(value));
    }

public:
    template <class T>
    using Property = std::shared_ptr<platform::reactive::ReactiveProperty<T>>;
    template <class... T>
    using Command = std::shared_ptr<platform::reactive::ReactiveCommand<T...>>;

    // Visible is inherited, so it is set here and not by a member initializer.
    WeaponBoxViewModel() { Visible->SetValue(true); }

    Property<Shared::ShardRarity> Rarity = Make(Shared::ShardRarity::Common);
    // Holds a null icon until a weapon is written.
    Property<std::shared_ptr<const Shared::IconImage>> Icon =
        Make(std::shared_ptr<const Shared::IconImage>());
    Property<std::string> WeaponID = Make(std::string());
    // WeaponBoxPresenter::UpdateWeapon leaves this and Price as they are.
    Property<Shared::AmmoType> AmmoType = Make(Shared::AmmoType::Gun);
    Property<int> Price = Make(0);
    Property<int> Level = Make(1);
    Property<bool> IsLocked = Make(false);
    // A command and not a property: it carries a requested position and holds no current one. Sort
    // sends 0.
    Command<int> SiblingIndex = std::make_shared<platform::reactive::ReactiveCommand<int>>();
    Command<> ClickAndOpenPopUp = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<> ClickAndSelect = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Property<int> DisplayState = Make(0);   // 0 ordinary, -1 offer colour (the filter leaves it)
    Property<bool> ShowPrice = Make(true);  // the weapon is not owned
    Property<bool> Equipped = Make(false);
    Property<bool> Selected = Make(false);
    Property<bool> IsIAPOffer = Make(false);

private:
    // Compares the pointers, not the values behind them, so two boxes showing the same weapon are
    // still unequal. The cast is unchecked: other must be a WeaponBoxViewModel.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const WeaponBoxViewModel&>(other);
        return Rarity == o.Rarity && Icon == o.Icon && WeaponID == o.WeaponID && AmmoType == o.AmmoType &&
               Price == o.Price && Level == o.Level && IsLocked == o.IsLocked &&
               SiblingIndex == o.SiblingIndex && ClickAndOpenPopUp == o.ClickAndOpenPopUp &&
               ClickAndSelect == o.ClickAndSelect && DisplayState == o.DisplayState &&
               ShowPrice == o.ShowPrice && Equipped == o.Equipped && Selected == o.Selected &&
               IsIAPOffer == o.IsIAPOffer;
    }
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore
