/*
 * Waits first and reads the catalogue flag afterwards, so the record reflects the asset as it is
 * then.
 */
#include "App/DataAccess/IAPConfigurationProvider.h"

#include <string>
#include <utility>

#include "platform/async/Waits.h"

namespace Corvel::App::DataAccess {

platform::async::Task<Entities::IAP::IAPConfiguration> IAPConfigurationProvider::GetConfiguration() {
    platform::async::Task<> wait = platform::async::Delay(10);
    co_await std::move(wait);
    // Gives the out parameter a defined value beforehand.
    bool withCatalog = false;
    _configuration.GetInitializeWithCatalog(withCatalog);
    co_return Entities::IAP::IAPConfiguration(withCatalog);
}

}  // namespace Corvel::App::DataAccess
