/*
 * Binds the leaderboard feature in layers: the configuration and its provider, the Google
 * strategy, the service that the use cases see, and the use case that initialises it.
 */
#include "Installers/SubInstallers/LeaderboardsInstaller.h"

#include "App/DataAccess/LeaderboardConfigurationProvider.h"
#include "App/Services/Leaderboards/GoogleLeaderboardStrategy.h"
#include "Domain/UseCases/Leaderboards/InitLeaderboardUseCase.h"
#include "InterfacesAdapters/Leaderboards/LeaderboardService.h"

namespace Corvel::Root::Installers::SubInstallers {

void LeaderboardsInstaller::InstallBindings(
    platform::di::Container& c, App::Services::Leaderboards::LeaderboardsConfigurationObject& configuration) {
    c.BindInstance(configuration);
    // The platform is chosen here; the domain side asks for ILeaderboardService and does not name
    // the Google class.
    c.Bind<InterfacesAdapters::Leaderboards::ILeaderboardStrategy>()
        .To<App::Services::Leaderboards::GoogleLeaderboardStrategy>();
    c.Bind<Domain::UseCases::Leaderboards::ILeaderboardService>()
        .To<InterfacesAdapters::Leaderboards::LeaderboardService>();
    c.Bind<Domain::DataAccess::ILeaderboardConfigurationDataAccess>()
        .To<App::DataAccess::LeaderboardConfigurationProvider>();
    // The start step is bound under its own type, with no interface or id, so it is requested by
    // class.
    c.BindSelf<Domain::UseCases::Leaderboards::InitLeaderboardUseCase>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
