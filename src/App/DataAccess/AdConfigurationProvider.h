#pragma once

// IAdConfigurationDataAccess over the configuration asset the installers hand over: after a 10 ms wait (real
// time) every call builds a new record from the asset's unit id, rewarded placement and interstitial
// placement (the iOS unit id is not read). Nothing is cached; nothing fails. Main thread only.

#include "App/Services/Ads/AdConfigurationObject.h"
#include "Domain/DataAccess/IAdConfigurationDataAccess.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class AdConfigurationProvider final : public Domain::DataAccess::IAdConfigurationDataAccess {
public:
    explicit AdConfigurationProvider(Services::Ads::AdConfigurationObject& configuration)
        : _configuration(configuration) {}

    platform::async::Task<Entities::Ads::AdConfiguration> GetConfiguration() override;

private:
    Services::Ads::AdConfigurationObject& _configuration;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::AdConfigurationProvider> {
    using Args = platform::di::Args<Corvel::App::Services::Ads::AdConfigurationObject>;
};
