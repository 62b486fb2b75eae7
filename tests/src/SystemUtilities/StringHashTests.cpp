#include <gtest/gtest.h>

#include <set>

#include "Shared/WeaponID.h"
#include "SystemUtilities/StringHash.h"

using namespace Corvel;
using namespace Corvel::SystemUtilities;

namespace corvel::testing::shared {
namespace {

TEST(StringHashTest, FixedValuesAcrossRunsAndMachines) {
    // Pinned: library ids are recomputed at every start and must not drift between builds.
    EXPECT_EQ(StringHash::Compute(""), static_cast<std::int32_t>(2166136261u));
    EXPECT_EQ(StringHash::Compute("Shield"), 1837374450);
    EXPECT_EQ(StringHash::Compute("GunGlock"), -1629975291);
    EXPECT_NE(StringHash::Compute("shield"), StringHash::Compute("Shield"));
}

TEST(StringHashTest, HashesUtf16CodeUnits) {
    // "é" is one UTF-16 unit (0x00E9); "😀" is the surrogate pair D83D DE00.
    std::uint32_t h = 2166136261u;
    const auto mix = [&](std::uint16_t unit) {
        h = (h ^ (unit & 0xFFu)) * 16777619u;
        h = (h ^ (unit >> 8)) * 16777619u;
    };
    mix(0x00E9);
    EXPECT_EQ(StringHash::Compute("\xc3\xa9"), static_cast<std::int32_t>(h));
    h = 2166136261u;
    mix(0xD83D);
    mix(0xDE00);
    EXPECT_EQ(StringHash::Compute("\xf0\x9f\x98\x80"), static_cast<std::int32_t>(h));
    EXPECT_EQ(StringHash::Compute("\xff"), StringHash::Compute("\xef\xbf\xbd"));  // malformed byte = U+FFFD
}

TEST(StringHashTest, WeaponIdsAndModifierNamesDoNotCollide) {
    std::set<std::int32_t> seen;
    for (const auto name : Shared::EnumNames<Shared::WeaponID::ID>()) {
        EXPECT_TRUE(seen.insert(StringHash::Compute(name)).second) << name;
    }
    for (const char* name :
         {"Shield", "Speed", "Damage", "DamageReduction", "OneHitKO", "emptySlot", "Claimed"}) {
        EXPECT_TRUE(seen.insert(StringHash::Compute(name)).second) << name;
    }
}

}  // namespace
}  // namespace corvel::testing::shared
