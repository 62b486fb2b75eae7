/*
 * Checks static helpers that shorten amounts for display and turn a shard rarity into its
 * currency, including the error for a rarity outside the four.
 */
#include <gtest/gtest.h>

#include "Shared/CurrencyUtilities.h"
#include "Shared/Exceptions.h"

using namespace Corvel::Shared;

namespace corvel::testing::shared {
namespace {

TEST(CurrencyUtilitiesTest, ConvertToMiniString) {
    // From 1000 the amount is divided by 1000 and marked K, from 1000000 by that and marked M, so
    // 1234 becomes 1.234K. Negative amounts stay whole, and 999999 stays 999.999K instead of
    // rounding up to 1M.
    const std::pair<float, const char*> cases[] = {
        {999.0f, "999"},    {1000.0f, "1K"},     {1500.0f, "1.5K"},       {2500000.0f, "2.5M"},
        {1000000.0f, "1M"}, {0.0f, "0"},         {-5.0f, "-5"},           {-2000.0f, "-2000"},
        {999.5f, "999.5"},  {1234.0f, "1.234K"}, {999999.0f, "999.999K"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(CurrencyUtilities::ConvertToMiniString(value), expected);
}

TEST(CurrencyUtilitiesTest, GetCurrencyMapsEachRarityToItsShard) {
    EXPECT_EQ(CurrencyUtilities::GetCurrency(ShardRarity::Common), CurrencyName::CommonShard);
    EXPECT_EQ(CurrencyUtilities::GetCurrency(ShardRarity::Rare), CurrencyName::RareShard);
    EXPECT_EQ(CurrencyUtilities::GetCurrency(ShardRarity::Epic), CurrencyName::EpicShard);
    EXPECT_EQ(static_cast<int>(CurrencyUtilities::GetCurrency(ShardRarity::Legendary)), 4);
}

TEST(CurrencyUtilitiesTest, GetCurrencyOutsideTheFourRaritiesNamesTheParameter) {
    // 4 and -1 lie just past either end of 0 to 3. If nothing is thrown, FAIL ends the test;
    // another exception type is not caught here and fails it too.
    for (int bad : {4, -1}) {
        try {
            CurrencyUtilities::GetCurrency(static_cast<ShardRarity>(bad));
            FAIL() << bad;
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "s");
            EXPECT_EQ(error.ActualValue(), std::to_string(bad));
            EXPECT_NE(std::string(error.what()).find("'s'"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace corvel::testing::shared
