/*
 * Puts the rewarded offers behind one private Start, which checks the connection and then leaves
 * Run to the routine owner. Start's result tells whether a routine will answer the callback: Show
 * ignores it, while ShowAmmoAd uses it to answer by itself, because it has already stopped game
 * time. The advertisement's status reaches the inventory, time scale and cursor only through the
 * callback that ShowAmmoAd builds.
 */
#include "Domain/UseCases/Ads/ShowRewardedAdUseCase.h"

#include <string>
#include <utility>

#include "Shared/GlobalState.h"
#include "platform/async/Waits.h"

namespace Corvel::Domain::UseCases::Ads {

using Shared::RewardedAdStatus;

ShowRewardedAdUseCase::ShowRewardedAdUseCase(IAdService& addService,
                                             Services::Debug::IDebugService& debugService,
                                             IShowAdView& saveMeShow,
                                             DataAccess::IInventoryDataAccess& inventoryDataAccess,
                                             Services::InternetChecker::ICheckInternet& checkInternet,
                                             Services::Host::ITimeScale& timeScale,
                                             Services::Host::ICursor& cursor)
    : _addService(addService),
      _debugService(debugService),
      _saveMeShow(saveMeShow),
      _inventoryDataAccess(inventoryDataAccess),
      _checkInternet(checkInternet),
      _timeScale(timeScale),
      _cursor(cursor) {}

void ShowRewardedAdUseCase::Show(IShowRewardedAd::Callback callback, Shared::AdRewardType type) {
    Start(std::move(callback), type);
}

// On false the callback has been dropped without being called, so a caller that needs an answer
// must provide it.
bool ShowRewardedAdUseCase::Start(IShowRewardedAd::Callback callback, Shared::AdRewardType type) {
    if (!_checkInternet.CheckIfInternet()) return false;
    _routines.Start(Run(std::move(callback), type));
    return true;
}

platform::async::Task<> ShowRewardedAdUseCase::Run(IShowRewardedAd::Callback callback,
                                                   Shared::AdRewardType type) {
    _debugService.Log(std::string("ShowRewardedAdUseCase.Show"));
    // Raised before the wait, so the flag already covers the 250 ms in which no advertisement is
    // visible yet.
    Shared::GlobalState::IsShowingAd = true;
    co_await platform::async::Delay(WaitBeforeAdMilliseconds);
    const RewardedAdStatus status = co_await _addService.ShowRewardedAd(type);
    if (callback) callback(status);
    _debugService.Log(std::string("ShowRewardedAdUseCase.Show - Done"));
}

void ShowRewardedAdUseCase::ShowSaveMe() {
    // A fixed 1: this class keeps no count of revives, so the offer is not limited here.
    _saveMeShow.Show(1);
    _timeScale.SetTimeScale(0.0f);
}

void ShowRewardedAdUseCase::ShowAmmoAd(Shared::AmmoType ammoType, IShowAmmoAd::Callback callback) {
    _timeScale.SetTimeScale(0.0f);
    // Holds the whole restoring step, so the online and the offline path end in the same state.
    // The caller's callback may be empty and is tested inside.
    auto answer = [this, ammoType, callback = std::move(callback)](RewardedAdStatus status) {
        if (status == RewardedAdStatus::Ok) {
            _inventoryDataAccess.AddAmmo(ammoType, AmmoReward);
            if (callback) callback(RewardedAdStatus::Ok);
            _timeScale.SetTimeScale(1.0f);
        } else {
            _timeScale.SetTimeScale(1.0f);
            if (callback) callback(RewardedAdStatus::Error);
        }
        _cursor.SetCursorVisible(false);
        _cursor.SetCursorLockState(Services::Host::CursorLock::Locked);
    };
    // Start gets a copy, because answer is still needed when it returns false; moving it there
    // would leave an empty function for AnswerNextFrame.
    if (!Start(answer, Shared::AdRewardType::Ammo))
        _routines.Start(AnswerNextFrame(std::move(answer), RewardedAdStatus::Error));
}

platform::async::Task<> ShowRewardedAdUseCase::AnswerNextFrame(IShowRewardedAd::Callback callback,
                                                               RewardedAdStatus status) {
    // Not inside the caller's own call: the HUD opens its pop-up after asking.
    co_await platform::async::NextFrame();
    // Called without a test for empty, since ShowAmmoAd passes its own lambda here.
    callback(status);
}

}  // namespace Corvel::Domain::UseCases::Ads
