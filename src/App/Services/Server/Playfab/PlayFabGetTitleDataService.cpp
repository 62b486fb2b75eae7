#include "App/Services/Server/Playfab/PlayFabGetTitleDataService.h"

#include <exception>
#include <string>
#include <utility>

#include "Shared/Helpers.h"

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;
using platform::async::Task;
using SystemUtilities::Optional;

Task<Optional<DataResult>> PlayFabGetTitleDataService::Get(std::vector<std::string> keys) {
    const be::GetTitleDataRequest request{std::move(keys)};
    Task<be::TitleDataResult> call = _client.GetTitleData(request);
    try {
        be::TitleDataResult result = co_await std::move(call);
        co_return Optional<DataResult>(DataResult{std::move(result.Data)});
    } catch (const std::exception& error) {
        _debugService.Log(Shared::Helpers::Red(std::string("GetTitleData error: ") + error.what()));
    }
    co_return Optional<DataResult>();
}

}  // namespace Corvel::App::Services::Server::Playfab
