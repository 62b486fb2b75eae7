/*
 * Keeps each group of local settings in a record type of its own in one configuration gateway.
 * Getters read the record, and setters replace it whole, so a setter for one field of a shared
 * record reads the others back first. Some setters also start a save in the background; the rest,
 * such as those for sound, music, sensitivity, field of view and ammunition, only set the record
 * and rely on a later save through the same gateway. CheckIfNewDevice tells whether
 * SetDefaultConfig still has to supply first values.
 */
#include "App/DataAccess/LocalRepository.h"

#include <algorithm>
#include <string>
#include <utility>

#include "App/Services/Server/Gateway/Records/AdvanceSettings.h"
#include "App/Services/Server/Gateway/Records/AimConfiguration.h"
#include "App/Services/Server/Gateway/Records/EquippedWeapon.h"
#include "App/Services/Server/Gateway/Records/FoVConfiguration.h"
#include "App/Services/Server/Gateway/Records/GunAmmo.h"
#include "App/Services/Server/Gateway/Records/LogRewards.h"
#include "App/Services/Server/Gateway/Records/MovementConfiguration.h"
#include "App/Services/Server/Gateway/Records/MusicConfiguration.h"
#include "App/Services/Server/Gateway/Records/RemainingLives.h"
#include "App/Services/Server/Gateway/Records/SoundConfiguration.h"
#include "App/Services/Server/Gateway/Records/VersionDatabase.h"
#include "Shared/GameDefault.h"

namespace Corvel::App::DataAccess {

namespace gw = Services::Server::Gateway;
using Shared::AmmoType;
using Shared::GameDefault;

// Returns without waiting, so the caller does not learn how the save ended.
void LocalRepository::SaveNow() {
    _localConfigGateway.Save().Forget();
}

void LocalRepository::StartFlush() {
    Flush().Forget();
}

// Asks for the same gateway save as SaveNow, but stays suspended until it ends; StartFlush lets
// the caller go on meanwhile.
platform::async::Task<> LocalRepository::Flush() {
    platform::async::Task<> save = _localConfigGateway.Save();
    co_await std::move(save);
}

// Restores the six option records only. Ammunition, lives, reward days, equipped weapons and the
// data version stay as they are, unlike in SetDefaultConfig.
void LocalRepository::Reset() {
    _localConfigGateway.Set(gw::MusicConfiguration(true));
    _localConfigGateway.Set(gw::SoundConfiguration(true));
    _localConfigGateway.Set(gw::AimConfiguration(GameDefault::AimDefaultSensitivity));
    _localConfigGateway.Set(gw::MovementConfiguration(GameDefault::MovementDefaultSensitivity));
    _localConfigGateway.Set(gw::FoVConfiguration(GameDefault::FoVDefault));
    _localConfigGateway.Set(gw::AdvanceSettings(true, true));
    SaveNow();
}

// The field-of-view record serves as the marker of a configured device. SetFov and Reset write it
// too, so calling either before this check makes a new device look configured.
bool LocalRepository::CheckIfNewDevice() {
    return !_localConfigGateway.Contains<gw::FoVConfiguration>();
}

// Separate from CheckIfNewDevice because SetDefaultConfig writes no weapon record; SaveWeapon and
// RestoreDataWeapon do.
bool LocalRepository::CheckIfNewDeviceEquipped() {
    return !_localConfigGateway.Contains<gw::EquippedWeapon>();
}

// Replaces what is stored, including ammunition, lives and reward days, so running it on a device
// already in use loses them. All records are set before the single save at the end.
void LocalRepository::SetDefaultConfig() {
    _localConfigGateway.Set(gw::MusicConfiguration(true));
    _localConfigGateway.Set(gw::SoundConfiguration(true));
    _localConfigGateway.Set(gw::AimConfiguration(GameDefault::AimDefaultSensitivity));
    _localConfigGateway.Set(gw::MovementConfiguration(GameDefault::MovementDefaultSensitivity));
    _localConfigGateway.Set(gw::GunAmmo(GameDefault::DefaultGunAmmo, GameDefault::DefaultRifleAmmo,
                                        GameDefault::DefaultSniperAmmo, GameDefault::DefaultSpecialAmmo));
    _localConfigGateway.Set(gw::FoVConfiguration(GameDefault::FoVDefault));
    _localConfigGateway.Set(gw::VersionDatabase(0));
    // The current time is stored with the lives as the starting point that GetLivesLastTime
    // reports.
    _localConfigGateway.Set(gw::RemainingLives(GameDefault::DefaultLives, _clock.Now().Ticks()));
    // Starts the list with one track at day 0, so GetDailyRewardDay finds a list and has nothing
    // to create.
    _localConfigGateway.Set(
        gw::LogRewards(gw::LogRewards::StatusList{gw::LogRewardStatus{DailyRewardTrack, 0}}));
    _localConfigGateway.Set(gw::AdvanceSettings(true, true));
    SaveNow();
}

int LocalRepository::GetAmmo(AmmoType ammoType) {
    return _localConfigGateway.Get<gw::GunAmmo>().GetAmmo(ammoType);
}

// The map must hold all four types: at() throws std::out_of_range for a missing one, before the
// stored record is touched. Other keys are ignored.
void LocalRepository::SetAmmo(const std::map<AmmoType, int>& ammo) {
    _localConfigGateway.Set(gw::GunAmmo(ammo.at(AmmoType::Gun), ammo.at(AmmoType::Rifle),
                                        ammo.at(AmmoType::Sniper), ammo.at(AmmoType::Special)));
}

void LocalRepository::SetFov(float value) {
    _localConfigGateway.Set(gw::FoVConfiguration(value));
}

void LocalRepository::GetSoundSetting(bool& on) {
    on = _localConfigGateway.Get<gw::SoundConfiguration>().SoundActive;
}

void LocalRepository::GetFov(float& value) {
    value = _localConfigGateway.Get<gw::FoVConfiguration>().FoV;
}

void LocalRepository::GetVibrationSetting(bool& on) {
    on = false;  // the game has no vibration setting
}

void LocalRepository::GetMusicSetting(bool& on) {
    on = _localConfigGateway.Get<gw::MusicConfiguration>().MusicActive;
}

// The list replaces the stored one as a whole, so it must hold all slots, not just the changed
// one.
void LocalRepository::SaveWeapon(const std::vector<std::string>& slots) {
    _localConfigGateway.Set(gw::EquippedWeapon(slots));
    StartFlush();
}

void LocalRepository::SetSoundSetting(bool on) {
    _localConfigGateway.Set(gw::SoundConfiguration(on));
}

void LocalRepository::SetVibrationSetting(bool on) {
    (void)on;  // the game has no vibration setting
}

void LocalRepository::SetMusicSetting(bool on) {
    _localConfigGateway.Set(gw::MusicConfiguration(on));
}

// Counts slots, not weapons: an entry with an empty id counts too.
int LocalRepository::GetWeaponCount() {
    return static_cast<int>(_localConfigGateway.Get<gw::EquippedWeapon>().Slots.size());
}

// Valid indexes run from 0 to GetWeaponCount() - 1. Others throw std::out_of_range, a negative one
// too, since the cast turns it into a huge number.
std::string LocalRepository::GetWeapon(int index) {
    return _localConfigGateway.Get<gw::EquippedWeapon>().Slots.at(static_cast<std::size_t>(index));
}

void LocalRepository::SetAimSensitivity(float value) {
    _localConfigGateway.Set(gw::AimConfiguration(value));
}

void LocalRepository::SetMovementSensitivity(float value) {
    _localConfigGateway.Set(gw::MovementConfiguration(value));
}

void LocalRepository::GetAimSensitivity(float& value) {
    value = _localConfigGateway.Get<gw::AimConfiguration>().Aim;
}

void LocalRepository::GetMovementSensitivity(float& value) {
    value = _localConfigGateway.Get<gw::MovementConfiguration>().Movement;
}

void LocalRepository::RestoreDataWeapon(const std::vector<std::string>& ids) {
    _localConfigGateway.Set(gw::EquippedWeapon(ids));
    SaveNow();
}

int LocalRepository::GetDataBaseVersion() {
    return _localConfigGateway.Get<gw::VersionDatabase>().DataVersion;
}

bool LocalRepository::GetVisualEffectSetting() {
    return _localConfigGateway.Get<gw::AdvanceSettings>().VisualEffects;
}

bool LocalRepository::GetPerformanceMode() {
    return _localConfigGateway.Get<gw::AdvanceSettings>().PerformanceMode;
}

// Both switches share one record, so the other is read back and written again. From (true, true),
// switching the effects off stores (false, true).
void LocalRepository::SetVisualEffectSetting(bool on) {
    _localConfigGateway.Set(gw::AdvanceSettings(on, GetPerformanceMode()));
    SaveNow();
}

// The mirror case: here the first argument is the one read back, and swapping the two would
// exchange the settings.
void LocalRepository::SetPerformanceMode(bool on) {
    _localConfigGateway.Set(gw::AdvanceSettings(GetVisualEffectSetting(), on));
    SaveNow();
}

void LocalRepository::SetDataBaseVersion(int version) {
    _localConfigGateway.Set(gw::VersionDatabase(version));
    StartFlush();
}

// Keeps the stored time, so changing the number of lives does not restart the clock;
// SetRemainingLivesToDefault sets both.
void LocalRepository::SetRemainingLives(int lives) {
    _localConfigGateway.Set(gw::RemainingLives(lives, GetLivesLastTime()));
    StartFlush();
}

void LocalRepository::GetRemainingLives(int& lives) {
    lives = _localConfigGateway.Get<gw::RemainingLives>().Lives;
}

std::int64_t LocalRepository::GetLivesLastTime() {
    return _localConfigGateway.Get<gw::RemainingLives>().LastTime;
}

void LocalRepository::SetRemainingLivesToDefault() {
    _localConfigGateway.Set(gw::RemainingLives(GameDefault::DefaultLives, _clock.Now().Ticks()));
    StartFlush();
}

// A read that may write: with no record, or a record without a list, it stores a list holding this
// id at day 0 and starts a save. An id missing from an existing list also answers 0, but nothing
// is stored.
int LocalRepository::GetDailyRewardDay(const std::string& id) {
    _debugService.Log("GetDailyRewardDay " + id);
    if (_localConfigGateway.Contains<gw::LogRewards>()) {
        const auto rewards = _localConfigGateway.Get<gw::LogRewards>();
        if (rewards.LogRewardStatus) {
            _debugService.Log("Contains<LogRewards>");
            _debugService.Log("LogRewardStatus != null " + std::to_string(rewards.LogRewardStatus->size()));
            for (const auto& status : *rewards.LogRewardStatus)
                _debugService.Log("rewardStatus.ID: " + status.ID);
            for (const auto& status : *rewards.LogRewardStatus)
                if (status.ID == id) return status.Day;
            return 0;
        }
        _debugService.Log("LogRewardStatus == null");
    } else {
        _debugService.Log("Not Contains<LogRewards>");
    }
    // Replacing the whole record loses no other track, because this point is reached only when
    // there is no list.
    _localConfigGateway.Set(gw::LogRewards(gw::LogRewards::StatusList{gw::LogRewardStatus{id, 0}}));
    StartFlush();
    return 0;
}

// Works on a copy of the list, which counts only once it is set again. The old entry is removed
// and the new one goes to the end: A at day 1 and B at day 4, with A set to 2, become B 4, A 2.
// Without the removal, GetDailyRewardDay would keep finding the older day first.
void LocalRepository::SetDailyRewardDay(const std::string& id, int day) {
    auto rewards = _localConfigGateway.Get<gw::LogRewards>();
    auto list = rewards.LogRewardStatus.value_or(gw::LogRewards::StatusList{});
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const gw::LogRewardStatus& s) { return s.ID == id; });
    if (found != list.end()) list.erase(found);
    list.push_back(gw::LogRewardStatus{id, day});
    _localConfigGateway.Set(gw::LogRewards(std::move(list)));
    StartFlush();
}

}  // namespace Corvel::App::DataAccess
