/*
 * Writes the waiting state's line on every Tick and stays silent without a log.
 */
#include "Root/BossSystem/Bosses/States/Idle.h"

#include "platform/engine/EngineLog.h"

namespace BossSystem::Bosses::States {

void Idle::Tick() {
    if (_log != nullptr) _log->Log("On Idle");
}

}  // namespace BossSystem::Bosses::States
