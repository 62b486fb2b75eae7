#pragma once

// The inventory data access with nothing in it; the three steps the start-up and the scene loader
// call (InitAmmo, InitWeapons, ResetAmmo) run the hooks a test sets.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Domain/DataAccess/IInventoryDataAccess.h"

namespace corvel::testing {

class InventoryDouble : public Corvel::Domain::DataAccess::IInventoryDataAccess {
public:
    std::function<void()> onInitAmmo;
    std::function<void()> onInitWeapons;
    std::function<void()> onResetAmmo;

    void InitAmmo() override { Run(onInitAmmo); }
    void InitWeapons() override { Run(onInitWeapons); }
    void ResetAmmo() override { Run(onResetAmmo); }
    int GetAmmo(Corvel::Shared::AmmoType) const override { return 0; }
    int AddAmmo(Corvel::Shared::AmmoType, int) override { return 0; }
    int SubtractAmmo(Corvel::Shared::AmmoType, int) override { return 0; }
    std::vector<std::string> GetEquippedUserWeapons() const override { return {}; }
    void SetUserWeaponNewInventorySlot(const std::string&) override {}
    void SetUserWeaponsInventorySlot(const std::pair<int, std::string>&) override {}
    bool ContainsUserWeapon(std::string_view) const override { return false; }
    int GetSlotFromWeaponId(std::string_view) const override { return 0; }
    void SaveAmmo() override {}

private:
    static void Run(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace corvel::testing
