#pragma once

// The phone's game-services sign-in, as the fallback login uses it: configure the client, sign the
// local user in (answered later, on the main loop, with a success flag), then fetch a one-time
// server auth code that the backend verifies. The auth code is a credential: implementations never
// log it. Main thread only.

#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace Corvel::App::Services::Server::Playfab {

struct GameServicesConfiguration {
    std::vector<std::string> Scopes;  // OAuth scopes, e.g. "profile"
    bool RequestServerAuthCode = false;
    bool ForceRefreshServerAuthCode = false;  // false: a code already issued may be reused
};

class IGameServicesSignIn {
public:
    virtual ~IGameServicesSignIn() = default;

    virtual void Initialize(const GameServicesConfiguration& configuration) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes this client the active social platform.
    virtual void Activate() = 0;
    virtual platform::async::Task<bool> AuthenticateLocalUser() = 0;
    // Valid after a successful sign-in of a client configured with RequestServerAuthCode.
    virtual std::string GetServerAuthCode() = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab
