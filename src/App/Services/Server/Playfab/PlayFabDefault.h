#pragma once

// The custom-id login: the device's unique identifier as the backend's custom id, creating the
// account on first use. Bound nowhere.

#include "App/Services/Server/Playfab/DeviceIdentifierLogin.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabDefault final
    : public DeviceIdentifierLogin<platform::backend::LoginWithCustomIdRequest,
                                   &platform::backend::LoginWithCustomIdRequest::CustomId,
                                   &platform::backend::BackendClient::LoginWithCustomId> {
public:
    using DeviceIdentifierLogin::DeviceIdentifierLogin;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabDefault> {
    using Args = Corvel::App::Services::Server::Playfab::PlayFabDefault::InjectArgs;
};
