#pragma once

// A small level in code: ground, a player object with its weapon manager (configured with the
// doubles of PlayerFixtures), a weapon holder under it and live weapon templates whose models carry
// a pickup, a muzzle and a camera origin, as the content's weapon models do.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Installers/GameRegistration.h"
#include "Root/Player/Character/Markers.h"
#include "Root/Player/Pickups/WeaponPickup.h"
#include "common/PlayerFixtures.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace corvel::testing::player {

struct PlayerWorld {
    platform::engine::testing::TestWorld w;
    Services s;
    platform::engine::GameObject* player = nullptr;
    platform::engine::GameObject* holder = nullptr;
    WeaponManager* wm = nullptr;
    std::vector<platform::engine::GameObject*> templates;

    // Without a content folder unless one is given (the player controller reads its input asset
    // from the game's content).
    explicit PlayerWorld(float dt = 0.02f, std::filesystem::path contentRoot = {})
        : w({.contentRoot = std::move(contentRoot), .dt = dt, .setup = [](platform::engine::World& world) {
                 Corvel::Root::Installers::RegisterGameTypes(world);
             }}) {}

    // A weapon model template: inactive, with its pickup, muzzle and camera origin.
    platform::engine::GameObject& Model(WeaponId id) {
        auto& model = w.Create(Corvel::Shared::EnumToText(id) + "Model");
        model.AddComponent<WeaponPickup>().weaponID = id;
        auto& muzzle = w.Create("Muzzle", &model.GetTransform());
        muzzle.AddComponent<UtilityWeaponFireOrigin>();
        muzzle.GetTransform().SetLocalPosition({0, 0, 0.5f});
        w.Create("CameraOrigin", &model.GetTransform()).AddComponent<FPWeaponOrigin>();
        model.SetActive(false);
        templates.push_back(&model);
        return model;
    }

    WeaponData TableRow(const std::string& id, AmmoType ammo, int clip,
                        ProjectileType type = ProjectileType::Bullet, bool isAuto = false) {
        WeaponData r = Row(id, ammo, clip, type, isAuto);
        r.weaponTemplate = platform::engine::ObjectTemplate(Model(r.weaponID));
        return r;
    }

    void Build(std::vector<std::string> equipped, std::vector<WeaponData> table) {
        s.inventory.equipped = std::move(equipped);
        player = &w.Create("Player");
        player->SetTag("Player");
        holder = &w.Create("WeaponHolder", &player->GetTransform());
        holder->SetTag("WeaponHolder");
        holder->GetTransform().SetLocalPosition({0, 1.5f, 0});
        wm = &player->AddComponent<WeaponManager>();
        wm->Configure(s.audio, s.debug, s.inventory, s.catalogue, s.powerUps, s.notifications);
        wm->weaponStats.weapons = std::move(table);
        wm->staticWeapons.assign(6, Row("Unarmed", AmmoType::Melee, 0));
        wm->staticWeaponsActive.assign(6, false);
    }

    // Answers the swap animation's event for every weapon change waiting on it.
    void Swap() {
        w.Step();
        wm->swapWeaponNow = true;
        w.Step();
    }
};

}  // namespace corvel::testing::player
