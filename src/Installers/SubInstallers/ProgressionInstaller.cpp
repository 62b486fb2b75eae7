/*
 * Binds the services that track achievements and daily missions, and separately the classes of the
 * daily login reward. The two methods are kept apart because they depend on different earlier
 * installers, so each can be called once its own needs are bound.
 */
#include "Installers/SubInstallers/ProgressionInstaller.h"

#include "Domain/Services/Achievements/AchievementsProgressService.h"
#include "Domain/Services/DailyMissions/DailyMissionsProgressService.h"
#include "InterfacesAdapters/DailyReward/LogRewardController.h"
#include "InterfacesAdapters/DailyReward/LogRewardPresenter.h"

namespace Corvel::Root::Installers::SubInstallers {

void ProgressionInstaller::InstallBindings(platform::di::Container& c) {
    c.Bind<Domain::Services::Achievements::IAchievementProgressService>()
        .To<Domain::Services::Achievements::AchievementsProgressService>();
    c.Bind<Domain::Services::DailyMissions::IDailyMissionsProgressService>()
        .To<Domain::Services::DailyMissions::DailyMissionsProgressService>();
}

void ProgressionInstaller::InstallDailyReward(platform::di::Container& c) {
    namespace dr = InterfacesAdapters::DailyReward;
    namespace ws = Domain::Services::WindowService;
    // AsCached keeps one view model, so the presenter that writes to it and the controller that
    // reads it share the same state.
    c.BindSelf<dr::LogRewardViewModel>().AsCached();
    c.BindSelf<dr::LogRewardPresenter>().AsCached();
    c.BindSelf<dr::LogRewardController>().AsCached();
}

}  // namespace Corvel::Root::Installers::SubInstallers
