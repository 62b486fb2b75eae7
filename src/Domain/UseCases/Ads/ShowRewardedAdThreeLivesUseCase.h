#pragma once

// A variant of the rewarded use case that allows three save-me revives a day (bound nowhere: the
// application binds ShowRewardedAdUseCase; binding this one in its place needs the save-me window
// that shows the lives left).

#include <cstdint>

#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Host/ICursor.h"
#include "Domain/Services/Host/ITimeScale.h"
#include "Domain/UseCases/Ads/IAdService.h"
#include "Domain/UseCases/Ads/IShowAdView.h"
#include "Domain/UseCases/Ads/IShowAmmoAd.h"
#include "Domain/UseCases/Ads/IShowRewardedAd.h"
#include "Domain/UseCases/Ads/IShowSaveMe.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/RoutineOwner.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace platform::loop {
class ICalendarClock;
}

namespace Corvel::Domain::UseCases::Ads {

// "Now" is the injected calendar clock's local time. Main thread only.
class ShowRewardedAdThreeLivesUseCase final : public IShowRewardedAd, public IShowSaveMe, public IShowAmmoAd {
public:
    static constexpr int DailyLives = 3;
    static constexpr int AmmoReward = 40;  // rounds

    ShowRewardedAdThreeLivesUseCase(IAdService& addService, Services::Debug::IDebugService& debugService,
                                    IShowAdView& saveMeShow,
                                    DataAccess::IInventoryDataAccess& inventoryDataAccess,
                                    DataAccess::ILocalDataAccess& localDataAccess,
                                    platform::loop::ICalendarClock& clock,
                                    Services::Host::ITimeScale& timeScale, Services::Host::ICursor& cursor);

    // For SaveMe, with no life left the callback hears Error at once and nothing is shown; otherwise one
    // life is spent and stored before the advertisement starts. Then (no connection check, no wait) it
    // marks that an advertisement is being shown, awaits it and hands the status to the callback.
    void Show(IShowRewardedAd::Callback callback, Shared::AdRewardType type) override;
    // Reads the stored lives and the time of their last reset; when 24 hours or more have passed, or
    // today's day of the month is later than the reset's, the lives reset to 3 (stored with the current
    // time); then the save-me window opens with the lives left and game time stops.
    void ShowSaveMe() override;
    // As ShowRewardedAdUseCase's, through this Show.
    void ShowAmmoAd(Shared::AmmoType ammoType, IShowAmmoAd::Callback callback) override;

    int RemainingLives() const { return _remainingLives; }

private:
    platform::async::Task<> Run(IShowRewardedAd::Callback callback, Shared::AdRewardType type);

    IAdService& _addService;
    Services::Debug::IDebugService& _debugService;
    IShowAdView& _saveMeShow;
    DataAccess::IInventoryDataAccess& _inventoryDataAccess;
    DataAccess::ILocalDataAccess& _localDataAccess;
    platform::loop::ICalendarClock& _clock;
    Services::Host::ITimeScale& _timeScale;
    Services::Host::ICursor& _cursor;
    std::int64_t _lastTime = 0;  // ticks of the last daily reset, local time
    int _remainingLives = 0;     // 0 until ShowSaveMe first reads it
    platform::async::RoutineOwner _routines;
};

}  // namespace Corvel::Domain::UseCases::Ads

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Ads::ShowRewardedAdThreeLivesUseCase> {
    using Args = platform::di::Args<
        Corvel::Domain::UseCases::Ads::IAdService, Corvel::Domain::Services::Debug::IDebugService,
        platform::di::Id<Corvel::Domain::UseCases::Ads::IShowAdView,
                         Corvel::Shared::InjectionReferences::SaveMeAd>,
        Corvel::Domain::DataAccess::IInventoryDataAccess, Corvel::Domain::DataAccess::ILocalDataAccess,
        platform::loop::ICalendarClock, Corvel::Domain::Services::Host::ITimeScale,
        Corvel::Domain::Services::Host::ICursor>;
};
