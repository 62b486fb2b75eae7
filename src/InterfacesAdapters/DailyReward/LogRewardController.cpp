/*
 * Runs a press of the claim button as one asynchronous claim: check the date, store the progress,
 * pay, then notify and close the window. OnClaim starts the claim and GiveTodayReward carries out
 * its steps. _openClaim records how far a claim got and survives a failure, so the next press
 * resumes from there instead of choosing a day again. The order matters: progress is stored before
 * anything is paid.
 */
#include "InterfacesAdapters/DailyReward/LogRewardController.h"

#include <exception>
#include <string>
#include <utility>

#include "InterfacesAdapters/DailyReward/DailyRewardDate.h"
#include "InterfacesAdapters/DailyReward/LogRewardPresenter.h"
#include "platform/async/OperationCanceledException.h"

namespace Corvel::InterfacesAdapters::DailyReward {

namespace {
// Both limits are compared with the stored day index, which counts from 0 and is not wrapped at
// the strip's end: index 7 still passes the WeekClaim test.
constexpr int ReminderClaim = 1;  // the second day's claim schedules the reminder
constexpr int WeekClaim = 6;      // the seventh day's claim and later
}  // namespace

LogRewardController::LogRewardController(
    Domain::DataAccess::ILocalDataAccess& localDataAccess, LogRewardViewModel& viewModel,
    Domain::Services::Reward::IRewardService& rewardService,
    Domain::Services::WindowService::IWindowService& windowService,
    Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
    Domain::UseCases::PushNotifications::INotificationService& notificationService,
    platform::engine::Preferences& preferences, platform::loop::ICalendarClock& calendar,
    Domain::Services::Debug::IDebugService& debugService)
    : _localDataAccess(localDataAccess),
      _viewModel(viewModel),
      _rewardService(rewardService),
      _windowService(windowService),
      _analyticsService(analyticsService),
      _notificationService(notificationService),
      _preferences(preferences),
      _calendar(calendar),
      _debugService(debugService) {
    _disposables.push_back(_viewModel.OnClick->Subscribe([this] { OnClaim(); }));
}

LogRewardController::~LogRewardController() {
    Dispose();
}

void LogRewardController::Dispose() {
    for (auto& subscription : _disposables)
        subscription.Dispose();
    _disposables.clear();
}

void LogRewardController::OnClaim() {
    if (_claiming) return;  // the running claim reads the same day: a second one would pay it twice
    _claiming = true;
    _claim = GiveTodayReward();
}

platform::async::Task<> LogRewardController::GiveTodayReward() {
    // The destructor clears the flag on every way out, early return and exception included, so the
    // button works again.
    struct ClaimEnd {
        bool& claiming;
        ~ClaimEnd() { claiming = false; }
    } end{_claiming};
    try {
        // A resumed claim must skip the date check: its first attempt may already have stored
        // today's key, and the check would then end it unpaid.
        if (!_openClaim) {
            const std::string today = DateKey(_calendar.Now());
            if (_preferences.GetString(DayPreference) == today) co_return;  // this date's reward is claimed
            const int day = _localDataAccess.GetDailyRewardDay(DailyRewardId);
            const auto days = _viewModel.ItemList->Value();
            if (!days || days->empty()) {
                _debugService.LogError("The daily reward has no configured days");
                co_return;
            }
            // With 7 configured days, index 6 gives position 6 and index 7 gives position 0.
            const auto position =
                static_cast<std::size_t>(StripPosition(day, static_cast<int>(days->size())));
            _openClaim = OpenClaim{day, (*days)[position], today};
        }
        const int day = _openClaim->day;
        const Shared::RewardItem item = _openClaim->item;

        // If the flush fails, stored stays false and the next press writes again. Both writes use
        // the claim's own day, so day 3 stores 4 each time and no day is skipped.
        if (!_openClaim->stored) {
            // Stored first: whatever happens to the grants below, this day counts as claimed.
            _localDataAccess.SetDailyRewardDay(DailyRewardId, day + 1);
            _preferences.SetString(DayPreference, _openClaim->dateKey);
            platform::async::Task<> flush = _localDataAccess.Flush();
            co_await std::move(flush);
            _openClaim->stored = true;
            if (!_preferences.Save())
                _debugService.LogError("The daily reward's day could not be written to the device");
        }
        if (!_openClaim->currencyPaid) {
            // Set before the call, so that a failure inside it cannot lead to a second payment.
            _openClaim->currencyPaid = true;
            if (item.Gold.amount >= 1)
                _rewardService.RewardCurrency({{item.Gold.CurrencyType, item.Gold.amount}}).Forget();
        }
        if (!item.Gun.empty()) {
            platform::async::Task<> grant = _rewardService.RewardWeapon({item.Gun});
            co_await std::move(grant);
        }
        // Cleared before the reminder and the event, so a failure in those does not reopen a paid
        // claim.
        _openClaim.reset();  // the day is paid in full

        if (day == ReminderClaim) _notificationService.CreateNotification();
        if (day >= WeekClaim) {
            platform::async::Task<> sent = _analyticsService.SendEvent("DailyReward Day7", "Got", 1);
            co_await std::move(sent);
        }
        _windowService.CloseWindow<LogRewardPresenter>();
    } catch (const platform::async::OperationCanceledException&) {
        // Cancellation is passed on without a log entry, unlike the failures handled below.
        throw;
    } catch (const std::exception& error) {
        _debugService.LogError(std::string("The daily reward claim stopped: ") + error.what());
    }
}

}  // namespace Corvel::InterfacesAdapters::DailyReward
