/*
 * Builds the offer-wall record from two strings that the configuration asset writes into locals,
 * once a short wait has ended.
 */
#include "App/DataAccess/OfferWallConfigurationProvider.h"

#include <string>
#include <utility>

#include "platform/async/Waits.h"

namespace Corvel::App::DataAccess {

platform::async::Task<Entities::OfferWalls::OfferwallConfiguration>
OfferWallConfigurationProvider::GetConfiguration() {
    platform::async::Task<> wait = platform::async::Delay(10);
    // The coroutine uses _configuration after resuming, so the provider must outlive the wait.
    co_await std::move(wait);
    std::string id;
    std::string placement;
    _configuration.GetOfferWallUnitId(id);
    _configuration.GetOfferWallPlacementId(placement);
    co_return Entities::OfferWalls::OfferwallConfiguration(std::move(id), std::move(placement));
}

}  // namespace Corvel::App::DataAccess
