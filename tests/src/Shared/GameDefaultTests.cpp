/*
 * Holds the store's weapon list to an exact order and checks that one call puts process-wide
 * values of GameDefault and GlobalState back to their defaults. Those values are static and
 * outlive a test, so the second test also leaves them at their defaults.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "Shared/GameDefault.h"
#include "Shared/GlobalState.h"
#include "Shared/ProcessWideState.h"
#include "Shared/WeaponID.h"

using namespace Corvel::Shared;

namespace corvel::testing::shared {
namespace {

TEST(GameDefaultTest, StoreWeaponsAreSeventeenWeaponIdsInStoreOrder) {
    const auto& list = GameDefault::GetStoreWeapons();
    // The reference is removed first because is_const is false for a reference type; a list that
    // became writable stops the build.
    static_assert(std::is_const_v<std::remove_reference_t<decltype(list)>>, "callers cannot change the list");
    const std::vector<std::string> expected{"GunGlock",
                                            "BrowningHiPower",
                                            "AK47",
                                            "M4",
                                            "FNP90",
                                            "Parker",
                                            "FNScar",
                                            "BFG9000",
                                            "LaserPlasmaCannon",
                                            "GrenadeLauncher",
                                            "Magnum44",
                                            "TommyGun",
                                            "Winchester70",
                                            "Winchester94",
                                            "Axe",
                                            "ChevaliereSword",
                                            "FlamethrowerTovik"};
    EXPECT_EQ(list, expected);
    // The ids are plain strings, so each must also parse as a weapon id; a renamed enum value
    // would not show in the comparison above.
    for (const auto& id : list)
        EXPECT_TRUE(EnumTryParse<WeaponID::ID>(id).has_value()) << id;
}

TEST(GameDefaultTest, ResetPutsTheProcessWideValuesBack) {
    // Each value is first moved off its default, or the checks would pass with a reset that does
    // nothing.
    GameDefault::GameStatus = 1;
    GameDefault::ShouldOpenWindow = ForceLoad::WeaponStore;
    GlobalState::IsNewGame = true;
    GlobalState::IsShowingAd = true;
    ResetProcessWideState();
    EXPECT_EQ(GameDefault::GameStatus, 0);
    EXPECT_EQ(GameDefault::ShouldOpenWindow, ForceLoad::None);
    EXPECT_FALSE(GlobalState::IsNewGame);
    EXPECT_FALSE(GlobalState::IsShowingAd);
}

}  // namespace
}  // namespace corvel::testing::shared
