#pragma once

// IAnalyticConfigurationDataAccess over the configuration asset the installers hand over: after a 10 ms wait
// (real time) every call builds a new record from the asset's ValidatePurchaseAndroid flag. Nothing is
// cached; nothing fails. Main thread only.

#include "App/Services/Analytic/AnalyticConfigurationObject.h"
#include "Domain/DataAccess/IAnalyticConfigurationDataAccess.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class AnalyticConfigurationProvider final : public Domain::DataAccess::IAnalyticConfigurationDataAccess {
public:
    explicit AnalyticConfigurationProvider(Services::Analytic::AnalyticConfigurationObject& configuration)
        : _configuration(configuration) {}

    platform::async::Task<Entities::Analytics::AnalyticsConfiguration> GetConfiguration() override;

private:
    Services::Analytic::AnalyticConfigurationObject& _configuration;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::AnalyticConfigurationProvider> {
    using Args = platform::di::Args<Corvel::App::Services::Analytic::AnalyticConfigurationObject>;
};
