#include "Root/SolvaneAI/Runtime/Components/BossManager.h"

#include "platform/engine/ComponentFields.h"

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

void BossManager::DescribeFields(platform::engine::ComponentTypeBuilder<BossManager>& f) {
    f.Field("_wakeUpConditions", &BossManager::_wakeUpConditions)
        .Method("EnemyDeath", &BossManager::EnemyDeath);
}

}  // namespace SolvaneAI::Runtime::Components
