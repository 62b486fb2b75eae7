#pragma once

// The analytics strategy the application binds, on the analytics SDK.

#include "Domain/Services/Debug/IDebugService.h"
#include "InterfacesAdapters/Analytic/IAnalyticStrategy.h"
#include "platform/di/Inject.h"

namespace platform::sdk {
class AnalyticsSdk;
}

namespace Corvel::App::Services::Analytic {

// Until the SDK reports that it has finished initialising every send does nothing. Every send
// returns an already completed task; once initialised, an out-of-range kind or difficulty raises
// std::out_of_range naming the argument, before anything is sent.
class ByteBrewStrategy final : public InterfacesAdapters::Analytic::IAnalyticStrategy {
public:
    ByteBrewStrategy(Domain::Services::Debug::IDebugService& debugService, platform::sdk::AnalyticsSdk& sdk)
        : _debugService(debugService), _sdk(sdk) {}

    // The SDK event `eventName` with the parameter text "<parameterName>=<value>".
    platform::async::Task<> SendEvent(std::string eventName, std::string parameterName,
                                      float parameterValue) override;
    platform::async::Task<> SendEvent(std::string eventName, std::string parameterName,
                                      int parameterValue) override;
    // The SDK ad event (reward / interstitial / banner; location = eventName, ad id = adUnit, provider =
    // adNetwork), then the custom event "<Kind><eventName>" amount=1.
    platform::async::Task<> SendAdTrackingEvent(Shared::AnalyticAdType adType, std::string eventName,
                                                std::string adUnit, std::string adNetwork) override;
    // Stage "<level>_<easy|normal|hard>"; the SDK progression event on the area, then "<stage>_Started"
    // started=1, "<stage>_Failed" failed=0 or "<stage>_Completed" score=<score> (completed events also
    // carry the score as their value).
    platform::async::Task<> SendProgressionEvent(Shared::AnalyticProgressionType progressionType,
                                                 std::string area, std::string level,
                                                 Shared::SolvaneLevelDifficulty difficulty,
                                                 int score) override;
    // The validated form with receipt and signature when the configuration asks for purchase
    // validation, else the plain form.
    platform::async::Task<> SendInAppPurchaseEvent(std::string store, std::string currency, float price,
                                                   std::string productId, std::string productType,
                                                   std::string receipt, std::string signature) override;
    // Keeps the purchase-validation flag and starts the SDK.
    void Init(Entities::Analytics::AnalyticsConfiguration config) override;

private:
    bool _validatePurchaseAndroid = false;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
    platform::sdk::AnalyticsSdk& _sdk;
};

}  // namespace Corvel::App::Services::Analytic

template <>
struct platform::di::Inject<Corvel::App::Services::Analytic::ByteBrewStrategy> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::sdk::AnalyticsSdk>;
};
