#pragma once

// A purchase strategy for a store this game never shipped on: it contacts no store. Bound nowhere.
// Init answers SuccessfullyInitialized at once; prices are empty; a purchase pauses the game, is
// answered false and resumes it at once; a restore answers false and leaves the game running, so a
// configuration that binds it is never left waiting or paused.

#include <string>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Host/ITimeScale.h"
#include "Domain/Services/Serializer/ISerializer.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "InterfacesAdapters/IAP/IIAPStrategy.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::IAP {

class HuaweiIAPStrategy final : public InterfacesAdapters::IAP::IIAPStrategy {
public:
    HuaweiIAPStrategy(Domain::Services::Debug::IDebugService& debugService,
                      Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                      Domain::Services::Serializer::ISerializer& serializer,
                      Domain::Services::Host::ITimeScale& timeScale)
        : _debugService(debugService),
          _analyticsService(analyticsService),
          _serializer(serializer),
          _timeScale(timeScale) {}

    platform::async::Task<Domain::UseCases::IAP::IAPState> Init(
        Entities::IAP::IAPConfiguration configuration) override;
    platform::async::Task<bool> Restore() override;
    std::string GetPrice(const std::string&) override { return {}; }
    std::string GetCurrencyCode() override { return _currencyCode; }
    platform::async::Task<bool> Purchase(std::string productId) override;
    void OnInitializeIAPSuccess();

private:
    Domain::UseCases::IAP::IAPState _state = Domain::UseCases::IAP::IAPState::PendingInitialize;
    Domain::Services::Debug::IDebugService& _debugService;
    [[maybe_unused]] Domain::UseCases::Analytics::IAnalyticsService& _analyticsService;
    [[maybe_unused]] Domain::Services::Serializer::ISerializer& _serializer;
    Domain::Services::Host::ITimeScale& _timeScale;
    std::string _currencyCode;  // nothing sets it
};

}  // namespace Corvel::App::Services::IAP

template <>
struct platform::di::Inject<Corvel::App::Services::IAP::HuaweiIAPStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                                    Corvel::Domain::Services::Serializer::ISerializer,
                                    Corvel::Domain::Services::Host::ITimeScale>;
};
