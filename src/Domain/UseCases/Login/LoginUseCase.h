#pragma once

// The start-up's login: first the default authentication (device identifier), and on request the
// fallback bound under InjectionReferences::FallBackLogin (the game-services account). Each attempt
// logs its start and the player id it ended with, whatever the outcome. Built without a fallback
// (a composition that has none), LoginFallBack answers false without a backend call.

#include <string>

#include "Domain/DataAccess/IAuthenticateService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Login/ILoginRequester.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Login {

class LoginUseCase final : public ILoginRequester {
public:
    LoginUseCase(DataAccess::IAuthenticateService& authenticateService,
                 DataAccess::IAuthenticateService& fallBack, Services::Debug::IDebugService& debugService)
        : _authenticateService(authenticateService), _fallBack(&fallBack), _debugService(debugService) {}
    // Without a fallback login.
    LoginUseCase(DataAccess::IAuthenticateService& authenticateService,
                 Services::Debug::IDebugService& debugService)
        : _authenticateService(authenticateService), _fallBack(nullptr), _debugService(debugService) {}

    platform::async::Task<bool> Login() override;
    platform::async::Task<bool> LoginFallBack() override;

private:
    DataAccess::IAuthenticateService& _authenticateService;
    DataAccess::IAuthenticateService* _fallBack;  // null: none
    Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::Domain::UseCases::Login

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Login::LoginUseCase> {
    using Args = platform::di::Args<Corvel::Domain::DataAccess::IAuthenticateService,
                                    platform::di::Id<Corvel::Domain::DataAccess::IAuthenticateService,
                                                     Corvel::Shared::InjectionReferences::FallBackLogin>,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
