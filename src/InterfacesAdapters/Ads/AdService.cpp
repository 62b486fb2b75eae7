/*
 * Turns the strategy's callback into an awaitable task and brackets a rewarded request with static
 * calls on the watchdog class, "start" before the request and "stop" once its status has arrived.
 */
#include "InterfacesAdapters/Ads/AdService.h"

#include "platform/async/TaskCompletionSource.h"
#include "platform/sdk/NativeBridge.h"

namespace Corvel::InterfacesAdapters::Ads {

AdService::AdService(IAdStrategy& adStrategy, platform::sdk::NativeBridge& bridge)
    : _adStrategy(adStrategy), _bridge(bridge) {
    Watchdog("create");
}

void AdService::Watchdog(const char* operation) {
    _bridge.FindClass(platform::sdk::NativeBridge::WatchdogClass).CallStatic(operation);
}

platform::async::Task<Shared::RewardedAdStatus> AdService::ShowRewardedAd(Shared::AdRewardType type) {
    Watchdog("start");
    // The callback below takes a copy of this source, so a result set on the copy has to reach the
    // task taken from the original.
    platform::async::TaskCompletionSource<Shared::RewardedAdStatus> source;
    _adStrategy.ShowRewardedAd(
        [this, source](Shared::RewardedAdStatus status) mutable {
            source.TrySetResult(status);
            Watchdog("stop");
        },
        type);
    platform::async::Task<Shared::RewardedAdStatus> answer = source.Task();
    co_return co_await answer;
}

}  // namespace Corvel::InterfacesAdapters::Ads
