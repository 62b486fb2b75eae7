#pragma once

// The daily login reward window's presenter, registered with the window service under its own type
// when made (and withdrawn when destroyed). Show builds the day strip once per run, then opens the
// window unless the preference "Day" holds today's date key (today's reward is claimed). Only the
// most recently claimed day's box shows the "Claimed" icon. Main thread only.

#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/DailyReward/LogRewardViewModel.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Preferences.h"
#include "platform/loop/CalendarClock.h"

namespace Corvel::InterfacesAdapters::DailyReward {

class LogRewardPresenter final : public Domain::Services::WindowService::IShowView,
                                 public Domain::Services::WindowService::IHideView {
public:
    LogRewardPresenter(LogRewardViewModel& viewModel, Domain::DataAccess::ILocalDataAccess& localDataAccess,
                       Domain::Services::WindowService::IWindowService& windowService,
                       Domain::DataAccess::IIconDataAccess& iconDataAccess,
                       platform::engine::Preferences& preferences, platform::loop::ICalendarClock& calendar);
    ~LogRewardPresenter() override;

    void Show() override;
    void Hide() override { _viewModel.Visible->SetValue(false); }
    // Builds the strip from the view model's days; once per run.
    void Initialize();

private:
    LogRewardViewModel& _viewModel;
    Domain::DataAccess::ILocalDataAccess& _localDataAccess;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::DataAccess::IIconDataAccess& _iconDataAccess;
    platform::engine::Preferences& _preferences;
    platform::loop::ICalendarClock& _calendar;
    bool _isInitialized = false;
};

}  // namespace Corvel::InterfacesAdapters::DailyReward

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::DailyReward::LogRewardPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::DailyReward::LogRewardViewModel,
                                    Corvel::Domain::DataAccess::ILocalDataAccess,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    platform::di::Id<Corvel::Domain::DataAccess::IIconDataAccess,
                                                     Corvel::Shared::InjectionReferences::Icon>,
                                    platform::engine::Preferences, platform::loop::ICalendarClock>;
};
