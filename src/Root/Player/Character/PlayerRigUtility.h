#pragma once

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

// Hands the model's arm rig and aim constraints to the weapon manager when the model starts.
class PlayerRigUtility final : public platform::engine::Behaviour {
public:
    void Start() override;
};

}  // namespace ZQ::Scripts::Root::Player
