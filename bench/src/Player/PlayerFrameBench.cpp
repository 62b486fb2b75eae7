// One frame of the content's test level on the whole game (the start-up on the embedded backend,
// then the level loaded through the scene loader), headless, on virtual time: the player holds the
// fire input of an automatic rifle while 200 of its projectiles fly (a long life keeps them in the
// air). Beside it, the same level's frame with the player standing idle, so the ratio shows what
// the fire and the flight cost.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "BenchGame.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Installers/GameSession.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Hud/JoystickRight.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Shared/GameDefault.h"
#include "common/TempDir.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace {

using namespace ZQ::Scripts::Root::Player;

struct BenchLevel : corvel::bench::BenchGame {
    WeaponManager* wm = nullptr;
    PlayerController* controller = nullptr;

    void Until(const std::function<bool()>& done) {
        BenchGame::Until(done, "the test level did not come up", 60.0);
    }

    BenchLevel() : BenchGame("corvel-player-bench") {
        Corvel::Shared::GameDefault::GameStatus = 0;
        Start();
        Until([&] {
            return Corvel::Shared::GameDefault::GameStatus == 1 &&
                   World().Scenes().ActiveSceneName() == "Main";
        });
        World()
            .Scenes()
            .ApplicationContainer()
            ->Resolve<Corvel::Domain::UseCases::SceneLoader::ISceneLoader>()
            .LoadLevelWithLoadingScreen("PlayerTestLevel", true)
            .Forget();
        Until([&] { return World().Scenes().ActiveSceneName() == "PlayerTestLevel"; });
        wm = World().FindObjectOfType<WeaponManager>();
        controller = World().FindObjectOfType<PlayerController>();
        for (int i = 0; i < 90; ++i)
            Step();
        JoystickRight::rotX = 180;  // face away from the targets: the flights stay in the air
        Step();
        Step();
    }
    ~BenchLevel() {
        session.reset();
        Corvel::Shared::GameDefault::GameStatus = 0;
        JoystickRight::ResetLookState();
    }

    // Fills the air with `count` projectiles of the rifle that outlive the run.
    void Launch(int count) {
        auto* pool = World().FindObjectOfType<ProjectilePoolManager>();
        for (int i = 0; i < count; ++i) {
            pool->projectileMode = ProjectileType::Bullet;
            pool->currentDamage = 30;
            ProjectileController* p = pool->Pool()->Get();
            const int column = i % 20;
            const int row = i / 20;  // whole rows of twenty
            p->GetTransform().SetPosition(
                glm::vec3(static_cast<float>(column) - 10.0f, 5.0f + static_cast<float>(row), -10.0f));
            p->GetTransform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
            p->speed = {0, 0, 1};
            p->life = 1.0e6f;
            p->SetProjectileLife();
        }
    }
};

void BM_LevelFrameIdle(benchmark::State& state) {
    BenchLevel level;
    for (auto _ : state)
        level.Step();
}

void BM_LevelFrameFiringWith200Projectiles(benchmark::State& state) {
    BenchLevel level;
    level.wm->SetWeaponSlot(1);  // the automatic rifle
    for (int i = 0; i < 30; ++i) {
        level.wm->swapWeaponNow = true;
        level.Step();
    }
    level.Launch(200);
    level.controller->FireChange(true, false);
    for (auto _ : state) {
        level.Step();
        if (!level.wm->isFiring) {
            level.wm->currentWeapon.ammo = level.wm->currentWeapon.clipSize;
            level.wm->Inventory()->AddAmmo(Corvel::Shared::AmmoType::Rifle, 30);
            level.controller->FireChange(true, false);
        }
    }
    auto* pool = level.World().FindObjectOfType<ProjectilePoolManager>()->Pool();
    state.counters["projectiles_in_flight"] = static_cast<double>(pool->CountAll() - pool->CountInactive());
}

BENCHMARK(BM_LevelFrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameFiringWith200Projectiles)->Unit(benchmark::kMicrosecond);

}  // namespace
