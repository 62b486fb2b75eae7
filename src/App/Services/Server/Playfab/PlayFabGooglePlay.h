#pragma once

// The fallback login (IAuthenticateService under FallBackLogin 510): signs the player in to the
// phone's game services, then logs in to the backend with the server auth code obtained there and
// the backend title id, creating the account on first use. A cancelled or failed sign-in answers
// false without contacting the backend; so does an error while preparing the backend login. The
// auth code is a credential and is never logged.

#include "App/Services/Server/Playfab/IGameServicesSignIn.h"
#include "App/Services/Server/Playfab/PlayFabSettings.h"
#include "App/Services/Server/Playfab/PlayfabLogin.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabGooglePlay final : public PlayfabLogin {
public:
    PlayFabGooglePlay(Domain::Services::Debug::IDebugService& debugService,
                      platform::backend::BackendClient& client, IGameServicesSignIn& gameServices,
                      PlayFabSettings& settings)
        : PlayfabLogin(debugService), _client(client), _gameServices(gameServices), _settings(settings) {}

protected:
    void Login(LoginSource completionSource) override;

private:
    platform::async::Task<> Run(LoginSource source);

    platform::backend::BackendClient& _client;
    IGameServicesSignIn& _gameServices;
    PlayFabSettings& _settings;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabGooglePlay> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::backend::BackendClient,
                           Corvel::App::Services::Server::Playfab::IGameServicesSignIn,
                           Corvel::App::Services::Server::Playfab::PlayFabSettings>;
};
