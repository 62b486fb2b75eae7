#pragma once

// The death count of one enemy: counting it lowers the level's enemy count and plays the enemy's
// death. The level hub's kill-all calls it on every counted enemy. Main thread only.

class IEnemyDeathCount {
public:
    virtual ~IEnemyDeathCount() = default;
    virtual void CountDeath() = 0;
};
