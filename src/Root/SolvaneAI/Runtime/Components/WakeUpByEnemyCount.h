#pragma once

// WakeUpByEnemyCount: fires once, at the first report of at most _enemyCount remaining enemies
// while the boss (the first AIAwakeStatus in this object and below) still sleeps, running its
// actions in order. Without a boss manager or an awake flag it does nothing and says so in the
// engine log.

#include <vector>

#include "Root/SolvaneAI/Runtime/Components/IAIWakeUP.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpAction.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Components {

class WakeUpByEnemyCount final : public IAIWakeUP {
public:
    void TryToWakeUp() override;
    bool IsAwake() const { return _isAwake; }

    int _enemyCount = 1;                                                    // authored
    std::vector<platform::engine::ObjectRef<WakeUpAction>> _wakeUpActions;  // authored, run in order

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WakeUpByEnemyCount>& f);

private:
    bool _isAwake = false;  // run time: fired
};

}  // namespace SolvaneAI::Runtime::Components
