/*
 * Reads a catalogue in one awaited backend call and turns the outcome into an Optional, so a
 * failed await reaches the caller as an empty value and a log line, not as an exception.
 */
#include "App/Services/Server/Playfab/PlayFabCatalog.h"

#include <exception>
#include <utility>

#include "Shared/Helpers.h"

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;
using platform::async::Task;
using SystemUtilities::Optional;

Task<Optional<std::vector<be::CatalogItem>>> PlayFabCatalog::GetItems(std::string id) {
    const be::GetCatalogRequest request{std::move(id)};
    Task<be::CatalogResult> call = _client.GetCatalog(request);
    try {
        be::CatalogResult result = co_await std::move(call);
        _debugService.Log(Shared::Helpers::Green("Ok Catalog"));
        // A catalogue with zero items still gives a present Optional holding an empty vector,
        // which keeps it distinct from a failed read.
        co_return Optional<std::vector<be::CatalogItem>>(std::move(result.Catalog));
    } catch (const std::exception& error) {
        _debugService.LogError(Shared::Helpers::Red(error.what()));
    }
    // Reached only after the handler above has logged the failure.
    co_return Optional<std::vector<be::CatalogItem>>();
}

}  // namespace Corvel::App::Services::Server::Playfab
