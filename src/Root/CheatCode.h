#pragma once

// Developer cheats, for a debug tool or console: clear the stored preferences, add 1000 cubes,
// grant every catalogue weapon not owned yet, kill every enemy of the running level. Bound only
// when the application installer's developer setting is on (off in shipped content); the last one
// made is reachable through Instance. Main thread only.

#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace platform::engine {
class World;
}

class CheatCode {
public:
    CheatCode(Corvel::Domain::Services::Reward::IRewardService& rewardService,
              Corvel::Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
              platform::engine::World& world);
    ~CheatCode();
    CheatCode(const CheatCode&) = delete;
    CheatCode& operator=(const CheatCode&) = delete;

    static inline CheatCode* Instance = nullptr;

    void ClearPreferences();
    void AddRewardCubes1000();
    void RewardWeaponAll();
    void KillAllEnemies();

private:
    Corvel::Domain::Services::Reward::IRewardService& _rewardService;
    Corvel::Domain::DataAccess::IWeaponDataAccess& _weaponDataAccess;
    platform::engine::World& _world;
};

template <>
struct platform::di::Inject<CheatCode> {
    using Args = platform::di::Args<Corvel::Domain::Services::Reward::IRewardService,
                                    platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess,
                                                     Corvel::Shared::InjectionReferences::Weapon>,
                                    platform::engine::World>;
};
