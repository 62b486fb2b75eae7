#pragma once

// IOfferWallConfigurationDataAccess over the configuration asset the installers hand over: after a 10 ms wait
// (real time) every call builds a new record from the asset's unit id and placement id (the iOS unit id is
// not read). Nothing is cached; nothing fails. Main thread only.

#include "App/Services/Offerwalls/OfferwallConfigurationObject.h"
#include "Domain/DataAccess/IOfferWallConfigurationDataAccess.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class OfferWallConfigurationProvider final : public Domain::DataAccess::IOfferWallConfigurationDataAccess {
public:
    explicit OfferWallConfigurationProvider(Services::Offerwalls::OfferwallConfigurationObject& configuration)
        : _configuration(configuration) {}

    platform::async::Task<Entities::OfferWalls::OfferwallConfiguration> GetConfiguration() override;

private:
    Services::Offerwalls::OfferwallConfigurationObject& _configuration;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::OfferWallConfigurationProvider> {
    using Args = platform::di::Args<Corvel::App::Services::Offerwalls::OfferwallConfigurationObject>;
};
