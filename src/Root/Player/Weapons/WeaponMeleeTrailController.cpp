/*
 * Polls for the player's animation-event receiver after enabling, then subscribes to its weapon
 * manager's slot event. Each melee slot event puts this model's trail on the receiver, and
 * disabling unsubscribes.
 */
#include "Root/Player/Weapons/WeaponMeleeTrailController.h"

#include "Root/Player/Character/PlayerAnimationEvents.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/particles/ParticleSystem.h"

namespace ZQ::Scripts::Root::Player {

void WeaponMeleeTrailController::OnEnable() {
    StartRoutine([this]() -> platform::async::Task<> {
        for (;;) {
            _playerAnimationEvents = FindObjectOfType<PlayerAnimationEvents>();
            // The wait comes before the check, so even a receiver found at once is used one delay
            // later.
            co_await platform::async::Delay(100);
            if (_playerAnimationEvents) break;
        }
        if (auto* wm = _playerAnimationEvents->Manager()) {
            wm->WeaponSlotChangeEvent.Add(this, &WeaponMeleeTrailController::AddTrail);
            // Remembers the exact manager subscribed to, so OnDisable can unsubscribe without
            // going through the receiver again. It stays null if the receiver has no manager.
            _listening = wm;
        }
    });
}

void WeaponMeleeTrailController::OnDisable() {
    Log().Log(std::string("Player Animation Events ") +
              (_playerAnimationEvents ? _playerAnimationEvents->Name() : ""));
    if (_listening) _listening->WeaponSlotChangeEvent.Remove(this, &WeaponMeleeTrailController::AddTrail);
    _listening = nullptr;
}

void WeaponMeleeTrailController::AddTrail(int slot, const std::string& weaponID,
                                          Corvel::Shared::AmmoType ammoType) {
    (void)slot;
    (void)weaponID;
    Log().Log("Trail Listener");
    // Slot events of other ammo types leave the receiver's current trail in place.
    if (ammoType != Corvel::Shared::AmmoType::Melee || !_trail) return;
    if (!_playerAnimationEvents) _playerAnimationEvents = FindObjectOfType<PlayerAnimationEvents>();
    if (!_playerAnimationEvents) return;
    _playerAnimationEvents->trail = _trail;
    // Stopped at hand-over, so a slot change alone does not leave the trail playing.
    _trail->Stop();
    Log().Log("Trail set on animation events");
}

void WeaponMeleeTrailController::DescribeFields(
    platform::engine::ComponentTypeBuilder<WeaponMeleeTrailController>& f) {
    f.Field("_trail", &WeaponMeleeTrailController::_trail);
}

}  // namespace ZQ::Scripts::Root::Player
