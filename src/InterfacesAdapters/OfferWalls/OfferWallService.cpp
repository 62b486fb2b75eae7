/*
 * Turns the strategy's one-shot callback into a task that the caller can await.
 */
#include "InterfacesAdapters/OfferWalls/OfferWallService.h"

namespace Corvel::InterfacesAdapters::OfferWalls {

void OfferWallService::OnShowOfferWallEnded(
    Shared::RewardedAdStatus status,
    platform::async::TaskCompletionSource<Shared::RewardedAdStatus>& source) {
    source.TrySetResult(status);
}

platform::async::Task<Shared::RewardedAdStatus> OfferWallService::ShowOfferWall(Shared::AdRewardType type) {
    // The callback keeps its own copy of this source, and mutable lets it pass that copy by
    // non-const reference; completing it completes the task awaited below.
    platform::async::TaskCompletionSource<Shared::RewardedAdStatus> source;
    _offerWallStrategy.ShowOfferWall(
        [source](Shared::RewardedAdStatus status) mutable { OnShowOfferWallEnded(status, source); }, type);
    platform::async::Task<Shared::RewardedAdStatus> answer = source.Task();
    co_return co_await answer;
}

}  // namespace Corvel::InterfacesAdapters::OfferWalls
