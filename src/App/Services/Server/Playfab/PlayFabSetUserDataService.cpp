#include "App/Services/Server/Playfab/PlayFabSetUserDataService.h"

#include <exception>
#include <string>
#include <utility>

#include "Shared/Helpers.h"
#include "platform/async/OperationCanceledException.h"

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;
using platform::async::Task;

Task<bool> PlayFabSetUserDataService::Set(std::map<std::string, std::string> data) {
    be::UpdatePlayerDataRequest request;
    request.Data = std::move(data);
    Task<> call = _client.UpdatePlayerData(request);
    std::string failure;
    try {
        co_await std::move(call);
    } catch (const std::exception& error) {
        failure = std::string("UpdateUserData error: ") + error.what();
    }
    if (!failure.empty()) {
        _debugService.Log(Shared::Helpers::Red(failure));
        // A refused write is reported as a cancellation, so an awaiting caller cannot mistake it
        // for a false answer.
        throw platform::async::OperationCanceledException(failure);
    }
    _debugService.Log(Shared::Helpers::Green("UpdateUserData success"));
    co_return true;
}

}  // namespace Corvel::App::Services::Server::Playfab
