/*
 * Declares the calls that an analytics vendor has to implement so that AnalyticService can drive
 * it through one reference. Ad events share one method and level events another, each with an enum
 * that tells them apart. Strings come by value, so an implementation may keep or move them without
 * regard to the caller's lifetime, which matters when a send finishes later.
 */
#pragma once

// One analytics vendor behind the system's analytics port. Send operations return a task; Init
// hands over the configuration and starts the vendor. Main thread only.

#include <string>

#include "Entities/Analytics/AnalyticsConfiguration.h"
#include "Shared/AnalyticAdType.h"
#include "Shared/AnalyticProgressionType.h"
#include "Shared/SolvaneLevelDifficulty.h"
#include "platform/async/Task.h"

namespace Corvel::InterfacesAdapters::Analytic {

class IAnalyticStrategy {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IAnalyticStrategy() = default;

    virtual platform::async::Task<> SendEvent(std::string eventName, std::string parameterName,
                                              float parameterValue) = 0;
    virtual platform::async::Task<> SendEvent(std::string eventName, std::string parameterName,
                                              int parameterValue) = 0;
    virtual platform::async::Task<> SendAdTrackingEvent(Shared::AnalyticAdType adType, std::string eventName,
                                                        std::string adUnit, std::string adNetwork) = 0;
    // AnalyticService passes score 0 for a started or failed level, so read the score together
    // with the progression type.
    virtual platform::async::Task<> SendProgressionEvent(Shared::AnalyticProgressionType progressionType,
                                                         std::string area, std::string level,
                                                         Shared::SolvaneLevelDifficulty difficulty,
                                                         int score) = 0;
    // receipt and signature: empty when not passed on.
    virtual platform::async::Task<> SendInAppPurchaseEvent(std::string store, std::string currency,
                                                           float price, std::string productId,
                                                           std::string productType, std::string receipt,
                                                           std::string signature) = 0;
    virtual void Init(Entities::Analytics::AnalyticsConfiguration config) = 0;
};

}  // namespace Corvel::InterfacesAdapters::Analytic
