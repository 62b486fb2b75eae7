#pragma once

// Checks a game-services server auth code. The service cannot ask the real game-services provider
// to verify a code, so it asks a verifier that the host plugs in; without one, game-services
// logins are refused. Auth codes are credentials: a verifier must not log them.

#include <optional>
#include <string>

namespace platform::backend {

class IAuthCodeVerifier {
public:
    virtual ~IAuthCodeVerifier() = default;

    // The stable id of the game-services account that the code proves, or nullopt when the code
    // is not valid for the title. Called on a request thread of the service, possibly from
    // several threads at once; it may block.
    virtual std::optional<std::string> Verify(const std::string& titleId,
                                              const std::string& serverAuthCode) = 0;
};

}  // namespace platform::backend
