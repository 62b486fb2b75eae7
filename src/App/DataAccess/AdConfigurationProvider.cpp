/*
 * A coroutine that suspends first and reads the asset on resuming, so the provider and its asset
 * must outlive the wait.
 */
#include "App/DataAccess/AdConfigurationProvider.h"

#include <string>
#include <utility>

#include "platform/async/Waits.h"

namespace Corvel::App::DataAccess {

platform::async::Task<Entities::Ads::AdConfiguration> AdConfigurationProvider::GetConfiguration() {
    platform::async::Task<> wait = platform::async::Delay(10);
    co_await std::move(wait);
    std::string id;
    std::string placement;
    std::string interstitial;
    // The getters fill the strings in place; the record then takes them by position, unit id
    // first.
    _configuration.GetAdUnitId(id);
    _configuration.GetAdPlacementId(placement);
    _configuration.GetAdPlacementIdInterstitial(interstitial);
    co_return Entities::Ads::AdConfiguration(std::move(id), std::move(placement), std::move(interstitial));
}

}  // namespace Corvel::App::DataAccess
