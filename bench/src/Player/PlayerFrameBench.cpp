// One frame of the test level, headless, on virtual time: the player holds the fire input of an
// automatic rifle while 200 of its projectiles fly (a long life keeps them in the air). Beside it,
// the same level's frame with the player standing idle, so the ratio shows what the fire and the
// flight cost.

#include <benchmark/benchmark.h>

#include <memory>

#include "LevelWorld.h"
#include "Root/Player/JoystickRight.h"
#include "Root/Player/Projectiles.h"
#include "platform/engine/World.h"

namespace {

using namespace corvel::testing::player;

struct BenchLevel {
    LevelServices l;
    std::unique_ptr<platform::engine::testing::TestWorld> w;
    WeaponManager* wm = nullptr;
    PlayerController* controller = nullptr;

    BenchLevel() {
        l.s.inventory.equipped = {"AK47", "GunGlock", "2", "3", "4", "5"};
        l.s.inventory.ammo[AmmoType::Rifle] = 1000000;
        l.s.catalogue.owned = {{"AK47", 30.0f}, {"GunGlock", 20.0f}};
        w = std::make_unique<platform::engine::testing::TestWorld>(LevelOptions(l, 1.0f / 60.0f));
        w->LoadScene("PlayerTestLevel");
        wm = (*w)->FindObjectOfType<WeaponManager>();
        controller = (*w)->FindObjectOfType<PlayerController>();
        w->RunFor(1.5);
        JoystickRight::rotX = 180;  // face away from the targets: the flights stay in the air
        w->Step(2);
    }

    // Fills the air with `count` projectiles of the rifle, that outlive the run.
    void Launch(int count) {
        auto* pool = (*w)->FindObjectOfType<ProjectilePoolManager>();
        for (int i = 0; i < count; ++i) {
            pool->projectileMode = ProjectileType::Bullet;
            pool->currentDamage = 30;
            ProjectileController* p = pool->Pool()->Get();
            p->GetTransform().SetPosition(glm::vec3(static_cast<float>(i % 20) - 10.0f, 5.0f + static_cast<float>(i / 20),
                                                    -10.0f));
            p->GetTransform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
            p->speed = {0, 0, 1};
            p->life = 1.0e6f;
            p->SetProjectileLife();
        }
    }
};

void BM_LevelFrameIdle(benchmark::State& state) {
    BenchLevel level;
    for (auto _ : state) level.w->Step();
}

void BM_LevelFrameFiringWith200Projectiles(benchmark::State& state) {
    BenchLevel level;
    level.Launch(200);
    level.wm->currentWeapon.rateOfFire = 0.1f;
    level.controller->FireChange(true, false);
    for (auto _ : state) {
        level.w->Step();
        if (!level.wm->isFiring) {
            level.wm->currentWeapon.ammo = level.wm->currentWeapon.clipSize;
            level.controller->FireChange(true, false);
        }
    }
    auto* pool = level.w->GetWorld().FindObjectOfType<ProjectilePoolManager>()->Pool();
    state.counters["projectiles_in_flight"] = static_cast<double>(pool->CountAll() - pool->CountInactive());
}

BENCHMARK(BM_LevelFrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameFiringWith200Projectiles)->Unit(benchmark::kMicrosecond);

}  // namespace
