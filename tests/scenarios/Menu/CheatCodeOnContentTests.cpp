// The developer cheats on the shipped content: cubes, every weapon (twice: the second grants
// nothing), enemies killed where there are none, and the preferences cleared.

#include <gtest/gtest.h>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Root/CheatCode.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "common/MenuSession.h"
#include "platform/engine/Preferences.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

using Refs = Shared::InjectionReferences;

class Cheats : public testing::MenuSession {
protected:
    Domain::DataAccess::IWeaponDataAccess& Weapons() {
        return App().Resolve<Domain::DataAccess::IWeaponDataAccess>(Refs::Weapon);
    }
};

TEST_F(Cheats, CubesWeaponsEnemiesAndPreferences) {
    CheatCode cheats(App().Resolve<Domain::Services::Reward::IRewardService>(), Weapons(), World());
    EXPECT_EQ(CheatCode::Instance, &cheats);

    const int cubes = Cubes();
    cheats.AddRewardCubes1000();
    RunFor(1.0);
    EXPECT_EQ(Cubes(), cubes + 1000);

    ASSERT_LT(Weapons().GetAllUserWeapons().size(), Weapons().GetAllWeapons().size());
    cheats.RewardWeaponAll();
    RunFor(2.0);
    EXPECT_EQ(Weapons().GetAllUserWeapons().size(), Weapons().GetAllWeapons().size());
    cheats.RewardWeaponAll();  // owns them all: an empty grant
    RunFor(2.0);
    EXPECT_EQ(Weapons().GetAllUserWeapons().size(), Weapons().GetAllWeapons().size());

    cheats.KillAllEnemies();  // the menu has no level hub: nothing happens

    ASSERT_TRUE(World().Prefs().HasKey(Shared::GameDefault::VersionKey));
    cheats.ClearPreferences();
    EXPECT_FALSE(World().Prefs().HasKey(Shared::GameDefault::VersionKey));
}

}  // namespace
}  // namespace corvel::testing::menu
