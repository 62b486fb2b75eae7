#pragma once

// The weapon store's boxes: creates store and inventory boxes through the box instantiator, keeps
// one shared record per box, places each new box through the store's presenter, and pushes weapon
// changes into a box's presenter (found in the presenter registry by the box's instance id).
// Main thread only; the record lists are only read elsewhere.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "App/Services/Instantiator/IWeaponBoxInstantiator.h"
#include "App/Services/Instantiator/WeaponBoxFactory.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/DataAccess/IWeaponStoreDataAccess.h"
#include "Domain/DataAccess/IWeaponStorePresenter.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class WeaponStoreService final : public Domain::DataAccess::IWeaponStoreDataAccess {
public:
    WeaponStoreService(Services::Instantiator::IWeaponBoxInstantiator& boxInstantiator,
                       Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
                       Domain::DataAccess::IWeaponStorePresenter& weaponStorePresenter,
                       Domain::DataAccess::IIconDataAccess& iconDataAccess,
                       Services::Instantiator::WeaponBoxPresenters& weaponBoxPresenters);

    platform::async::Task<Box> AddWeapon(Entities::WeaponItem weapon) override;
    platform::async::Task<Box> AddInventoryWeapon(std::shared_ptr<Entities::UserWeapon> weapon,
                                                  int slot) override;
    const std::vector<Box>& GetAllWeaponBoxes() const override { return _storeWeaponBoxes; }
    std::vector<Box> GetAllInventoryWeaponBoxes() const override {
        return {_storeWeaponBoxesInventory.begin(), _storeWeaponBoxesInventory.end()};
    }
    void UpdateWeaponBox(const Box& storeWeaponBox, const Entities::UserWeapon& weapon) override;
    void SetEquippedState(const Box& storeWeaponBox, bool equipped) override;
    void UpdateWeaponBoxData(const Box& storeWeaponBox, const Entities::UserWeapon& weapon) override;

    // The first inventory slot whose record carries the id; -1 when none does.
    int GetWeaponStoreInventorSlotIndexByWeaponID(const std::string& weaponId) const;

private:
    Shared::WeaponMasterData MasterData(const Entities::UserWeapon& weapon) const;

    Services::Instantiator::IWeaponBoxInstantiator& _boxInstantiator;
    Domain::DataAccess::IWeaponDataAccess& _weaponDataAccess;
    Domain::DataAccess::IWeaponStorePresenter& _weaponStorePresenter;
    Domain::DataAccess::IIconDataAccess& _iconDataAccess;
    std::vector<Box> _storeWeaponBoxes;
    std::array<Box, 6> _storeWeaponBoxesInventory;
    Services::Instantiator::WeaponBoxPresenters& _weaponBoxPresenters;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::WeaponStoreService> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args =
        platform::di::Args<Corvel::App::Services::Instantiator::IWeaponBoxInstantiator,
                           platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess, Refs::Weapon>,
                           Corvel::Domain::DataAccess::IWeaponStorePresenter,
                           platform::di::Id<Corvel::Domain::DataAccess::IIconDataAccess, Refs::Icon>,
                           Corvel::App::Services::Instantiator::WeaponBoxPresenters>;
};
