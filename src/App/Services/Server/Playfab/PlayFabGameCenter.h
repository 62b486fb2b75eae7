#pragma once

// The login of a platform this game does not support: every attempt answers false at once,
// without contacting the backend. Bound nowhere.

#include "App/Services/Server/Playfab/PlayfabLogin.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabGameCenter final : public PlayfabLogin {
public:
    explicit PlayFabGameCenter(Domain::Services::Debug::IDebugService& debugService)
        : PlayfabLogin(debugService) {}

protected:
    void Login(LoginSource completionSource) override { completionSource.TrySetResult(false); }
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabGameCenter> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService>;
};
