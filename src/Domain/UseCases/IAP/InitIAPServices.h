#pragma once

// The start-up's step that starts the purchase service: Initialize awaits IIAPService::Initialize
// and completes when it does; its failure reaches the caller.

#include "Domain/UseCases/IAP/IIAPService.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::IAP {

class InitIAPServices {
public:
    explicit InitIAPServices(IIAPService& iapService) : _iapService(iapService) {}
    virtual ~InitIAPServices() = default;

    virtual platform::async::Task<> Initialize() { co_await _iapService.Initialize(); }

private:
    IIAPService& _iapService;
};

}  // namespace Corvel::Domain::UseCases::IAP

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::IAP::InitIAPServices> {
    using Args = platform::di::Args<Corvel::Domain::UseCases::IAP::IIAPService>;
};
