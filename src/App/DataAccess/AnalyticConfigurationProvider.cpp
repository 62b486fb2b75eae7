/*
 * Reads the flag only after the wait, so the record holds its value at that moment, and the
 * provider must still exist then.
 */
#include "App/DataAccess/AnalyticConfigurationProvider.h"

#include <string>
#include <utility>

#include "platform/async/Waits.h"

namespace Corvel::App::DataAccess {

platform::async::Task<Entities::Analytics::AnalyticsConfiguration>
AnalyticConfigurationProvider::GetConfiguration() {
    platform::async::Task<> wait = platform::async::Delay(10);
    co_await std::move(wait);
    co_return Entities::Analytics::AnalyticsConfiguration(_configuration.ValidatePurchaseAndroid);
}

}  // namespace Corvel::App::DataAccess
