#pragma once

// Every setting and piece of state that lives only on the device (the preferences store): sound,
// music, sensitivities, field of view, visual effects, performance mode, ammunition, equipped slots,
// the weapon cache's data version, lives and the daily-reward track.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Shared/AmmoType.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

// Writes replace a whole record; what follows depends on the operation (said at each: a change only,
// written by the next save or Flush; saved at once; or a flush started). Getters expect their record
// to be stored (the start-up writes the defaults first). Main thread only.
class ILocalDataAccess {
public:
    virtual ~ILocalDataAccess() = default;

    // Saves at once (as do SetDefaultConfig, RestoreDataWeapon, SetVisualEffectSetting and
    // SetPerformanceMode).
    virtual void Reset() = 0;
    // No stored field of view.
    virtual bool CheckIfNewDevice() = 0;
    // No stored equipped slots.
    virtual bool CheckIfNewDeviceEquipped() = 0;
    virtual void SetDefaultConfig() = 0;
    // The stored count; 10 for a type without one (Melee).
    virtual int GetAmmo(Shared::AmmoType ammoType) = 0;
    // The map holds Gun, Rifle, Sniper and Special.
    // Changes the record only (as do SetFov, SetSoundSetting, SetMusicSetting, SetAimSensitivity and
    // SetMovementSensitivity): written by the next save or Flush.
    virtual void SetAmmo(const std::map<Shared::AmmoType, int>& ammo) = 0;
    virtual void SetFov(float value) = 0;
    virtual void GetSoundSetting(bool& on) = 0;
    virtual void GetFov(float& value) = 0;
    // There is no vibration setting: answers false.
    virtual void GetVibrationSetting(bool& on) = 0;
    virtual void GetMusicSetting(bool& on) = 0;
    // Starts a flush (as do SetDataBaseVersion, SetRemainingLives, SetRemainingLivesToDefault and
    // SetDailyRewardDay).
    virtual void SaveWeapon(const std::vector<std::string>& slots) = 0;
    virtual void SetSoundSetting(bool on) = 0;
    // There is no vibration setting: does nothing.
    virtual void SetVibrationSetting(bool on) = 0;
    virtual void SetMusicSetting(bool on) = 0;
    virtual int GetWeaponCount() = 0;
    virtual std::string GetWeapon(int index) = 0;
    virtual void SetAimSensitivity(float value) = 0;
    virtual void SetMovementSensitivity(float value) = 0;
    virtual void GetAimSensitivity(float& value) = 0;
    virtual void GetMovementSensitivity(float& value) = 0;
    virtual void RestoreDataWeapon(const std::vector<std::string>& ids) = 0;
    virtual int GetDataBaseVersion() = 0;
    virtual bool GetVisualEffectSetting() = 0;
    virtual bool GetPerformanceMode() = 0;
    virtual void SetVisualEffectSetting(bool on) = 0;
    virtual void SetPerformanceMode(bool on) = 0;
    virtual void SetDataBaseVersion(int version) = 0;
    virtual void SetRemainingLives(int lives) = 0;
    virtual void GetRemainingLives(int& lives) = 0;
    // Local-clock ticks (100 ns since 0001-01-01) of the last refill.
    virtual std::int64_t GetLivesLastTime() = 0;
    virtual void SetRemainingLivesToDefault() = 0;
    virtual int GetDailyRewardDay(const std::string& id) = 0;
    virtual void SetDailyRewardDay(const std::string& id, int day) = 0;
    // Writes every changed record.
    virtual platform::async::Task<> Flush() = 0;
};

}  // namespace Corvel::Domain::DataAccess
