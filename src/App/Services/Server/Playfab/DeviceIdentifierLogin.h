#pragma once

// A backend login by the device's unique identifier, creating the account on first use: the
// request type, the request member that carries the identifier and the client call that sends it
// are the variant's own (PlayFabDefaultAndroid: the device-id login, PlayFabDefault: the
// custom-id login). The backend's answer goes to OnSuccess or OnError.

#include <exception>
#include <string>
#include <utility>

#include "App/Services/Server/Playfab/PlayfabLogin.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"
#include "platform/engine/Application.h"

namespace Corvel::App::Services::Server::Playfab {

template <class Request, std::string Request::*Identifier,
          platform::async::Task<platform::backend::LoginResult> (platform::backend::BackendClient::*Send)(
              const Request&)>
class DeviceIdentifierLogin : public PlayfabLogin {
public:
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<Domain::Services::Debug::IDebugService,
                                          platform::backend::BackendClient, platform::engine::Application>;

    DeviceIdentifierLogin(Domain::Services::Debug::IDebugService& debugService,
                          platform::backend::BackendClient& client,
                          platform::engine::Application& application)
        : PlayfabLogin(debugService), _client(client), _application(application) {}

protected:
    void Login(LoginSource completionSource) override {
        Request request;
        request.*Identifier = _application.DeviceUniqueIdentifier();
        request.CreateAccount = true;
        Keep(Run(std::move(request), std::move(completionSource)));
    }

private:
    platform::async::Task<> Run(Request request, LoginSource source) {
        platform::async::Task<platform::backend::LoginResult> call = (_client.*Send)(request);
        std::string failure;
        try {
            const platform::backend::LoginResult result = co_await std::move(call);
            OnSuccess(result, source);
            co_return;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        OnError(failure, source);
    }

    platform::backend::BackendClient& _client;
    platform::engine::Application& _application;
};

}  // namespace Corvel::App::Services::Server::Playfab
