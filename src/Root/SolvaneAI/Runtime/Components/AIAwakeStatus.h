#pragma once

// AIAwakeStatus: the awake flag of a behaviour-tree enemy or scripted boss. While it is false the
// enemy takes no damage (AIHealth) and its tree sees it as asleep (IsAIAwake); boss mechanics clear
// it while the boss is shielded.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace SolvaneAI::Runtime::Components {

class AIAwakeStatus final : public platform::engine::Behaviour {
public:
    void SetAwake(bool isAwake) { _isAwake = isAwake; }
    bool GetAwake() const { return _isAwake; }

    bool _isAwake = false;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AIAwakeStatus>& f);
};

}  // namespace SolvaneAI::Runtime::Components
