/*
 * Turns a falling enemy count into a single wake-up: each call to TryToWakeUp looks up the boss's
 * flag and the manager's count afresh, and _isAwake shuts the method for good once the actions
 * have run.
 */
#include "Root/SolvaneAI/Runtime/Components/WakeUpByEnemyCount.h"

#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/BossManager.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace SolvaneAI::Runtime::Components {

void WakeUpByEnemyCount::TryToWakeUp() {
    if (_isAwake) return;
    const AIAwakeStatus* status = GetGameObject().GetComponentInChildren<AIAwakeStatus>(true);
    const BossManager* manager = BossManager::Instance();
    if (status == nullptr || manager == nullptr) {
        Log().LogError("WakeUpByEnemyCount on '" + Name() + "' needs a boss manager and an awake flag");
        return;
    }
    // With _enemyCount 1, a count of 3 or 2 returns here and 1 or 0 goes on. A boss already awake
    // also returns, leaving _isAwake false.
    if (status->GetAwake() || _enemyCount < manager->GetEnemyCount()) return;
    // Empty references are skipped; the rest still run.
    for (const auto& action : _wakeUpActions)
        if (WakeUpAction* a = action.Get()) a->Execute();
    _isAwake = true;
}

void WakeUpByEnemyCount::DescribeFields(platform::engine::ComponentTypeBuilder<WakeUpByEnemyCount>& f) {
    f.Field("_enemyCount", &WakeUpByEnemyCount::_enemyCount)
        .Field("_wakeUpActions", &WakeUpByEnemyCount::_wakeUpActions)
        .Method("TryToWakeUp", &WakeUpByEnemyCount::TryToWakeUp);
}

}  // namespace SolvaneAI::Runtime::Components
