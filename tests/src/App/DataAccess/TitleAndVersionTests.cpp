// The title configuration and the version check that decides the weapon cache's refresh.

#include <gtest/gtest.h>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/UseCases/VersionChecker/VersionCheckUseCase.h"
#include "Shared/InjectionReferences.h"

namespace corvel::testing::dataaccess {
namespace {

using Corvel::Domain::DataAccess::ILocalDataAccess;
using Corvel::Domain::DataAccess::ITitleDataAccess;
using Corvel::Domain::Services::PreLoader::IPreLoaderService;
using Corvel::Domain::UseCases::VersionChecker::VersionCheckUseCase;
using Refs = Corvel::Shared::InjectionReferences;

// The login comes first because both preloads run for a logged-in player. A failed login returns
// from this helper before either preload, but a fatal assertion inside a helper does not end the
// test that called it.
void Load(DataAccessWorld& world) {
    ASSERT_TRUE(world.Login());
    world.Await(world.Resolve<IPreLoaderService>(Refs::LocalConfig).PreLoadData());
    world.Await(world.Resolve<IPreLoaderService>(Refs::TitleData).PreLoadData());
}

TEST(TitleConfiguration, AnswersTheSeededTitleData) {
    DataAccessWorld world;
    Load(world);
    auto& title = world.Resolve<ITitleDataAccess>();
    EXPECT_EQ(title.GetInitialWeapons(),
              (std::vector<std::string>{"GunGlock", "AK47", "Winchester70", "GrenadeLauncher", "Axe",
                                        "BrowningHiPower"}));
    EXPECT_EQ(title.GetLevelOrder().front(), "Level1");
    EXPECT_EQ(title.GetLevelOrder().size(), 12u);
    EXPECT_EQ(title.GetWindow(), (std::vector<int>{50, 30, 20}));
    EXPECT_EQ(title.GetHealth("Boss"), 1200);
    EXPECT_EQ(title.GetDamage("Shotgun"), 15);
    EXPECT_EQ(title.GetDamage("shotgun"), 0);  // ids match exactly
    EXPECT_EQ(title.GetHealth("Nobody"), 0);
}

struct RefreshCase {
    int titleVersion;
    int minBVC;
    int deviceVersion;
    bool needsUpdate;
    bool compatible;
};

class VersionCheck : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(VersionCheck, ComparesTheDeviceVersionAndTheMinimumBuildValue) {
    const RefreshCase c = GetParam();
    WorldOptions options;
    // The edit runs once the world builds its content, so it holds its own copy of the case.
    options.content.editTitleData = [c](nlohmann::json& title) {
        title["Version"] = {{"version", c.titleVersion}, {"minBVC", c.minBVC}};
    };
    DataAccessWorld world(options);
    Load(world);
    auto& check = world.Resolve<VersionCheckUseCase>();
    // This runs before the case's device version is set: on a new device it writes the defaults,
    // which could otherwise replace that version.
    check.BuildDataBase();
    world.Resolve<ILocalDataAccess>().SetDataBaseVersion(c.deviceVersion);
    EXPECT_EQ(check.DoesDataVersionNeedsUpdate(), c.needsUpdate);
    EXPECT_EQ(check.IsBvcCompatible(), c.compatible);
    // Storing the title's version checks nothing itself: the last case goes from 5 down to 2, and
    // the third stores 3 although its build is refused.
    check.UpdateDataVersion();
    EXPECT_EQ(world.Resolve<ILocalDataAccess>().GetDataBaseVersion(), c.titleVersion);
}

// Equal versions (3 and 3) need no update, 4 over 3 does, and an older title (2 against 5) does
// not. The third case keeps the two answers apart: 3 over 0 needs an update while minBVC 41
// refuses the build. 40 is accepted and 41 refused, so the pair marks the limit.
INSTANTIATE_TEST_SUITE_P(Cases, VersionCheck,
                         ::testing::Values(RefreshCase{3, 40, 3, false, true},
                                           RefreshCase{4, 40, 3, true, true},
                                           RefreshCase{3, 41, 0, true, false},
                                           RefreshCase{2, 0, 5, false, true}));

TEST(VersionCheckDefaults, AreWrittenOnlyOnANewDevice) {
    DataAccessWorld world;
    Load(world);
    auto& local = world.Resolve<ILocalDataAccess>();
    auto& check = world.Resolve<VersionCheckUseCase>();
    check.BuildDataBase();
    EXPECT_FALSE(local.CheckIfNewDevice());
    local.SetFov(95);
    world.Await(local.Flush());
    check.BuildDataBase();  // not a new device any more: nothing is rewritten
    // GetFov answers through its argument; starting from 0 shows that the 95 came from the call.
    float fov = 0;
    local.GetFov(fov);
    EXPECT_EQ(fov, 95.0f);
}

}  // namespace
}  // namespace corvel::testing::dataaccess
