#include "Root/SolvaneAI/Runtime/Components/BossManager.h"

namespace SolvaneAI::Runtime::Components {

void BossManager::Awake() {
    _instance = this;
}

void BossManager::OnDestroy() {
    // Also when a later manager took over: the scene that held both is going.
    _instance = nullptr;
}

void BossManager::EnemyDeath(int enemyCount) {
    _enemyCount = enemyCount;
    for (const auto& condition : _wakeUpConditions)
        if (IAIWakeUP* c = condition.Get()) c->TryToWakeUp();
}

}  // namespace SolvaneAI::Runtime::Components
