#pragma once

// The leaderboard start step: reads the configuration and hands it to the leaderboard service.
// Runs once when the application container is complete; nobody awaits it (an error goes to the
// loop's unhandled-error report). Posts made before it has run send nothing.

#include "Domain/DataAccess/ILeaderboardConfigurationDataAccess.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "Domain/UseCases/Leaderboards/ILeaderboardService.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Leaderboards {

class InitLeaderboardUseCase final : public platform::di::IInitializable {
public:
    InitLeaderboardUseCase(ILeaderboardService& leaderboardService,
                           DataAccess::ILeaderboardConfigurationDataAccess& configurationDataAccess,
                           Services::Host::IUnhandledErrorSink& errorSink)
        : _leaderboardService(leaderboardService),
          _configurationDataAccess(configurationDataAccess),
          _errorSink(errorSink) {}

    void Initialize() override { _run = Run(); }

private:
    platform::async::Task<> Run();

    ILeaderboardService& _leaderboardService;
    DataAccess::ILeaderboardConfigurationDataAccess& _configurationDataAccess;
    Services::Host::IUnhandledErrorSink& _errorSink;
    platform::async::Task<> _run;  // stops with this object
};

}  // namespace Corvel::Domain::UseCases::Leaderboards

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Leaderboards::InitLeaderboardUseCase> {
    using Args = platform::di::Args<Corvel::Domain::UseCases::Leaderboards::ILeaderboardService,
                                    Corvel::Domain::DataAccess::ILeaderboardConfigurationDataAccess,
                                    Corvel::Domain::Services::Host::IUnhandledErrorSink>;
};
