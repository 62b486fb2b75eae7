#pragma once

// A stand-in for the game-services sign-in on machines without the phone's game services: it
// answers as the SDK does toward the game (the sign-in result arrives on a later pass of the main
// loop, never inside the call) with a configured outcome and auth code. The code is checked by the
// backend's auth-code verifier, which the host plugs into the service. Main thread only.

#include <memory>
#include <string>

#include "App/Services/Server/Playfab/IGameServicesSignIn.h"
#include "platform/loop/MainLoop.h"

namespace Corvel::App::Services::Server::Playfab {

struct LocalGameServicesSettings {
    bool SignInSucceeds = false;  // false: the player cancels the sign-in
    std::string ServerAuthCode;
};

class LocalGameServicesSignIn final : public IGameServicesSignIn {
public:
    explicit LocalGameServicesSignIn(LocalGameServicesSettings settings, platform::loop::MainLoop& loop)
        : _settings(std::move(settings)), _loop(loop) {}
    ~LocalGameServicesSignIn() override { *_alive = false; }
    LocalGameServicesSignIn(const LocalGameServicesSignIn&) = delete;
    LocalGameServicesSignIn& operator=(const LocalGameServicesSignIn&) = delete;

    void Initialize(const GameServicesConfiguration& configuration) override {
        _configuration = configuration;
    }
    void SetDebugLogEnabled(bool enabled) override { _debugLog = enabled; }
    void Activate() override { _active = true; }
    platform::async::Task<bool> AuthenticateLocalUser() override;
    std::string GetServerAuthCode() override;

    const GameServicesConfiguration& Configuration() const { return _configuration; }
    bool IsActive() const { return _active; }
    int SignInCount() const { return _signIns; }

private:
    LocalGameServicesSettings _settings;
    platform::loop::MainLoop& _loop;
    GameServicesConfiguration _configuration;
    bool _debugLog = false;
    bool _active = false;
    bool _signedIn = false;
    int _signIns = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // a late answer finds us gone
};

}  // namespace Corvel::App::Services::Server::Playfab
