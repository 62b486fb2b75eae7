#pragma once

// The default login (IAuthenticateService without id): the device's unique identifier as the
// backend's Android device id, creating the account on first use.

#include "App/Services/Server/Playfab/PlayfabLogin.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"
#include "platform/engine/Application.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabDefaultAndroid final : public PlayfabLogin {
public:
    PlayFabDefaultAndroid(Domain::Services::Debug::IDebugService& debugService,
                          platform::backend::BackendClient& client,
                          platform::engine::Application& application)
        : PlayfabLogin(debugService), _client(client), _application(application) {}

protected:
    void Login(LoginSource completionSource) override;

private:
    platform::async::Task<> Run(platform::backend::LoginWithDeviceIdRequest request, LoginSource source);

    platform::backend::BackendClient& _client;
    platform::engine::Application& _application;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabDefaultAndroid> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    platform::backend::BackendClient, platform::engine::Application>;
};
