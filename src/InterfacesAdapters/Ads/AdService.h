#pragma once

// The advertisement port on one strategy. Around every rewarded video the device's watchdog
// plug-in ("ANRSupervisor", reached through the native bridge) is started, and stopped when the
// status arrives; it is created with the service. The other operations pass straight through.

#include "Domain/UseCases/Ads/IAdService.h"
#include "InterfacesAdapters/Ads/IAdStrategy.h"
#include "platform/di/Inject.h"

namespace platform::sdk {
class NativeBridge;
}

namespace Corvel::InterfacesAdapters::Ads {

class AdService final : public Domain::UseCases::Ads::IAdService {
public:
    AdService(IAdStrategy& adStrategy, platform::sdk::NativeBridge& bridge);

    platform::async::Task<Shared::RewardedAdStatus> ShowRewardedAd(Shared::AdRewardType type) override;
    void ShowInterstitialAd() override { _adStrategy.ShowInterstitialAd(); }
    void LoadRewardedAd() override { _adStrategy.LoadRewardedAd(); }
    void ShowConsent() override { _adStrategy.ShowConsent(); }
    void Init(Entities::Ads::AdConfiguration config) override { _adStrategy.Init(std::move(config)); }

private:
    void Watchdog(const char* operation);

    IAdStrategy& _adStrategy;
    platform::sdk::NativeBridge& _bridge;
};

}  // namespace Corvel::InterfacesAdapters::Ads

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Ads::AdService> {
    using Args =
        platform::di::Args<Corvel::InterfacesAdapters::Ads::IAdStrategy, platform::sdk::NativeBridge>;
};
