#pragma once

// BossManager: learns how many regular enemies remain (EnemyDeath, connected in the level to the
// level manager's enemy-killed event) and asks its wake-up conditions, in list order, each time.
// Instance is the manager of the current scene: the latest one made, none once it is destroyed.
// Main thread only.

#include <vector>

#include "Root/SolvaneAI/Runtime/Components/IAIWakeUP.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Components {

class BossManager final : public platform::engine::Behaviour {
public:
    static BossManager* Instance() { return _instance; }

    void Awake() override;
    void OnDestroy() override;

    int GetEnemyCount() const { return _enemyCount; }
    void EnemyDeath(int enemyCount);

    std::vector<platform::engine::ObjectRef<IAIWakeUP>> _wakeUpConditions;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<BossManager>& f);

private:
    static inline BossManager* _instance = nullptr;
    int _enemyCount = 1;  // run time: the last reported number of remaining enemies
};

}  // namespace SolvaneAI::Runtime::Components
