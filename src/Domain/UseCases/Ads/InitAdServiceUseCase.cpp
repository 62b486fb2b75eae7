#include "Domain/UseCases/Ads/InitAdServiceUseCase.h"

#include <exception>

#include "platform/async/OperationCanceledException.h"
#include "platform/loop/MainLoop.h"

namespace Corvel::Domain::UseCases::Ads {

platform::async::Task<> InitAdServiceUseCase::Run() {
    try {
        Entities::Ads::AdConfiguration config = co_await _adConfigurationDataAccess.GetConfiguration();
        _adService.Init(std::move(config));
    } catch (const platform::async::OperationCanceledException&) {
        throw;
    } catch (...) {
        platform::loop::MainLoop::Current().ReportUnhandled(std::current_exception(), "advertisements start");
    }
}

}  // namespace Corvel::Domain::UseCases::Ads
