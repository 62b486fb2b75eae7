/*
 * Offers the analytics interface with two kinds of behaviour. The custom-event sends are
 * coroutines that wait and then finish, while the ad, progression and purchase sends throw as soon
 * as they are called. A caller that uses more than custom events must be ready for that exception.
 */
#pragma once

// An analytics strategy that was never finished: custom events complete after 10 ms (real time)
// and send nothing; the other sends raise NotImplementedError. Bound nowhere.

#include <stdexcept>

#include "Domain/Services/Debug/IDebugService.h"
#include "InterfacesAdapters/Analytic/IAnalyticStrategy.h"
#include "platform/async/Waits.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Analytic {

// Being a std::logic_error, it is also caught by handlers for that type or for std::exception.
class NotImplementedError final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class FirebaseStrategy final : public InterfacesAdapters::Analytic::IAnalyticStrategy {
public:
    explicit FirebaseStrategy(Domain::Services::Debug::IDebugService& debugService)
        : _debugService(debugService) {}

    // The co_await makes this a coroutine, so the caller gets a task that finishes after the
    // delay. The arguments are ignored.
    platform::async::Task<> SendEvent(std::string, std::string, float) override {
        co_await platform::async::Delay(10);
    }
    platform::async::Task<> SendEvent(std::string, std::string, int) override {
        co_await platform::async::Delay(10);
    }
    // With no co_await or co_return in the body this is a plain function: the exception reaches
    // the caller at the call itself, before there is a task to await. The next two sends work the
    // same way.
    platform::async::Task<> SendAdTrackingEvent(Shared::AnalyticAdType, std::string, std::string,
                                                std::string) override {
        throw NotImplementedError("ad events are not sent by this analytics strategy");
    }
    platform::async::Task<> SendProgressionEvent(Shared::AnalyticProgressionType, std::string, std::string,
                                                 Shared::SolvaneLevelDifficulty, int) override {
        throw NotImplementedError("progression events are not sent by this analytics strategy");
    }
    platform::async::Task<> SendInAppPurchaseEvent(std::string, std::string, float, std::string, std::string,
                                                   std::string, std::string) override {
        throw NotImplementedError("purchase events are not sent by this analytics strategy");
    }
    // The configuration is ignored, and no send depends on Init having run.
    void Init(Entities::Analytics::AnalyticsConfiguration) override {}

private:
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::App::Services::Analytic

template <>
struct platform::di::Inject<Corvel::App::Services::Analytic::FirebaseStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService>;
};
