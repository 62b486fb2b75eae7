/*
 * Awaits the leaderboard configuration and moves it into the service's Init; when the read fails,
 * Init is not called and the error goes to the sink.
 */
#include "Domain/UseCases/Leaderboards/InitLeaderboardUseCase.h"

#include <exception>
#include <utility>

#include "platform/async/OperationCanceledException.h"

namespace Corvel::Domain::UseCases::Leaderboards {

platform::async::Task<> InitLeaderboardUseCase::Run() {
    try {
        platform::async::Task<Entities::LeaderboardsConfiguration> read =
            _configurationDataAccess.GetConfiguration();
        Entities::LeaderboardsConfiguration config = co_await std::move(read);
        _leaderboardService.Init(std::move(config));
    } catch (const platform::async::OperationCanceledException&) {
        // This handler must stay ahead of the catch-all, which would report a cancellation as an
        // error.
        throw;
    } catch (...) {
        _errorSink.ReportUnhandled(std::current_exception(), "leaderboards start");
    }
}

}  // namespace Corvel::Domain::UseCases::Leaderboards
