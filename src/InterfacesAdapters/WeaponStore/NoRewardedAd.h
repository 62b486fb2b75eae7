#pragma once

// Stands where the rewarded-advertisement use case will be bound until it exists: answers every
// request at once with Error (no reward), so the store's free-cubes buttons do nothing and say so.

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Ads/IShowRewardedAd.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

class NoRewardedAd final : public Domain::UseCases::Ads::IShowRewardedAd {
public:
    explicit NoRewardedAd(Domain::Services::Debug::IDebugService& debugService)
        : _debugService(debugService) {}
    void Show(std::function<void(Shared::RewardedAdStatus)> callback, Shared::AdRewardType) override {
        _debugService.Log(std::string("Rewarded advertisements are not available"));
        if (callback) callback(Shared::RewardedAdStatus::Error);
    }

private:
    Domain::Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::WeaponStore::NoRewardedAd> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService>;
};
