/*
 * Turns named messages into weapon actions, sounds and melee trail effects. DeclareMessages binds
 * each name to a handler, and most handlers reach the WeaponManager on the root transform through
 * Manager, doing nothing when there is none. Sounds go through Play to the manager's audio
 * service, while the trail is looked up on the active weapon and kept for the matching stop.
 */
#include "Root/Player/Character/PlayerAnimationEvents.h"

#include <string>

#include "Root/Player/Character/AnimationRig.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Root/Player/Weapons/WeaponMeleeTrailController.h"
#include "Shared/GameDefault.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace ZQ::Scripts::Root::Player {

void PlayerAnimationEvents::Start() {
    _playerTransform = &GetTransform().Root();
    _weaponManager = _playerTransform->GetComponent<WeaponManager>();
}

WeaponManager* PlayerAnimationEvents::Manager() {
    // Repeats the lookup from Start whenever the reference is empty, so a message that comes
    // before Start, or before the manager exists, is handled without a crash.
    if (!_weaponManager) _weaponManager = GetTransform().Root().GetComponent<WeaponManager>();
    return _weaponManager.Get();
}

void PlayerAnimationEvents::DeclareMessages(platform::engine::MessageBinder& m) {
    // The base class declares its own messages first; without this call they would not be bound
    // for this component.
    Behaviour::DeclareMessages(m);
    m.On("SwapWeapon", &PlayerAnimationEvents::SwapWeapon);
    m.On("StepSound", &PlayerAnimationEvents::StepSound);
    m.On("JumpSound", &PlayerAnimationEvents::JumpSound);
    m.On("FireAfterEvent", &PlayerAnimationEvents::FireAfterEvent);
    m.On("MeleeAxeSwingEvent", &PlayerAnimationEvents::MeleeAxeSwingEvent);
    m.On("MeleeAttackFinished", &PlayerAnimationEvents::MeleeAttackFinished);
    m.On("StartMeleeWeaponTrail", &PlayerAnimationEvents::StartMeleeWeaponTrail);
    m.On("StopMeleeWeaponTrail", &PlayerAnimationEvents::StopMeleeWeaponTrail);
    m.On("ThrowAction", &PlayerAnimationEvents::ThrowAction);
}

void PlayerAnimationEvents::Play(const std::string& key) {
    if (auto* wm = Manager())
        if (auto* audio = wm->AudioService()) audio->PlaySFX(key);
}

void PlayerAnimationEvents::SwapWeapon() {
    // Only raises a flag; the swap itself is left to the code that reads it.
    if (auto* wm = Manager()) wm->swapWeaponNow = true;
}

void PlayerAnimationEvents::StepSound(int index) {
    // Index 0 plays the first footstep and 1 the second; any other index is silent.
    if (index == 0) Play(Corvel::Shared::GameDefault::FootStepA);
    if (index == 1) Play(Corvel::Shared::GameDefault::FootStepB);
}

void PlayerAnimationEvents::JumpSound() {
    Play(Corvel::Shared::GameDefault::PlayerJump);
}

void PlayerAnimationEvents::FireAfterEvent() {
    if (auto* wm = Manager()) wm->ReloadAfterFireEvent();
}

void PlayerAnimationEvents::MeleeAxeSwingEvent() {
    Play(WeaponManager::GetWeaponAudio("Axe", "swing"));
}

void PlayerAnimationEvents::MeleeAttackFinished() {
    if (auto* wm = Manager()) wm->FireChange(false, true);
}

void PlayerAnimationEvents::StartMeleeWeaponTrail() {
    if (!trail) {
        // Each link may be missing: the manager, the active weapon's object, or a trail controller
        // beneath it. A break anywhere leaves trail empty, and the check below then ends the call.
        if (auto* wm = Manager())
            if (auto* weapon = wm->GetActiveWeaponObj(wm->currentWeapon.id))
                if (auto* controller = weapon->GetComponentInChildren<WeaponMeleeTrailController>(true))
                    trail = controller->_trail;
    }
    if (!trail) return;
    trail->Play();
    Log().Log("Player Axe Trail started");
}

void PlayerAnimationEvents::StopMeleeWeaponTrail() {
    // No lookup here: an empty trail means there is none to stop.
    if (!trail) return;
    trail->Stop();
    Log().Log("Player Axe Trail stopped");
}

void PlayerAnimationEvents::ThrowAction() {
    if (auto* wm = Manager()) wm->AfterThrowAction();
}

}  // namespace ZQ::Scripts::Root::Player
