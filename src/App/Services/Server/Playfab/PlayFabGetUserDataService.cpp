#include "App/Services/Server/Playfab/PlayFabGetUserDataService.h"

#include <exception>
#include <utility>

#include "Shared/Helpers.h"

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;
using platform::async::Task;
using SystemUtilities::Optional;

Task<Optional<DataResult>> PlayFabGetUserDataService::Get(std::vector<std::string> keys) {
    const be::GetPlayerDataRequest request{std::move(keys)};
    Task<be::PlayerDataResult> call = _client.GetPlayerData(request);
    try {
        be::PlayerDataResult result = co_await std::move(call);
        DataResult data;
        for (auto& [key, record] : result.Data)
            data.Data.emplace(key, std::move(record.Value));
        co_return Optional<DataResult>(std::move(data));
    } catch (const std::exception& error) {
        _debugService.Log(Shared::Helpers::Red(error.what()));
    }
    co_return Optional<DataResult>();
}

}  // namespace Corvel::App::Services::Server::Playfab
