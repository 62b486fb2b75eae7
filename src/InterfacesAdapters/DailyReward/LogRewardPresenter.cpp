/*
 * Fills the daily reward strip box by box and opens its window only when today's reward is still
 * unclaimed. Show goes through Initialize first, which turns the view model's day list and the
 * stored claim count into one SetItemData command per box.
 */
#include "InterfacesAdapters/DailyReward/LogRewardPresenter.h"

#include <string>

#include "InterfacesAdapters/DailyReward/DailyRewardDate.h"

namespace Corvel::InterfacesAdapters::DailyReward {

LogRewardPresenter::LogRewardPresenter(LogRewardViewModel& viewModel,
                                       Domain::DataAccess::ILocalDataAccess& localDataAccess,
                                       Domain::Services::WindowService::IWindowService& windowService,
                                       Domain::DataAccess::IIconDataAccess& iconDataAccess,
                                       platform::engine::Preferences& preferences,
                                       platform::loop::ICalendarClock& calendar)
    : _viewModel(viewModel),
      _localDataAccess(localDataAccess),
      _windowService(windowService),
      _iconDataAccess(iconDataAccess),
      _preferences(preferences),
      _calendar(calendar) {
    // The service is handed this object itself, so the destructor has to withdraw both
    // registrations.
    _windowService.AddShow<LogRewardPresenter>(*this);
    _windowService.AddHide<LogRewardPresenter>(*this);
}

LogRewardPresenter::~LogRewardPresenter() {
    _windowService.RemoveShow<LogRewardPresenter>();
    _windowService.RemoveHide<LogRewardPresenter>();
}

// The day list must be set before the first call: a null or empty list sends no boxes, yet still
// counts as built.
void LogRewardPresenter::Initialize() {
    if (_isInitialized) return;
    const int day = _localDataAccess.GetDailyRewardDay(DailyRewardId);
    // This copy of the shared pointer keeps the list alive through the loop, even if ItemList gets
    // another value meanwhile.
    const auto days = _viewModel.ItemList->Value();
    // With no claim yet, claimed below is -1, which matches no index, so each box keeps its own
    // icon.
    const int count = days ? static_cast<int>(days->size()) : 0;
    // The box of the last claim, in a strip that starts again after its last day.
    const int claimed = day > 0 && count > 0 ? StripPosition(day - 1, count) : -1;
    for (int i = 0; i < count; ++i) {
        const Shared::RewardItem& item = (*days)[static_cast<std::size_t>(i)];
        Shared::RewardItemData data;
        data.price = std::to_string(item.Gold.amount);
        data.icon = _iconDataAccess.GetIcon(i == claimed ? std::string(ClaimedIcon) : item.IconID);
        // Days are numbered from 1: index 0 is sent as day 1.
        data.day = i + 1;
        _viewModel.SetItemData->Execute(data);
    }
    // Set last, so an exception in the loop leaves the strip unbuilt and the next Show starts
    // again from the first box.
    _isInitialized = true;
}

void LogRewardPresenter::Show() {
    Initialize();
    if (_preferences.GetString(DayPreference) == DateKey(_calendar.Now())) return;
    _viewModel.Visible->SetValue(true);
}

}  // namespace Corvel::InterfacesAdapters::DailyReward
