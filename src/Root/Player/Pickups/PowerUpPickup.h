#pragma once

// The payload of a power-up pickup. With `_needAdWatch` it only opens the power-up offer; the
// power-up is granted when the advertisement answers Ok (any other answer leaves the pickup where
// it is, to be offered again). The grant plays "pickup_ammo", activates the power-up, switches the
// box collider off and hides the object. The pickup is never destroyed before that grant.

#include <string>

#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/PowerUp/IActivatePowerUp.h"
#include "Domain/UseCases/PowerUp/IPowerUpAd.h"
#include "Root/Player/Core/IPickup.h"
#include "Shared/InjectionReferences.h"
#include "Shared/RewardedAdStatus.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

class PowerUpPickup final : public platform::engine::Behaviour, public IPickup {
public:
    std::string _renderName;
    std::string _powerUpId;
    bool _needAdWatch = true;

    void Configure(Corvel::Domain::UseCases::PowerUp::IActivatePowerUp& activatePowerUp,
                   Corvel::Domain::Services::Audio::IAudioService& audioService,
                   Corvel::Domain::UseCases::PowerUp::IPowerUpAd& powerUpAd,
                   Corvel::Domain::Services::Debug::IDebugService& debugService);
    void SetType() override;
    bool DefersRemoval() const override { return _needAdWatch; }
    void AdStatus(Corvel::Shared::RewardedAdStatus status);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PowerUpPickup>& f);

private:
    void Grant();

    Corvel::Domain::UseCases::PowerUp::IActivatePowerUp* _activatePowerUp = nullptr;
    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
    Corvel::Domain::UseCases::PowerUp::IPowerUpAd* _powerUpAd = nullptr;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::PowerUpPickup> {
    using ConfigureArgs =
        platform::di::Args<Corvel::Domain::UseCases::PowerUp::IActivatePowerUp,
                           platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>,
                           platform::di::Id<Corvel::Domain::UseCases::PowerUp::IPowerUpAd,
                                            Corvel::Shared::InjectionReferences::PowerUpAd>,
                           Corvel::Domain::Services::Debug::IDebugService>;
};
