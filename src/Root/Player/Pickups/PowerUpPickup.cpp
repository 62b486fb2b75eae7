/*
 * Grants a power-up either at once or after a rewarded advertisement, using services that are
 * handed in from outside and kept as plain pointers. SetType is the entry point: without an ad it
 * goes straight to Grant, otherwise it opens the offer and leaves the rest to the answer, which
 * comes back through AdStatus. Both paths end in Grant, the one place that changes the world.
 */
#include "Root/Player/Pickups/PowerUpPickup.h"

#include "Shared/GameDefault.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace ZQ::Scripts::Root::Player {

// Only the addresses are kept, so the four services must outlive this component.
void PowerUpPickup::Configure(Corvel::Domain::UseCases::PowerUp::IActivatePowerUp& activatePowerUp,
                              Corvel::Domain::Services::Audio::IAudioService& audioService,
                              Corvel::Domain::UseCases::PowerUp::IPowerUpAd& powerUpAd,
                              Corvel::Domain::Services::Debug::IDebugService& debugService) {
    _activatePowerUp = &activatePowerUp;
    _audioService = &audioService;
    _powerUpAd = &powerUpAd;
    _debugService = &debugService;
}

void PowerUpPickup::SetType() {
    if (!_needAdWatch) {
        Grant();
        return;
    }
    if (_powerUpAd == nullptr) return;
    // The answer may arrive after this pickup has been destroyed, so the callback holds an
    // ObjectRef and tests it instead of using a bare this.
    platform::engine::ObjectRef<PowerUpPickup> self(this);
    _powerUpAd->CallPowerUpPopUp(_renderName, [self](Corvel::Shared::RewardedAdStatus status) {
        if (self) self->AdStatus(status);
    });
}

void PowerUpPickup::AdStatus(Corvel::Shared::RewardedAdStatus status) {
    if (status == Corvel::Shared::RewardedAdStatus::Ok) Grant();
}

void PowerUpPickup::Grant() {
    if (_audioService != nullptr) _audioService->PlaySFX(Corvel::Shared::GameDefault::PickupItem);
    if (_activatePowerUp != nullptr) _activatePowerUp->ActivatePowerUp(_powerUpId);
    if (auto* box = GetComponent<platform::physics::BoxCollider>()) box->SetEnabled(false);
    GetGameObject().SetActive(false);
}

void PowerUpPickup::DescribeFields(platform::engine::ComponentTypeBuilder<PowerUpPickup>& f) {
    f.Field("_renderName", &PowerUpPickup::_renderName)
        .Field("_powerUpId", &PowerUpPickup::_powerUpId)
        .Field("_needAdWatch", &PowerUpPickup::_needAdWatch);
}

}  // namespace ZQ::Scripts::Root::Player
