#pragma once

// The rewarded advertisements of the game, the save-me offer and the ammunition offer.

#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Host/ICursor.h"
#include "Domain/Services/Host/ITimeScale.h"
#include "Domain/Services/InternetChecker/ICheckInternet.h"
#include "Domain/UseCases/Ads/IAdService.h"
#include "Domain/UseCases/Ads/IShowAdView.h"
#include "Domain/UseCases/Ads/IShowAmmoAd.h"
#include "Domain/UseCases/Ads/IShowRewardedAd.h"
#include "Domain/UseCases/Ads/IShowSaveMe.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/RoutineOwner.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Ads {

// Main thread only; advertisements still running stop with this object.
class ShowRewardedAdUseCase final : public IShowRewardedAd, public IShowSaveMe, public IShowAmmoAd {
public:
    static constexpr int WaitBeforeAdMilliseconds = 250;  // real time
    static constexpr int AmmoReward = 40;                 // rounds

    ShowRewardedAdUseCase(IAdService& addService, Services::Debug::IDebugService& debugService,
                          IShowAdView& saveMeShow, DataAccess::IInventoryDataAccess& inventoryDataAccess,
                          Services::InternetChecker::ICheckInternet& checkInternet,
                          Services::Host::ITimeScale& timeScale, Services::Host::ICursor& cursor);

    // Online only (the connection check shows the no-internet window otherwise, and then nothing else
    // happens: no advertisement, no callback). Marks that an advertisement is being shown
    // (GlobalState::IsShowingAd, cleared by the level HUD), waits 250 ms of real time (the time scale may
    // be 0), awaits the advertisement and hands its status to the callback.
    void Show(IShowRewardedAd::Callback callback, Shared::AdRewardType type) override;
    // The save-me window opens showing one life; game time stops.
    void ShowSaveMe() override;
    // Game time stops, then the Ammo advertisement: Ok adds 40 rounds of the type, the caller hears Ok
    // and game time runs again; any other status runs game time again, then the caller hears Error;
    // either way the cursor is then hidden and locked. Offline, the caller hears Error a frame later with
    // the same restoring, so that the level is not left frozen.
    void ShowAmmoAd(Shared::AmmoType ammoType, IShowAmmoAd::Callback callback) override;

private:
    bool Start(IShowRewardedAd::Callback callback, Shared::AdRewardType type);
    platform::async::Task<> Run(IShowRewardedAd::Callback callback, Shared::AdRewardType type);
    platform::async::Task<> AnswerNextFrame(IShowRewardedAd::Callback callback,
                                            Shared::RewardedAdStatus status);

    IAdService& _addService;
    Services::Debug::IDebugService& _debugService;
    IShowAdView& _saveMeShow;
    DataAccess::IInventoryDataAccess& _inventoryDataAccess;
    Services::InternetChecker::ICheckInternet& _checkInternet;
    Services::Host::ITimeScale& _timeScale;
    Services::Host::ICursor& _cursor;
    platform::async::RoutineOwner _routines;
};

}  // namespace Corvel::Domain::UseCases::Ads

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Ads::ShowRewardedAdUseCase> {
    using Args = platform::di::Args<
        Corvel::Domain::UseCases::Ads::IAdService, Corvel::Domain::Services::Debug::IDebugService,
        platform::di::Id<Corvel::Domain::UseCases::Ads::IShowAdView,
                         Corvel::Shared::InjectionReferences::SaveMeAd>,
        Corvel::Domain::DataAccess::IInventoryDataAccess,
        Corvel::Domain::Services::InternetChecker::ICheckInternet, Corvel::Domain::Services::Host::ITimeScale,
        Corvel::Domain::Services::Host::ICursor>;
};
