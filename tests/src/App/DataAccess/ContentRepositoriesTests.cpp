// The icon and power-up repositories over the repository's content libraries.

#include <gtest/gtest.h>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/DataAccess/IPowerUpDataAccess.h"
#include "Shared/Exceptions.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/StringHash.h"

namespace corvel::testing::dataaccess {
namespace {

using Corvel::Domain::DataAccess::IIconDataAccess;
using Corvel::Domain::DataAccess::IPowerUpDataAccess;
using Corvel::Domain::Services::PreLoader::IPreLoaderService;
using Corvel::SystemUtilities::StringHash;
using Modifiers = Corvel::Shared::GameDefault::PowerUpModifiers;
using Refs = Corvel::Shared::InjectionReferences;

class ContentRepositories : public ::testing::Test {
protected:
    void SetUp() override {
        // The assets come first because both preloads read their libraries from them. Each step is
        // awaited before the next, so a test body starts with filled repositories.
        world.Await(world.World().Assets().InitializeAsync());
        world.Await(world.Resolve<IPreLoaderService>(Refs::Icon).PreLoadData());
        world.Await(world.Resolve<IPreLoaderService>(Refs::PowerUp).PreLoadData());
    }
    // The test framework builds a new fixture for each test, so the repeated preload in one test
    // cannot disturb another.
    DataAccessWorld world;
};

TEST_F(ContentRepositories, IconsAnswerByIdAndUnknownIdsRaise) {
    auto& icons = world.Resolve<IIconDataAccess>(Refs::Icon);
    const auto glock = icons.GetIcon("GunGlock");
    ASSERT_NE(glock, nullptr);
    // The picture of an empty slot is an ordinary entry of the library, found by its id like the
    // others.
    EXPECT_NE(icons.GetIcon("emptySlot"), nullptr);
    EXPECT_THROW(icons.GetIcon("NoSuchIcon"), Corvel::Shared::KeyNotFoundException);
}

TEST_F(ContentRepositories, PowerUpsInLibraryOrderWithTheirSwitchedOnModifiers) {
    auto& powerUps = world.Resolve<IPowerUpDataAccess>(Refs::PowerUp);
    const auto all = powerUps.GetAllPowerUps();
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(all.size(), 5u);
    // Power-ups are keyed by the hash of their name, while their order is that of the library:
    // Shield at index 0, IronSkin at 3.
    EXPECT_EQ(all[0].Id, StringHash::Compute("Shield"));
    EXPECT_EQ(all[3].Id, StringHash::Compute("IronSkin"));

    const auto& ironSkin = powerUps.GetPowerUpById(StringHash::Compute("IronSkin"));
    EXPECT_EQ(ironSkin.Modifiers().size(), 1u);  // only DamageReduction is switched on
    EXPECT_EQ(ironSkin.GetPowerUpModifier<float>(Modifiers::DamageReduction), 0.25f);
    EXPECT_EQ(ironSkin.Duration, 20.0f);
    EXPECT_TRUE(ironSkin.IsStackableSelf);
    EXPECT_EQ(ironSkin.Priority, 1);
    // An id without an entry raises instead of returning a default power-up.
    EXPECT_THROW(powerUps.GetPowerUpById(12345), Corvel::Shared::KeyNotFoundException);

    // A second preload would add every id again: refused.
    auto again = world.Resolve<IPreLoaderService>(Refs::PowerUp).PreLoadData();
    // Pumped to its end instead of awaited, so that the fault can be read from the task itself.
    ASSERT_TRUE(world.Pump(again));
    EXPECT_TRUE(again.IsFaulted());
    EXPECT_NE(again.Exception(), nullptr);
}

}  // namespace
}  // namespace corvel::testing::dataaccess
