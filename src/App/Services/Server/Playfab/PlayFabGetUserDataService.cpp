/*
 * Supplies the sending, converting and failure-text steps for the player's data, flattening each
 * record to its value.
 */
#include "App/Services/Server/Playfab/PlayFabGetUserDataService.h"

#include <utility>

namespace Corvel::App::Services::Server::Playfab {

platform::async::Task<UserDataRead::Answer> UserDataRead::Send(platform::backend::BackendClient& client,
                                                               const Request& request) {
    return client.GetPlayerData(request);
}

DataResult UserDataRead::ToResult(Answer answer) {
    DataResult data;
    // The answer is this function's own, so value texts are moved out. With no records the loop is
    // skipped and the map stays empty.
    for (auto& entry : answer.Data)
        data.Data.emplace(entry.first, std::move(entry.second.Value));
    return data;
}

std::string UserDataRead::FailureText(const std::exception& error) {
    return error.what();
}

}  // namespace Corvel::App::Services::Server::Playfab
