#pragma once

// Claims the daily login reward (the window's claim button).

#include <optional>
#include <string>
#include <vector>

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Domain/UseCases/PushNotifications/INotificationService.h"
#include "InterfacesAdapters/DailyReward/LogRewardViewModel.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/Preferences.h"
#include "platform/loop/CalendarClock.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::DailyReward {

// Main thread only.
class LogRewardController final : public platform::di::IDisposable {
public:
    LogRewardController(Domain::DataAccess::ILocalDataAccess& localDataAccess, LogRewardViewModel& viewModel,
                        Domain::Services::Reward::IRewardService& rewardService,
                        Domain::Services::WindowService::IWindowService& windowService,
                        Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                        Domain::UseCases::PushNotifications::INotificationService& notificationService,
                        platform::engine::Preferences& preferences, platform::loop::ICalendarClock& calendar,
                        Domain::Services::Debug::IDebugService& debugService);
    ~LogRewardController() override;

    void Dispose() override;
    bool IsClaiming() const { return _claiming; }

private:
    // A claim begun and not yet finished: its day index, that day's reward and the date it was
    // made on, and how far it went.
    struct OpenClaim {
        int day = 0;
        Shared::RewardItem item;
        std::string dateKey;
        bool stored = false;        // the advanced index and the date key are written
        bool currencyPaid = false;  // the day's currency was handed to the reward service
    };

    // One claim runs at a time: a press while a claim is still running is ignored. A claim on a date
    // whose key is already stored in the preference "Day" pays nothing: that date's reward is claimed.
    // Otherwise the claim first stores the advanced day index and today's date key and waits for the
    // store to be written, and only then pays the day's currency and grants its weapon, so a failed or
    // interrupted grant can never pay the same day twice. After the last configured day the strip starts
    // again at its first day. The second claim schedules the reminder notification; the seventh and later
    // send "DailyReward Day7". The claim ends by closing the window. A failure ends the claim at that
    // step and reaches the log.
    void OnClaim();
    platform::async::Task<> GiveTodayReward();

    Domain::DataAccess::ILocalDataAccess& _localDataAccess;
    LogRewardViewModel& _viewModel;
    Domain::Services::Reward::IRewardService& _rewardService;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::UseCases::Analytics::IAnalyticsService& _analyticsService;
    Domain::UseCases::PushNotifications::INotificationService& _notificationService;
    platform::engine::Preferences& _preferences;
    platform::loop::ICalendarClock& _calendar;
    Domain::Services::Debug::IDebugService& _debugService;
    std::vector<platform::reactive::Disposable> _disposables;
    bool _claiming = false;
    // A claim that failed stays open for this run: the next press finishes that same day's reward from
    // the step that failed (the store, or the weapon grant; a currency already paid is not paid again)
    // and never moves on to the next day's.
    std::optional<OpenClaim> _openClaim;  // a claim that failed, finished by the next press
    platform::async::Task<> _claim;       // the running claim; stops with this controller
};

}  // namespace Corvel::InterfacesAdapters::DailyReward

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::DailyReward::LogRewardController> {
    using Args = platform::di::Args<Corvel::Domain::DataAccess::ILocalDataAccess,
                                    Corvel::InterfacesAdapters::DailyReward::LogRewardViewModel,
                                    Corvel::Domain::Services::Reward::IRewardService,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                                    Corvel::Domain::UseCases::PushNotifications::INotificationService,
                                    platform::engine::Preferences, platform::loop::ICalendarClock,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
