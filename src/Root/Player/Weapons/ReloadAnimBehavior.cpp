/*
 * Clears the reload flag when the animator leaves the state; whether the animation played to its
 * end is not checked. The manager is looked up on each exit, and without one nothing happens.
 */
#include "Root/Player/Weapons/ReloadAnimBehavior.h"

#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/animation/Animator.h"

namespace ZQ::Scripts::Root::Player {

void ReloadAnimBehavior::OnStateExit(platform::animation::Animator& animator,
                                     const platform::animation::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    (void)stateInfo;
    (void)layerIndex;
    if (auto* wm = animator.FindObjectOfType<WeaponManager>()) wm->isReloading = false;
}

}  // namespace ZQ::Scripts::Root::Player
