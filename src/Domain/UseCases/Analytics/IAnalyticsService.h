#pragma once

// The system's analytics calls, each passed on to the bound analytics strategy. Every operation
// but Init returns a task; progression events name the level followed by "_" and the difficulty,
// under an area. Nothing is reported before the analytics vendor has finished initialising.
// Main thread only.

#include <string>

#include "Entities/Analytics/AnalyticsConfiguration.h"
#include "Shared/SolvaneLevelDifficulty.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual platform::async::Task<> SendEvent(std::string eventName, std::string parameterName,
                                              float parameterValue) = 0;
    virtual platform::async::Task<> SendEvent(std::string eventName, std::string parameterName,
                                              int parameterValue) = 0;
    virtual platform::async::Task<> SendAdRewardedVideoEvent(std::string eventName, std::string adUnit,
                                                             std::string adNetwork) = 0;
    virtual platform::async::Task<> SendAdInterstitialEvent(std::string eventName, std::string adUnit,
                                                            std::string adNetwork) = 0;
    virtual platform::async::Task<> SendAdBannerEvent(std::string eventName, std::string adUnit,
                                                      std::string adNetwork) = 0;
    virtual platform::async::Task<> SendLevelStartedEvent(std::string area, std::string level,
                                                          Shared::SolvaneLevelDifficulty difficulty) = 0;
    virtual platform::async::Task<> SendLevelCompletedEvent(std::string area, std::string level,
                                                            Shared::SolvaneLevelDifficulty difficulty,
                                                            int score) = 0;
    virtual platform::async::Task<> SendLevelFailedEvent(std::string area, std::string level,
                                                         Shared::SolvaneLevelDifficulty difficulty) = 0;
    virtual platform::async::Task<> SendInAppPurchaseEvent(std::string currency, float price,
                                                           std::string productId, std::string productType,
                                                           std::string receipt, std::string signature) = 0;
    virtual void Init(Entities::Analytics::AnalyticsConfiguration config) = 0;
};

}  // namespace Corvel::Domain::UseCases::Analytics
