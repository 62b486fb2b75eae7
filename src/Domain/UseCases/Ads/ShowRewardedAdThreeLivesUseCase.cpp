/*
 * Keeps a count of revives that ShowSaveMe loads or resets and Show spends, one for each SaveMe
 * advertisement. ShowSaveMe therefore has to run before a SaveMe Show, since the count starts at 0
 * and Show refuses at 0. Ammunition offers go through the same Show but leave the count alone. The
 * advertisements run as routines held by this object, and their status comes back through the
 * callback.
 */
#include "Domain/UseCases/Ads/ShowRewardedAdThreeLivesUseCase.h"

#include <string>
#include <utility>

#include "Shared/GlobalState.h"
#include "platform/loop/CalendarClock.h"

namespace Corvel::Domain::UseCases::Ads {

using Shared::RewardedAdStatus;

ShowRewardedAdThreeLivesUseCase::ShowRewardedAdThreeLivesUseCase(
    IAdService& addService, Services::Debug::IDebugService& debugService, IShowAdView& saveMeShow,
    DataAccess::IInventoryDataAccess& inventoryDataAccess, DataAccess::ILocalDataAccess& localDataAccess,
    platform::loop::ICalendarClock& clock, Services::Host::ITimeScale& timeScale,
    Services::Host::ICursor& cursor)
    : _addService(addService),
      _debugService(debugService),
      _saveMeShow(saveMeShow),
      _inventoryDataAccess(inventoryDataAccess),
      _localDataAccess(localDataAccess),
      _clock(clock),
      _timeScale(timeScale),
      _cursor(cursor) {}

void ShowRewardedAdThreeLivesUseCase::ShowSaveMe() {
    _lastTime = _localDataAccess.GetLivesLastTime();
    _localDataAccess.GetRemainingLives(_remainingLives);
    const platform::loop::DateTime now = _clock.Now();
    const platform::loop::DateTime last = platform::loop::DateTime::FromTicks(_lastTime);
    // The cast keeps the fraction: 90 minutes give 1.5, where whole-number division would give 1.
    const double hours = static_cast<double>((now - last).count()) / platform::loop::DateTime::TicksPerHour;
    std::string hoursText = std::to_string(hours);  // a log line only: trailing zeros dropped
    // For example "1.500000" becomes "1.5", and "24.000000" becomes "24." and then, by the next
    // line, "24".
    hoursText.erase(hoursText.find_last_not_of('0') + 1);
    if (!hoursText.empty() && hoursText.back() == '.') hoursText.pop_back();
    _debugService.Log("Hours Since Last Reset " + hoursText);
    // From 23:00 on the 5th to 01:00 on the 6th only 2 hours pass, but 5 >= 6 is false, so the
    // lives reset. From 09:00 to 20:00 on the same day both conditions hold and the count stays.
    if (!(hours < 24.0 && last.Day() >= now.Day())) {
        _lastTime = now.Ticks();
        _localDataAccess.SetRemainingLivesToDefault();
        // Set here rather than read back, so DailyLives has to agree with the default that the
        // data access stores.
        _remainingLives = DailyLives;
    }
    // The window opens with 0 lives too; a SaveMe Show then answers Error.
    _saveMeShow.Show(_remainingLives);
    _timeScale.SetTimeScale(0.0f);
}

void ShowRewardedAdThreeLivesUseCase::Show(IShowRewardedAd::Callback callback, Shared::AdRewardType type) {
    _debugService.Log(std::string("ShowRewardedAdUseCase.Show"));
    if (type == Shared::AdRewardType::SaveMe) {
        if (_remainingLives <= 0) {
            if (callback) callback(RewardedAdStatus::Error);
            return;
        }
        // Spent whatever the outcome: with 3 lives, 2 are stored before the status is known, and
        // an Error status does not restore the third.
        --_remainingLives;
        _localDataAccess.SetRemainingLives(_remainingLives);
    }
    _routines.Start(Run(std::move(callback), type));
}

// The parameters are taken by value so that the coroutine still owns the callback after Show has
// returned.
platform::async::Task<> ShowRewardedAdThreeLivesUseCase::Run(IShowRewardedAd::Callback callback,
                                                             Shared::AdRewardType type) {
    Shared::GlobalState::IsShowingAd = true;
    const RewardedAdStatus status = co_await _addService.ShowRewardedAd(type);
    if (callback) callback(status);
    _debugService.Log(std::string("ShowRewardedAdUseCase.Show - Done"));
}

void ShowRewardedAdThreeLivesUseCase::ShowAmmoAd(Shared::AmmoType ammoType, IShowAmmoAd::Callback callback) {
    _timeScale.SetTimeScale(0.0f);
    Show(
        [this, ammoType, callback = std::move(callback)](RewardedAdStatus status) {
            if (status == RewardedAdStatus::Ok) {
                // Added before the callback, so the caller already finds the new rounds in the
                // inventory when it hears Ok.
                _inventoryDataAccess.AddAmmo(ammoType, AmmoReward);
                if (callback) callback(RewardedAdStatus::Ok);
                _timeScale.SetTimeScale(1.0f);
            } else {
                _timeScale.SetTimeScale(1.0f);
                if (callback) callback(RewardedAdStatus::Error);
            }
            _cursor.SetCursorVisible(false);
            _cursor.SetCursorLockState(Services::Host::CursorLock::Locked);
        },
        Shared::AdRewardType::Ammo);
}

}  // namespace Corvel::Domain::UseCases::Ads
