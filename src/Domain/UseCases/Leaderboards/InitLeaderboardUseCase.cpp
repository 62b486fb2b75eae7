#include "Domain/UseCases/Leaderboards/InitLeaderboardUseCase.h"

#include <exception>
#include <utility>

#include "platform/async/OperationCanceledException.h"
#include "platform/loop/MainLoop.h"

namespace Corvel::Domain::UseCases::Leaderboards {

platform::async::Task<> InitLeaderboardUseCase::Run() {
    try {
        platform::async::Task<Entities::LeaderboardsConfiguration> read =
            _configurationDataAccess.GetConfiguration();
        Entities::LeaderboardsConfiguration config = co_await std::move(read);
        _leaderboardService.Init(std::move(config));
    } catch (const platform::async::OperationCanceledException&) {
        throw;
    } catch (...) {
        platform::loop::MainLoop::Current().ReportUnhandled(std::current_exception(), "leaderboards start");
    }
}

}  // namespace Corvel::Domain::UseCases::Leaderboards
