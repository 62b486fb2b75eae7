#pragma once

// The analytics start step: reads the configuration and hands it to the analytics service. Runs
// once when the application container is complete; nobody awaits it (an error goes to the loop's
// unhandled-error report).

#include "Domain/DataAccess/IAnalyticConfigurationDataAccess.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Analytics {

class InitAnalyticUseCase final : public platform::di::IInitializable {
public:
    InitAnalyticUseCase(IAnalyticsService& analyticService,
                        DataAccess::IAnalyticConfigurationDataAccess& analyticConfigurationDataAccess,
                        Services::Host::IUnhandledErrorSink& errorSink)
        : _analyticService(analyticService),
          _analyticConfigurationDataAccess(analyticConfigurationDataAccess),
          _errorSink(errorSink) {}

    void Initialize() override { _run = Run(); }

private:
    platform::async::Task<> Run();

    IAnalyticsService& _analyticService;
    DataAccess::IAnalyticConfigurationDataAccess& _analyticConfigurationDataAccess;
    Services::Host::IUnhandledErrorSink& _errorSink;
    platform::async::Task<> _run;  // stops with this object
};

}  // namespace Corvel::Domain::UseCases::Analytics

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Analytics::InitAnalyticUseCase> {
    using Args = platform::di::Args<Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                                    Corvel::Domain::DataAccess::IAnalyticConfigurationDataAccess,
                                    Corvel::Domain::Services::Host::IUnhandledErrorSink>;
};
