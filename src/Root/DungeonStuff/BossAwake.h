#pragma once

// BossAwake: a state behaviour of the dungeon boss's animator: when the animator leaves the state
// it is attached to (the wake-up animation), the BossController on the animator's object starts to
// fight.

#include "platform/animation/StateMachineBehaviour.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class BossAwake final : public platform::animation::StateMachineBehaviour {
public:
    void OnStateExit(platform::animation::Animator& animator,
                     const platform::animation::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
