/*
 * Pins the numbers and names of weapon ids and the conversions between enum values and text. The
 * tests lean on each other: the number table and the count hold the range 0 to 68, the round trip
 * walks that range, and the name check guards lookups that search by substring.
 */
#include <gtest/gtest.h>

#include "Shared/CurrencyName.h"
#include "Shared/EnemyIDs.h"
#include "Shared/EnumTraits.h"
#include "Shared/WeaponID.h"

using namespace Corvel::Shared;

namespace corvel::testing::shared {
namespace {

using ID = WeaponID::ID;

TEST(WeaponIDTest, FixedNumbersHold) {
    const std::pair<ID, int> fixed[] = {
        {ID::ColtPeacemaker, 0},
        {ID::GunGlock, 1},
        {ID::LaserGun, 11},
        {ID::AK47, 18},
        {ID::Sword, 49},
        {ID::Axe, 50},
        {ID::FlamethrowerTovik, 54},
        {ID::RocketLauncher, 56},
        {ID::LaserPlasmaCannon, 59},
        {ID::Unarmed, 65},
        {ID::M4, 66},
        {ID::ChevaliereSword, 67},
        {ID::Throwable, 68},
    };
    for (const auto& [id, number] : fixed)
        EXPECT_EQ(static_cast<int>(id), number) << EnumToText(id);
    EXPECT_EQ(EnumCount<ID>(), 69u);
}

TEST(WeaponIDTest, EveryValueRoundTripsThroughItsName) {
    // The bound repeats the count checked above, so a new id has to raise both or it goes untested
    // here.
    for (int number = 0; number < 69; ++number) {
        const auto id = static_cast<ID>(number);
        const std::string name = EnumToText(id);
        ASSERT_FALSE(name.empty());
        // A value without a name is turned into its number, as 42 is further down, so a gap shows
        // up as text equal to the number.
        ASSERT_NE(name, std::to_string(number)) << "value " << number << " has no name";
        EXPECT_EQ(EnumParse<ID>(name), id) << name;
    }
}

TEST(WeaponIDTest, NamesAreDistinctAndNoneIsPartOfAnotherButTheSwords) {
    // The weapon table finds rows by substring: an id inside a longer id would pick the wrong row.
    constexpr auto names = EnumNames<ID>();
    for (std::size_t a = 0; a < names.size(); ++a) {
        // Both orders of a pair are tried, because A not being inside B says nothing about B
        // inside A.
        for (std::size_t b = 0; b < names.size(); ++b) {
            if (a == b) continue;
            EXPECT_NE(names[a], names[b]);
            if (names[a] == "Sword" && names[b] == "ChevaliereSword") continue;
            EXPECT_EQ(names[b].find(names[a]), std::string_view::npos) << names[a] << " in " << names[b];
        }
    }
}

TEST(EnumTraitsTest, ParsesNamesAndNumbersAndRefusesTheRest) {
    EXPECT_EQ(EnumTryParse<ID>("M4"), ID::M4);
    EXPECT_EQ(EnumTryParse<ID>("3"), static_cast<ID>(3));  // empty-slot placeholders are digits
    EXPECT_EQ(EnumTryParse<ID>("m4"), std::nullopt);       // names are case-sensitive
    EXPECT_EQ(EnumTryParse<ID>(""), std::nullopt);
    // Digits must make up the whole text; a leading 4 is not enough.
    EXPECT_EQ(EnumTryParse<ID>("4A"), std::nullopt);
    EXPECT_THROW(EnumParse<ID>("Bazooka9"), std::invalid_argument);
    EXPECT_EQ(EnumToText(static_cast<CurrencyName>(42)), "42");
    EXPECT_EQ(EnumToText(EnemyIDs::SkullGang), "SkullGang");
}

}  // namespace
}  // namespace corvel::testing::shared
