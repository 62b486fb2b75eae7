/*
 * Carries the pop-up's values from WeaponPopUpPresenter to the views and the button presses from
 * the views to WeaponPopUpController. Each member is a shared pointer to its own reactive object,
 * made with the view model. Until the first weapon arrives, the members hold the neutral defaults
 * given here.
 */
#pragma once

// The weapon detail pop-up's state, also shown by the store grid's stats panel: the last weapon
// the store published. Stat bars are fractions of the GameStats limits (not clamped).

#include <memory>
#include <string>
#include <utility>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/IconImage.h"
#include "Shared/ShardRarity.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

class WeaponPopUpViewModel final : public GenericContainers::ViewModel {
    // Made before the members, which use them.
    template <class T>
    static std::shared_ptr<platform::reactive::ReactiveProperty<T>> Make(T value) {
        return std::make_shared<platform::reactive::ReactiveProperty<T>>(std::move(value));
    }

public:
    template <class T>
    using Property = std::shared_ptr<platform::reactive::ReactiveProperty<T>>;
    using Command = std::shared_ptr<platform::reactive::ReactiveCommand<>>;
    using CostPair = std::pair<float, float>;       // (cost, balance)
    using PricePair = std::pair<int, std::string>;  // (cube price, product key)

    // The commands carry no weapon; the controller acts on the one it last received.
    Command OnEquipWeapon = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command OnUpgradeWeapon = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Property<bool> Equipped = Make(false);
    // Null until an icon has been written.
    Property<std::shared_ptr<const Shared::IconImage>> Icon =
        Make(std::shared_ptr<const Shared::IconImage>());
    Property<std::string> Name = Make(std::string());
    Property<int> Level = Make(0);
    // True when the cube and shard balances both cover the next upgrade's costs.
    Property<bool> AllowUpgrade = Make(false);
    Property<bool> IsLocked = Make(false);
    // A pair of {100, 40} means a cost of 100 against 40 cubes held.
    Property<CostPair> Cost = Make(CostPair{0.0f, 0.0f});
    Property<CostPair> ShardCost = Make(CostPair{0.0f, 0.0f});
    // Each stat comes as the current value, the value at the next level and the maximum, all on
    // one scale.
    Property<float> Damage = Make(0.0f), NextDamage = Make(0.0f), MaxDamage = Make(0.0f);
    Property<float> FireRate = Make(0.0f), NextFireRate = Make(0.0f), MaxFireRate = Make(0.0f);
    Property<float> Reload = Make(0.0f), NextReload = Make(0.0f), MaxReload = Make(0.0f);
    Property<float> Accuracy = Make(0.0f), NextAccuracy = Make(0.0f), MaxAccuracy = Make(0.0f);
    Property<float> Range = Make(0.0f), NextRange = Make(0.0f), MaxRange = Make(0.0f);
    Property<Shared::ShardRarity> Rarity = Make(Shared::ShardRarity::Common);
    Property<PricePair> Price = Make(PricePair{0, std::string()});
    Property<int> PriceUpgrade1 = Make(0), PriceUpgrade2 = Make(0), PriceUpgrade3 = Make(0);

private:
    // Compares pointers, not values. Each instance makes its own objects, so these five are enough
    // to tell two instances apart, even when both show the same weapon. The cast is unchecked and
    // needs other to be a WeaponPopUpViewModel.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const WeaponPopUpViewModel&>(other);
        return OnEquipWeapon == o.OnEquipWeapon && Name == o.Name && Cost == o.Cost && Damage == o.Damage &&
               Price == o.Price;
    }
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore
