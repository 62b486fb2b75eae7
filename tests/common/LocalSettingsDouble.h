#pragma once

// The local settings store as screens and services see it, kept in fields: the switches, the
// three numbers and the two visual settings, with the store's defaults (Reset restores them and
// counts itself; Flush counts and can be made to fail), and the daily-reward days. Everything else answers a
// fixed value.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Domain/DataAccess/ILocalDataAccess.h"

namespace corvel::testing {

class LocalSettingsDouble final : public Corvel::Domain::DataAccess::ILocalDataAccess {
public:
    bool sound = true;
    bool music = true;
    float aim = 60.0f;
    float movement = 50.0f;
    float fov = 70.0f;
    bool visualEffects = true;
    bool performanceMode = true;
    int resets = 0;
    int flushes = 0;
    bool failFlush = false;
    std::map<std::string, int> dailyRewardDays;  // absent: day 0

    void Reset() override {
        ++resets;
        sound = music = visualEffects = performanceMode = true;
        aim = 60.0f;
        movement = 50.0f;
        fov = 70.0f;
    }
    void GetSoundSetting(bool& on) override { on = sound; }
    void GetMusicSetting(bool& on) override { on = music; }
    void SetSoundSetting(bool on) override { sound = on; }
    void SetMusicSetting(bool on) override { music = on; }
    void SetFov(float value) override { fov = value; }
    void GetFov(float& value) override { value = fov; }
    void SetAimSensitivity(float value) override { aim = value; }
    void SetMovementSensitivity(float value) override { movement = value; }
    void GetAimSensitivity(float& value) override { value = aim; }
    void GetMovementSensitivity(float& value) override { value = movement; }
    bool GetVisualEffectSetting() override { return visualEffects; }
    bool GetPerformanceMode() override { return performanceMode; }
    void SetVisualEffectSetting(bool on) override { visualEffects = on; }
    void SetPerformanceMode(bool on) override { performanceMode = on; }
    platform::async::Task<> Flush() override {
        ++flushes;
        if (failFlush) throw std::runtime_error("the settings could not be written");
        co_return;
    }

    bool CheckIfNewDevice() override { return false; }
    bool CheckIfNewDeviceEquipped() override { return false; }
    void SetDefaultConfig() override {}
    int GetAmmo(Corvel::Shared::AmmoType) override { return 0; }
    void SetAmmo(const std::map<Corvel::Shared::AmmoType, int>&) override {}
    void GetVibrationSetting(bool& on) override { on = true; }
    void SaveWeapon(const std::vector<std::string>&) override {}
    void SetVibrationSetting(bool) override {}
    int GetWeaponCount() override { return 0; }
    std::string GetWeapon(int) override { return {}; }
    void RestoreDataWeapon(const std::vector<std::string>&) override {}
    int GetDataBaseVersion() override { return 0; }
    void SetDataBaseVersion(int) override {}
    // The stored lives record: none by default (0 lives, time 0); a reset stores 3 lives and
    // `livesDefaultTime`.
    int lives = 0;
    std::int64_t livesLastTime = 0;
    std::int64_t livesDefaultTime = 0;
    void SetRemainingLives(int value) override { lives = value; }
    void GetRemainingLives(int& value) override { value = lives; }
    std::int64_t GetLivesLastTime() override { return livesLastTime; }
    void SetRemainingLivesToDefault() override {
        lives = 3;
        livesLastTime = livesDefaultTime;
    }
    int GetDailyRewardDay(const std::string& id) override { return dailyRewardDays[id]; }
    void SetDailyRewardDay(const std::string& id, int day) override { dailyRewardDays[id] = day; }
};

}  // namespace corvel::testing
