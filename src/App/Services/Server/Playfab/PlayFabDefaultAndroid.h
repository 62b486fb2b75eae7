#pragma once

// The default login (IAuthenticateService without id): the device's unique identifier as the
// backend's Android device id, creating the account on first use.

#include "App/Services/Server/Playfab/DeviceIdentifierLogin.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabDefaultAndroid final
    : public DeviceIdentifierLogin<platform::backend::LoginWithDeviceIdRequest,
                                   &platform::backend::LoginWithDeviceIdRequest::AndroidDeviceId,
                                   &platform::backend::BackendClient::LoginWithDeviceId> {
public:
    using DeviceIdentifierLogin::DeviceIdentifierLogin;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabDefaultAndroid> {
    using Args = Corvel::App::Services::Server::Playfab::PlayFabDefaultAndroid::InjectArgs;
};
