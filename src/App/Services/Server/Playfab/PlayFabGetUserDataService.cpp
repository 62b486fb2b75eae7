#include "App/Services/Server/Playfab/PlayFabGetUserDataService.h"

#include <utility>

namespace Corvel::App::Services::Server::Playfab {

platform::async::Task<UserDataRead::Answer> UserDataRead::Send(platform::backend::BackendClient& client,
                                                               const Request& request) {
    return client.GetPlayerData(request);
}

DataResult UserDataRead::ToResult(Answer answer) {
    DataResult data;
    for (auto& [key, record] : answer.Data)
        data.Data.emplace(key, std::move(record.Value));
    return data;
}

std::string UserDataRead::FailureText(const std::exception& error) {
    return error.what();
}

}  // namespace Corvel::App::Services::Server::Playfab
