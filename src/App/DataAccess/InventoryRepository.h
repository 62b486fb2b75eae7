#pragma once

// IInventoryDataAccess: the equipped-weapon slots and the working ammunition, over the local
// settings (slots stored at every change; ammunition stored only by SaveAmmo). Only Gun, Rifle,
// Sniper and Special have a count; AddAmmo and SubtractAmmo of another type (Melee, whose weapons
// use none) are ignored and logged. Counts saturate at the ends of the int range (logged as an
// error) instead of wrapping. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class InventoryRepository final : public Domain::DataAccess::IInventoryDataAccess {
public:
    static constexpr int SlotCount = 6;

    InventoryRepository(Domain::DataAccess::ILocalDataAccess& localDataAccess,
                        Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                        Domain::Services::Debug::IDebugService& debugService,
                        Domain::DataAccess::ITitleDataAccess& titleDataAccess)
        : _localDataAccess(localDataAccess),
          _eventDispatcherService(eventDispatcherService),
          _debugService(debugService),
          _titleDataAccess(titleDataAccess) {}

    void InitAmmo() override;
    void InitWeapons() override;
    int GetAmmo(Shared::AmmoType ammoType) const override;
    int AddAmmo(Shared::AmmoType ammoType, int amount) override;
    int SubtractAmmo(Shared::AmmoType ammoType, int amount) override;
    std::vector<std::string> GetEquippedUserWeapons() const override { return _currentEquipment; }
    void SetUserWeaponNewInventorySlot(const std::string& id) override;
    void SetUserWeaponsInventorySlot(const std::pair<int, std::string>& slot) override;
    bool ContainsUserWeapon(std::string_view id) const override;
    int GetSlotFromWeaponId(std::string_view id) const override;
    void SaveAmmo() override;
    void ResetAmmo() override;

private:
    void LogSlots();
    static std::int64_t Magnitude(int amount);
    // The count clamped to the int range; a count that had to be clamped is logged as an error.
    int Saturate(std::int64_t count, const char* operation, Shared::AmmoType ammoType);

    std::vector<std::string> _currentEquipment;
    Domain::DataAccess::ILocalDataAccess& _localDataAccess;
    [[maybe_unused]] Domain::Services::EventDispatcher::IEventDispatcherService&
        _eventDispatcherService;  // held, not used
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::DataAccess::ITitleDataAccess& _titleDataAccess;
    std::map<Shared::AmmoType, int> _temporaryAmmo;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::InventoryRepository> {
    using Args = platform::di::Args<Corvel::Domain::DataAccess::ILocalDataAccess,
                                    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::DataAccess::ITitleDataAccess>;
};
