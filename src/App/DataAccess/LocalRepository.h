/*
 * Gives the game synchronous getters and setters for its settings, ammunition, weapons, lives and
 * daily-reward days, all passing through one gateway held by reference. Getters either return the
 * value or write it into a variable the caller supplies. Flush alone returns a task, so it is the
 * one operation a caller can await. The Inject specialization at the end tells the container which
 * gateway, debug service and clock to build it with.
 */
#pragma once

// ILocalDataAccess over the local configuration gateway (LocalConfig 8, the preferences store).
// Keeps no state of its own: every read goes to the gateway, whose cache makes it cheap. The
// moments of the lives record come from the injected calendar clock (local time). Main thread only.

#include "App/Services/Server/Gateway/IGateway.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/loop/CalendarClock.h"

namespace Corvel::App::DataAccess {

class LocalRepository final : public Domain::DataAccess::ILocalDataAccess {
public:
    // Only binds the three references and does no reading or writing, so constructing the
    // repository has no effect on stored data.
    LocalRepository(Services::Server::Gateway::IGateway& localConfigGateway,
                    Domain::Services::Debug::IDebugService& debugService,
                    platform::loop::ICalendarClock& clock)
        : _localConfigGateway(localConfigGateway), _debugService(debugService), _clock(clock) {}

    void Reset() override;
    bool CheckIfNewDevice() override;
    bool CheckIfNewDeviceEquipped() override;
    void SetDefaultConfig() override;
    int GetAmmo(Shared::AmmoType ammoType) override;
    // Takes a map, so one call can carry several ammunition types, while GetAmmo answers for a
    // single type.
    void SetAmmo(const std::map<Shared::AmmoType, int>& ammo) override;
    void SetFov(float value) override;
    // The result arrives through the reference, not as a return value, so callers need a variable
    // of their own to pass in.
    void GetSoundSetting(bool& on) override;
    void GetFov(float& value) override;
    void GetVibrationSetting(bool& on) override;
    void GetMusicSetting(bool& on) override;
    void SaveWeapon(const std::vector<std::string>& slots) override;
    void SetSoundSetting(bool on) override;
    void SetVibrationSetting(bool on) override;
    void SetMusicSetting(bool on) override;
    int GetWeaponCount() override;
    std::string GetWeapon(int index) override;
    void SetAimSensitivity(float value) override;
    void SetMovementSensitivity(float value) override;
    void GetAimSensitivity(float& value) override;
    void GetMovementSensitivity(float& value) override;
    void RestoreDataWeapon(const std::vector<std::string>& ids) override;
    int GetDataBaseVersion() override;
    bool GetVisualEffectSetting() override;
    bool GetPerformanceMode() override;
    void SetVisualEffectSetting(bool on) override;
    void SetPerformanceMode(bool on) override;
    void SetDataBaseVersion(int version) override;
    void SetRemainingLives(int lives) override;
    void GetRemainingLives(int& lives) override;
    std::int64_t GetLivesLastTime() override;
    void SetRemainingLivesToDefault() override;
    int GetDailyRewardDay(const std::string& id) override;
    void SetDailyRewardDay(const std::string& id, int day) override;
    platform::async::Task<> Flush() override;

    static constexpr const char* DailyRewardTrack = "DailyReward";

private:
    void SaveNow();
    void StartFlush();

    // None of the three is owned: each must outlive the repository. Being references, they also
    // rule out assigning one repository to another.
    Services::Server::Gateway::IGateway& _localConfigGateway;
    Domain::Services::Debug::IDebugService& _debugService;
    platform::loop::ICalendarClock& _clock;
};

}  // namespace Corvel::App::DataAccess

// The entries follow the constructor's parameter order, so a change to one needs the same change
// to the other. The gateway carries an id because the interface alone does not say which gateway
// is meant.
template <>
struct platform::di::Inject<Corvel::App::DataAccess::LocalRepository> {
    using Args =
        platform::di::Args<platform::di::Id<Corvel::App::Services::Server::Gateway::IGateway,
                                            Corvel::Shared::InjectionReferences::LocalConfig>,
                           Corvel::Domain::Services::Debug::IDebugService, platform::loop::ICalendarClock>;
};
