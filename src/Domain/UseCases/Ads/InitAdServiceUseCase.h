#pragma once

// The advertisements' start step: reads the configured identifiers and hands them to the service.
// Runs once when the application container is complete; nobody awaits it (an error goes to the
// loop's unhandled-error report).

#include "Domain/DataAccess/IAdConfigurationDataAccess.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "Domain/UseCases/Ads/IAdService.h"
#include "platform/async/Task.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Ads {

class InitAdServiceUseCase final : public platform::di::IInitializable {
public:
    InitAdServiceUseCase(IAdService& adService,
                         DataAccess::IAdConfigurationDataAccess& adConfigurationDataAccess,
                         Services::Host::IUnhandledErrorSink& errorSink)
        : _adService(adService),
          _adConfigurationDataAccess(adConfigurationDataAccess),
          _errorSink(errorSink) {}

    void Initialize() override { _run = Run(); }

private:
    platform::async::Task<> Run();

    IAdService& _adService;
    DataAccess::IAdConfigurationDataAccess& _adConfigurationDataAccess;
    Services::Host::IUnhandledErrorSink& _errorSink;
    platform::async::Task<> _run;
};

}  // namespace Corvel::Domain::UseCases::Ads

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Ads::InitAdServiceUseCase> {
    using Args = platform::di::Args<Corvel::Domain::UseCases::Ads::IAdService,
                                    Corvel::Domain::DataAccess::IAdConfigurationDataAccess,
                                    Corvel::Domain::Services::Host::IUnhandledErrorSink>;
};
