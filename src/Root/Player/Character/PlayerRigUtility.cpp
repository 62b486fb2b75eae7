/*
 * Links a character model to the scene's weapon manager at start; without a manager it does
 * nothing.
 */
#include "Root/Player/Character/PlayerRigUtility.h"

#include "Root/Player/Character/AnimationRig.h"
#include "Root/Player/Weapons/WeaponManager.h"

namespace ZQ::Scripts::Root::Player {

void PlayerRigUtility::Start() {
    auto* wm = FindObjectOfType<WeaponManager>();
    if (wm == nullptr) return;
    wm->rig = GetComponent<Rig>();
    // Search order decides the roles: first constraint aims, second bends the body; missing ones
    // leave the manager's reference unchanged.
    auto constraints = GetComponentsInChildren<MultiAimConstraint>(true);
    if (!constraints.empty()) wm->aimRig = constraints[0];
    if (constraints.size() > 1) wm->bodyRig = constraints[1];
}

}  // namespace ZQ::Scripts::Root::Player
