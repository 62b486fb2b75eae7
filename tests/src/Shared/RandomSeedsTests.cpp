// Fixed seeds replay: the same sequence after every Fix of the same seed, another for another seed,
// and generators seeded from them draw alike.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Shared/RandomSeeds.h"

using namespace Corvel::Shared;

namespace corvel::testing::shared {
namespace {

std::vector<std::uint32_t> Draw(int n) {
    std::vector<std::uint32_t> seeds;
    for (int i = 0; i < n; ++i)
        seeds.push_back(RandomSeeds::Next());
    return seeds;
}

TEST(RandomSeeds, AFixedSeedGivesTheSameSequenceEveryTimeAndAnotherSeedAnother) {
    RandomSeeds::Fix(1);
    const auto first = Draw(4);
    RandomSeeds::Fix(1);
    EXPECT_EQ(Draw(4), first);
    RandomSeeds::Fix(2);
    EXPECT_NE(Draw(4), first);
    EXPECT_NE(first[0], first[1]) << "consecutive generators get different seeds";

    RandomSeeds::Fix(9);
    std::mt19937 a{RandomSeeds::Next()};
    RandomSeeds::Fix(9);
    std::mt19937 b{RandomSeeds::Next()};
    EXPECT_EQ(a(), b());
    RandomSeeds::Unfix();
}

}  // namespace
}  // namespace corvel::testing::shared
