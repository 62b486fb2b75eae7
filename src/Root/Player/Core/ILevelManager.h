#pragma once

// The level hub as the enemy side reaches it: the defeat records, the count of living enemies and
// the level's signal bus. Implemented by the level manager; enemies find it in the scene when they
// start. Main thread only.

#include <vector>

#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Root/Player/Core/EnemyDefeatedData.h"

namespace ZQ::Scripts::Root::Player {

class ILevelManager {
public:
    virtual ~ILevelManager() = default;
    // The level's list of defeated enemies; the enemy side appends one record per death.
    virtual std::vector<EnemyDefeatedData>& EnemiesDefeatedData() = 0;
    // One enemy death that counts (see the level hub for what follows).
    virtual void OneEnemyDown() = 0;
    // The level's signal bus; nullptr before the hub is configured.
    virtual Corvel::Domain::Services::EventDispatcher::IEventDispatcherService* EventDispatcherService() = 0;
};

}  // namespace ZQ::Scripts::Root::Player
