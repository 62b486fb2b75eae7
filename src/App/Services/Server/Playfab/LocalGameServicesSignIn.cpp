/*
 * Answers a sign-in from the settings given at construction. A callback posted to the main loop
 * delivers the result and sets the flag that GetServerAuthCode depends on.
 */
#include "App/Services/Server/Playfab/LocalGameServicesSignIn.h"

#include "platform/async/TaskCompletionSource.h"

namespace Corvel::App::Services::Server::Playfab {

platform::async::Task<bool> LocalGameServicesSignIn::AuthenticateLocalUser() {
    ++_signIns;
    platform::async::TaskCompletionSource<bool> source;
    // Decided now, so an Activate made before the callback runs comes too late for this attempt.
    const bool succeeds = _settings.SignInSucceeds && _active;
    _loop.Post([this, alive = _alive, source, succeeds]() mutable {
        // The flag is shared, so a callback running after destruction skips the member yet still
        // answers the waiting caller.
        if (*alive) _signedIn = succeeds;
        source.TrySetResult(succeeds);
    });
    return source.Task();
}

std::string LocalGameServicesSignIn::GetServerAuthCode() {
    if (!_signedIn || !_configuration.RequestServerAuthCode) return {};
    return _settings.ServerAuthCode;
}

}  // namespace Corvel::App::Services::Server::Playfab
