#pragma once

// The offerwall's start step: reads the configured identifiers and hands them to the service.
// Runs once when the application container is complete; nobody awaits it (an error goes to the
// loop's unhandled-error report and nothing retries it).

#include "Domain/DataAccess/IOfferWallConfigurationDataAccess.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "Domain/UseCases/OfferWalls/IOfferWallService.h"
#include "platform/async/Task.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::OfferWalls {

class InitOfferWallServiceUseCase final : public platform::di::IInitializable {
public:
    InitOfferWallServiceUseCase(
        IOfferWallService& offerWallService,
        DataAccess::IOfferWallConfigurationDataAccess& offerWallConfigurationDataAccess,
        Services::Host::IUnhandledErrorSink& errorSink)
        : _offerWallService(offerWallService),
          _offerWallConfigurationDataAccess(offerWallConfigurationDataAccess),
          _errorSink(errorSink) {}

    void Initialize() override { _run = Run(); }

private:
    platform::async::Task<> Run();

    IOfferWallService& _offerWallService;
    DataAccess::IOfferWallConfigurationDataAccess& _offerWallConfigurationDataAccess;
    Services::Host::IUnhandledErrorSink& _errorSink;
    platform::async::Task<> _run;
};

}  // namespace Corvel::Domain::UseCases::OfferWalls

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::OfferWalls::InitOfferWallServiceUseCase> {
    using Args = platform::di::Args<Corvel::Domain::UseCases::OfferWalls::IOfferWallService,
                                    Corvel::Domain::DataAccess::IOfferWallConfigurationDataAccess,
                                    Corvel::Domain::Services::Host::IUnhandledErrorSink>;
};
