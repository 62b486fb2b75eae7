#pragma once

// On the character's reload state: leaving it ends the reload (the weapon manager's isReloading).

#include "platform/animation/StateMachineBehaviour.h"

namespace ZQ::Scripts::Root::Player {

class ReloadAnimBehavior final : public platform::animation::StateMachineBehaviour {
public:
    void OnStateExit(platform::animation::Animator& animator,
                     const platform::animation::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace ZQ::Scripts::Root::Player
