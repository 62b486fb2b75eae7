#pragma once

// The logged-in player's data read (IGetDataService, bound under UserService 4; see
// BackendDataRead): the session's player; no player id is sent. Each record becomes its value text
// (permission and update time are dropped); a player without data gets a present, empty map. A
// failure is logged as the backend's error report.

#include <exception>
#include <string>

#include "App/Services/Server/Playfab/BackendDataRead.h"

namespace Corvel::App::Services::Server::Playfab {

// The per-player data store as its read sees it.
struct UserDataRead {
    UserDataRead() = delete;

    using Request = platform::backend::GetPlayerDataRequest;
    using Answer = platform::backend::PlayerDataResult;
    static platform::async::Task<Answer> Send(platform::backend::BackendClient& client,
                                              const Request& request);
    static DataResult ToResult(Answer answer);
    static std::string FailureText(const std::exception& error);
};

class PlayFabGetUserDataService final : public BackendDataRead<UserDataRead> {
public:
    using BackendDataRead::BackendDataRead;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabGetUserDataService> {
    using Args = Corvel::App::Services::Server::Playfab::PlayFabGetUserDataService::InjectArgs;
};
