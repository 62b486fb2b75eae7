// The start-up's preload and user set-up on the real data layer and the embedded backend: the
// order of the preload, the local-save wipe, and what a new player, a returning player and a
// returning player on a new device end with.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Services/Preloader/PreLoaderUseCase.h"
#include "DataAccessWorld.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/UseCases/UserInitialization/UserInitializationUseCase.h"
#include "Shared/GameDefault.h"
#include "Shared/GlobalState.h"
#include "Shared/InjectionReferences.h"
#include "common/SilentAudio.h"

namespace corvel::testing::dataaccess {
namespace {

using Corvel::Domain::DataAccess::ILocalDataAccess;
using Corvel::Domain::DataAccess::IUserDataAccess;
using Corvel::Domain::DataAccess::IWeaponDataAccess;
using Corvel::Domain::Services::PreLoader::IPreLoaderService;
using Corvel::Shared::GameDefault;
using Refs = Corvel::Shared::InjectionReferences;

// The audio service's place in the preload and the set-up, counted.
class CountingAudio final : public corvel::testing::SilentAudio, public IPreLoaderService {
public:
    // The co_return makes this a coroutine that finishes without waiting, so the step takes its
    // place in the preload and leaves nothing behind but the count.
    platform::async::Task<> PreLoadData() override {
        ++preloads;
        co_return;
    }
    int preloads = 0;
};

// Compared as a whole with the equipped slots, so the order matters as much as the names. It has
// to match the initial weapons in the seeded title data.
const std::vector<std::string> InitialWeapons = {"GunGlock",        "AK47", "Winchester70",
                                                 "GrenadeLauncher", "Axe",  "BrowningHiPower"};

// Builds a world with the two start-up use cases and a counting audio service added to the usual
// bindings. Tests run one or more starts on it and then look at the grants, the slots, the log and
// the global new-game flag.
class StartUp : public ::testing::Test {
protected:
    // The flag is static and outlives a test, so it is cleared on both sides: a new player's start
    // sets it to true.
    StartUp() : world(Options()) { Corvel::Shared::GlobalState::IsNewGame = false; }
    ~StartUp() override { Corvel::Shared::GlobalState::IsNewGame = false; }

    // Static because it runs while the world member is being initialized, before the fixture is
    // complete.
    static WorldOptions Options() {
        WorldOptions o;
        // Handed over as a function so that the world can apply it to its container. The use cases
        // must also resolve after a restart, since some tests start twice.
        o.moreBindings = [](platform::di::Container& c) {
            // One service under three types and one id: the start-up finds it as audio and as a
            // preload step, and the tests reach the counters through the concrete type.
            c.Bind<Corvel::Domain::Services::Audio::IAudioService, IPreLoaderService, CountingAudio>()
                .WithId(Refs::AudioService)
                .To<CountingAudio>();
            c.BindSelf<Corvel::App::Services::Preloader::PreLoaderUseCase>();
            c.BindSelf<Corvel::Domain::UseCases::UserInitialization::UserInitializationUseCase>();
        };
        return o;
    }

    // Login, preload and user set-up, as the start-up runs them.
    void Start() {
        ASSERT_TRUE(world.Login());
        // Has to finish before the set-up below, which works on the title, weapon and user data
        // that this step loads.
        world.Await(world.Resolve<Corvel::App::Services::Preloader::PreLoaderUseCase>().PreLoad());
        world.Await(world.Resolve<Corvel::Domain::UseCases::UserInitialization::UserInitializationUseCase>()
                        .Initialize());
    }
    CountingAudio& Audio() { return world.Resolve<CountingAudio>(Refs::AudioService); }
    // The local store gives out slots by index only, so the list is rebuilt in slot order for a
    // single comparison.
    std::vector<std::string> Equipped() {
        auto& local = world.Resolve<ILocalDataAccess>();
        std::vector<std::string> slots;
        for (int i = 0; i < local.GetWeaponCount(); ++i)
            slots.push_back(local.GetWeapon(i));
        return slots;
    }
    // Counts requests, not weapons, since the last reset of the transport.
    int Grants() { return world.Transport().Count("Trusted/GrantItems"); }

    DataAccessWorld world;
};

TEST_F(StartUp, ThePreloadRunsItsStepsInTheirBindingOrder) {
    ASSERT_TRUE(world.Login());
    world.Await(world.Resolve<Corvel::App::Services::Preloader::PreLoaderUseCase>().PreLoad());
    const std::string log = world.Debug().Text();
    const std::vector<std::string> order = {"PreLoaderUseCase.StartingPreLoad",
                                            "PreLoaderUseCase.AudioPreLoaded",
                                            "PreLoaderUseCase.LocalConfigPreLoaded",
                                            "PreLoaderUseCase.TitleDataPreLoaded",
                                            "PreLoaderUseCase.LocalSaveVersionChecked",
                                            "_catalogPreLoader.PreLoad",
                                            "_Weapons.PreLoad",
                                            "PreLoaderUseCase.PowerUpPreloaded",
                                            "PreLoaderUseCase.UserPreLoaded",
                                            "PreLoaderUseCase.PreLoaded",
                                            "PreLoaderUseCase.Setting Services"};
    // Each search begins where the previous hit ended, so a line that was logged too early is not
    // found and counts as missing. If the audio line came before the starting line, the search for
    // it would already be past it. Other log lines may stand in between.
    std::size_t at = 0;
    for (const std::string& line : order) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " missing or out of order";
        at = found + line.size();
    }
    EXPECT_EQ(Audio().preloads, 1);
    // No version was stored beforehand, so the preload wrote it itself.
    EXPECT_EQ(world.Prefs().GetString(GameDefault::VersionKey), GameDefault::LocalSaveVersion);
}

TEST_F(StartUp, AStaleLocalSaveIsErasedBeforeAnythingReadsIt) {
    world.Prefs().SetString(GameDefault::VersionKey, "0.1.99");
    // No repository uses this key, so its disappearance shows that the whole store was erased and
    // not just the known records.
    world.Prefs().SetString("Unrelated", "kept until now");
    ASSERT_TRUE(world.Login());
    world.Await(world.Resolve<Corvel::App::Services::Preloader::PreLoaderUseCase>().PreLoad());
    EXPECT_FALSE(world.Prefs().HasKey("Unrelated"));
    // Written again after the wipe; without it the next start would find no current version.
    EXPECT_EQ(world.Prefs().GetString(GameDefault::VersionKey), GameDefault::LocalSaveVersion);

    // The current version leaves the rest alone.
    world.Prefs().SetString("Unrelated", "kept");
    // The preferences outlive the restart and now hold the current version, so this second preload
    // takes the branch that erases nothing.
    world.RestartApplication();
    ASSERT_TRUE(world.Login());
    world.Await(world.Resolve<Corvel::App::Services::Preloader::PreLoaderUseCase>().PreLoad());
    EXPECT_EQ(world.Prefs().GetString("Unrelated"), "kept");
}

TEST_F(StartUp, ANewPlayerGetsTheInitialLoadoutAndARecord) {
    Start();
    EXPECT_EQ(Grants(), 1) << "one grant for the whole initial loadout";
    // The constructor set this to false, so the user set-up must have turned it on.
    EXPECT_TRUE(Corvel::Shared::GlobalState::IsNewGame);
    for (const std::string& id : InitialWeapons)
        EXPECT_TRUE(world.Resolve<IWeaponDataAccess>(Refs::Weapon).UserWeaponContains(id)) << id;
    // Owning the weapons is not enough: the set-up also has to place them in the slots, in this
    // order.
    EXPECT_EQ(Equipped(), InitialWeapons);
    EXPECT_FALSE(world.Resolve<IUserDataAccess>().IsNewUser());
    EXPECT_TRUE(world.Resolve<IUserDataAccess>().QuestInitialized());
    EXPECT_EQ(Audio().defaultsApplied, 1);
}

TEST_F(StartUp, AReturningPlayerIsLoadedWithoutGrants) {
    // This first start makes the player and the local save that the second one comes back to.
    Start();
    world.RestartApplication();
    // A restart of the world does not touch static state, so the true left by the first start is
    // cleared by hand; otherwise the check below would see the old value.
    Corvel::Shared::GlobalState::IsNewGame = false;
    // The first start made one grant, which must not count against the second.
    world.Transport().Reset();
    Start();
    EXPECT_FALSE(Corvel::Shared::GlobalState::IsNewGame);
    EXPECT_EQ(Grants(), 0);
    EXPECT_EQ(Equipped(), InitialWeapons);
    EXPECT_THAT(world.Debug().Text(), ::testing::Not(::testing::HasSubstr("New Device")));
}

TEST_F(StartUp, AReturningPlayerOnANewDeviceGetsTheLoadoutBackWithoutAGrantForWhatItOwns) {
    Start();
    // Another device: nothing stored locally.
    world.Prefs().DeleteAll();
    // The player still exists on the backend while the preferences are empty, which is what a
    // change of device looks like to the start-up.
    world.RestartApplication();
    Corvel::Shared::GlobalState::IsNewGame = false;
    world.Transport().Reset();
    Start();
    EXPECT_THAT(world.Debug().Text(), ::testing::HasSubstr("Existing User but New Device"));
    // A new device alone does not make a new game; that depends on the player's record on the
    // backend.
    EXPECT_FALSE(Corvel::Shared::GlobalState::IsNewGame);
    EXPECT_EQ(Grants(), 0) << "every initial weapon is owned already";
    // The slot record went with the erased preferences, so an equal list means that the set-up
    // wrote it anew.
    EXPECT_EQ(Equipped(), InitialWeapons);
}

}  // namespace
}  // namespace corvel::testing::dataaccess
