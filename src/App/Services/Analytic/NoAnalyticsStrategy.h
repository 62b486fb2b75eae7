/*
 * Fulfils the analytics interface with empty bodies, so callers can send and await as usual
 * without checking whether analytics exist. It keeps no state and needs no call to Init first.
 */
#pragma once

// Sends nothing: every operation completes at once. Bound nowhere; for builds without analytics.

#include "InterfacesAdapters/Analytic/IAnalyticStrategy.h"

namespace Corvel::App::Services::Analytic {

class NoAnalyticsStrategy final : public InterfacesAdapters::Analytic::IAnalyticStrategy {
public:
    // The lone co_return is what makes the body a coroutine and so produces the task to return;
    // without it the function would end without a return value.
    platform::async::Task<> SendEvent(std::string, std::string, float) override { co_return; }
    platform::async::Task<> SendEvent(std::string, std::string, int) override { co_return; }
    platform::async::Task<> SendAdTrackingEvent(Shared::AnalyticAdType, std::string, std::string,
                                                std::string) override {
        co_return;
    }
    platform::async::Task<> SendProgressionEvent(Shared::AnalyticProgressionType, std::string, std::string,
                                                 Shared::SolvaneLevelDifficulty, int) override {
        co_return;
    }
    platform::async::Task<> SendInAppPurchaseEvent(std::string, std::string, float, std::string, std::string,
                                                   std::string, std::string) override {
        co_return;
    }
    void Init(Entities::Analytics::AnalyticsConfiguration) override {}
};

}  // namespace Corvel::App::Services::Analytic
