#pragma once

// The offerwall strategy on the offerwall SDK (bound nowhere: the application binds the strategy
// that shows nothing).

#include <cstdint>
#include <string>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "InterfacesAdapters/OfferWalls/IOfferWallStrategy.h"
#include "platform/async/RoutineOwner.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace platform::sdk {
class OfferwallSdk;
}

namespace Corvel::App::Services::Offerwalls {

// Each request is answered once: the pending callback is cleared whenever it is answered. After every
// dismissal the content is requested again at once; after every request outcome it is requested again
// RequestPaceMilliseconds (real time) later, so that a failing network is not asked without pause
// (requests due together are made once). Main thread only; routines stop with this object.
class TapJoyStrategy final : public InterfacesAdapters::OfferWalls::IOfferWallStrategy {
public:
    static constexpr const char* AdNetwork = "TapJoy OfferWall";
    static constexpr int RequestPaceMilliseconds = 5000;  // real time between repeated content requests

    TapJoyStrategy(Domain::Services::Debug::IDebugService& debugService,
                   Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                   platform::sdk::OfferwallSdk& sdk);
    ~TapJoyStrategy() override;

    // Waits (once a frame) while no content has loaded, then, when the placement's content is ready,
    // keeps the callback as the pending one (replacing an earlier one), sends the offerwall's analytics
    // event and shows the content; the pending request is answered by the next request outcome
    // (succeeded: Ok, failed: Error). Content not ready answers Error at once.
    void ShowOfferWall(Callback callback, Shared::AdRewardType type) override;
    void LoadOfferWall() override;
    // Connects with the application key and subscribes the placement notifications; once the SDK
    // reports it connected, the configured placement is created and its content requested.
    void Init(Entities::OfferWalls::OfferwallConfiguration config) override;
    void ShowConsent() override {}

private:
    platform::async::Task<> Show(Callback callback, Shared::AdRewardType type);
    platform::async::Task<> RequestAgain();
    void Answer(Shared::RewardedAdStatus status);
    void RequestContent();
    void ScheduleRequest();

    Callback _callback;
    bool _isLoaded = true;
    std::string _placementId;
    bool _offerwallPlacement = false;  // the placement exists in the SDK
    bool _requestScheduled = false;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::UseCases::Analytics::IAnalyticsService& _analyticsService;
    platform::sdk::OfferwallSdk& _sdk;
    std::vector<std::uint64_t> _subscriptions;
    platform::async::RoutineOwner _routines;
};

}  // namespace Corvel::App::Services::Offerwalls

template <>
struct platform::di::Inject<Corvel::App::Services::Offerwalls::TapJoyStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                                    platform::sdk::OfferwallSdk>;
};
