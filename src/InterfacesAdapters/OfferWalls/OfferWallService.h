#pragma once

// The offerwall port on one strategy: a request's callback completes a one-shot source, whose task
// the caller awaits (a second answer to the same request is ignored). The other operations pass
// straight through. Main thread only.

#include "Domain/UseCases/OfferWalls/IOfferWallService.h"
#include "InterfacesAdapters/OfferWalls/IOfferWallStrategy.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::OfferWalls {

class OfferWallService final : public Domain::UseCases::OfferWalls::IOfferWallService {
public:
    explicit OfferWallService(IOfferWallStrategy& offerWallStrategy)
        : _offerWallStrategy(offerWallStrategy) {}

    platform::async::Task<Shared::RewardedAdStatus> ShowOfferWall(Shared::AdRewardType type) override;
    void LoadOfferWall() override { _offerWallStrategy.LoadOfferWall(); }
    void ShowConsent() override { _offerWallStrategy.ShowConsent(); }
    void Init(Entities::OfferWalls::OfferwallConfiguration config) override {
        _offerWallStrategy.Init(std::move(config));
    }

private:
    static void OnShowOfferWallEnded(Shared::RewardedAdStatus status,
                                     platform::async::TaskCompletionSource<Shared::RewardedAdStatus>& source);

    IOfferWallStrategy& _offerWallStrategy;
};

}  // namespace Corvel::InterfacesAdapters::OfferWalls

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::OfferWalls::OfferWallService> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::OfferWalls::IOfferWallStrategy>;
};
