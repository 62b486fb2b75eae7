#pragma once

// IIAPConfigurationDataAccess over the configuration asset the installers hand over: after a 10 ms wait (real
// time) every call builds a new record from the asset's catalogue flag (the product list stays absent).
// Nothing is cached; nothing fails. Main thread only.

#include "App/Services/IAP/IAPConfigurationObject.h"
#include "Domain/DataAccess/IIAPConfigurationDataAccess.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class IAPConfigurationProvider final : public Domain::DataAccess::IIAPConfigurationDataAccess {
public:
    explicit IAPConfigurationProvider(Services::IAP::IAPConfigurationObject& configuration)
        : _configuration(configuration) {}

    platform::async::Task<Entities::IAP::IAPConfiguration> GetConfiguration() override;

private:
    Services::IAP::IAPConfigurationObject& _configuration;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::IAPConfigurationProvider> {
    using Args = platform::di::Args<Corvel::App::Services::IAP::IAPConfigurationObject>;
};
