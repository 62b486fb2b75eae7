/*
 * Translates the port's separate methods into the smaller set of calls that an analytics strategy
 * offers. Several methods meet in one strategy call and differ mainly in the kind they pass, so
 * the kind is what tells the events apart further on. The service keeps no state besides the
 * strategy reference. The send methods return the strategy's own task, so awaiting one waits for
 * the strategy's work.
 */
#pragma once

// The system's analytics port on one strategy: each call is passed on as it is, the ad events
// with their kind, the level events as progression events (started and failed with score 0), and
// purchases under the store "Google Play Store" without their receipt and signature.

#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "InterfacesAdapters/Analytic/IAnalyticStrategy.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::Analytic {

class AnalyticService final : public Domain::UseCases::Analytics::IAnalyticsService {
public:
    explicit AnalyticService(IAnalyticStrategy& analyticStrategy) : _analyticStrategy(analyticStrategy) {}

    // Pairs with the int overload below: an argument of type double, such as 0.5, fits both
    // equally and does not compile, so callers write 0.5f.
    platform::async::Task<> SendEvent(std::string eventName, std::string parameterName,
                                      float parameterValue) override {
        return _analyticStrategy.SendEvent(std::move(eventName), std::move(parameterName), parameterValue);
    }
    // Kept apart from the float overload so that a whole number reaches the strategy as an int: a
    // count of 1 is not turned into 1.0f.
    platform::async::Task<> SendEvent(std::string eventName, std::string parameterName,
                                      int parameterValue) override {
        return _analyticStrategy.SendEvent(std::move(eventName), std::move(parameterName), parameterValue);
    }
    platform::async::Task<> SendAdRewardedVideoEvent(std::string eventName, std::string adUnit,
                                                     std::string adNetwork) override {
        return _analyticStrategy.SendAdTrackingEvent(Shared::AnalyticAdType::RewardedVideo,
                                                     std::move(eventName), std::move(adUnit),
                                                     std::move(adNetwork));
    }
    platform::async::Task<> SendAdInterstitialEvent(std::string eventName, std::string adUnit,
                                                    std::string adNetwork) override {
        return _analyticStrategy.SendAdTrackingEvent(Shared::AnalyticAdType::Interstitial,
                                                     std::move(eventName), std::move(adUnit),
                                                     std::move(adNetwork));
    }
    platform::async::Task<> SendAdBannerEvent(std::string eventName, std::string adUnit,
                                              std::string adNetwork) override {
        return _analyticStrategy.SendAdTrackingEvent(Shared::AnalyticAdType::Banner, std::move(eventName),
                                                     std::move(adUnit), std::move(adNetwork));
    }
    // The 0 fills the score that the strategy's shared signature requires. A completed level may
    // also carry 0, so tell the outcome by the progression type, not by the score.
    platform::async::Task<> SendLevelStartedEvent(std::string area, std::string level,
                                                  Shared::SolvaneLevelDifficulty difficulty) override {
        return _analyticStrategy.SendProgressionEvent(Shared::AnalyticProgressionType::Started,
                                                      std::move(area), std::move(level), difficulty, 0);
    }
    platform::async::Task<> SendLevelCompletedEvent(std::string area, std::string level,
                                                    Shared::SolvaneLevelDifficulty difficulty,
                                                    int score) override {
        return _analyticStrategy.SendProgressionEvent(Shared::AnalyticProgressionType::Completed,
                                                      std::move(area), std::move(level), difficulty, score);
    }
    platform::async::Task<> SendLevelFailedEvent(std::string area, std::string level,
                                                 Shared::SolvaneLevelDifficulty difficulty) override {
        return _analyticStrategy.SendProgressionEvent(Shared::AnalyticProgressionType::Failed,
                                                      std::move(area), std::move(level), difficulty, 0);
    }
    // The two empty braces at the end of the call become empty strings, which the strategy's
    // contract reads as not passed on. The parameter names are commented out because the values
    // are not used.
    platform::async::Task<> SendInAppPurchaseEvent(std::string currency, float price, std::string productId,
                                                   std::string productType, std::string /*receipt*/,
                                                   std::string /*signature*/) override {
        return _analyticStrategy.SendInAppPurchaseEvent("Google Play Store", std::move(currency), price,
                                                        std::move(productId), std::move(productType), {}, {});
    }
    // The configuration is passed on as an lvalue, so the strategy's by-value parameter is a
    // separate copy.
    void Init(Entities::Analytics::AnalyticsConfiguration config) override { _analyticStrategy.Init(config); }

private:
    // Held by reference, not owned: the strategy must outlive this service.
    IAnalyticStrategy& _analyticStrategy;
};

}  // namespace Corvel::InterfacesAdapters::Analytic

// Names the constructor's parameter type without its reference, so change both together. It stands
// outside the Corvel namespaces because a specialization must be declared in a namespace that
// encloses the template.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Analytic::AnalyticService> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Analytic::IAnalyticStrategy>;
};
