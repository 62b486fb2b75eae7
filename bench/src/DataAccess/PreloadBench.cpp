// The data layer's part of the start-up preload (local settings, title data, icons, the weapon
// catalogue, weapons, power-ups, player data, currencies, levels) against the embedded backend
// service: a brand-new player on a fresh install (the weapon cache is built from the catalogue),
// and a returning player with six weapons whose cache is up to date. Only the preload is timed;
// starting the service, the application and the login are not.

#include <benchmark/benchmark.h>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Shared/InjectionReferences.h"

namespace {

using corvel::testing::dataaccess::DataAccessWorld;
using Refs = Corvel::Shared::InjectionReferences;

void BM_PreloadNewPlayerFreshInstall(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<DataAccessWorld>();
        if (!world->Login()) state.SkipWithError("login failed");
        state.ResumeTiming();
        world->Preload();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreloadNewPlayerFreshInstall)->Unit(benchmark::kMillisecond);

void BM_PreloadReturningPlayer(benchmark::State& state) {
    DataAccessWorld world;
    world.Login();
    world.Preload();
    std::vector<Corvel::Domain::DataAccess::WeaponToAdd> grants;
    for (const char* id : {"GunGlock", "AK47", "Winchester70", "GrenadeLauncher", "Axe", "BrowningHiPower"})
        grants.emplace_back(id, Corvel::Domain::DataAccess::WeaponToAdd::InitialUnitsAnnotation,
                            Corvel::Entities::WeaponState(1, {}));
    world.Await(
        world.Resolve<Corvel::Domain::DataAccess::IWeaponDataAccess>(Refs::Weapon).AddWeaponsToUser(grants));
    world.Await(world.Resolve<Corvel::Domain::DataAccess::IUserDataAccess>().CreateUser());
    for (auto _ : state) {
        state.PauseTiming();
        world.RestartApplication();
        if (!world.Login()) state.SkipWithError("login failed");
        state.ResumeTiming();
        world.Preload();
    }
}
BENCHMARK(BM_PreloadReturningPlayer)->Unit(benchmark::kMillisecond);

}  // namespace
