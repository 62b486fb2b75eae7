#pragma once

// The campaign on the whole game: the start-up on the embedded backend to the menu, then levels
// loaded through the scene loader as the footer and the level selector load them, and a scripted
// player that turns with the look stick, walks, and fires at what it is told to bring down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/MissionSystem/MissionStep.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "InterfacesAdapters/Loading/LevelLoadingViewModel.h"
#include "InterfacesAdapters/RewardScreen/RewardScreenViewModel.h"
#include "Root/BossSystem/BossMechanics/MoveSphere.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Hud/JoystickRight.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Shared/InjectionReferences.h"
#include "common/MenuSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace corvel::testing::campaign {

namespace Domain = Corvel::Domain;
namespace InterfacesAdapters = Corvel::InterfacesAdapters;
namespace P = ZQ::Scripts::Root::Player;
namespace Shared = Corvel::Shared;

class CampaignSession : public corvel::testing::MenuSession {
protected:
    void SetUp() override {
        P::JoystickRight::ResetLookState();
        // The boss spheres share their target; a world of an earlier test leaves it behind.
        ::BossSystem::BossMechanics::MoveSphere::Player = {};
        MenuSession::SetUp();
        namespace ed = Domain::Services::EventDispatcher;
        App().Resolve<ed::IEventDispatcherService>().Subscribe<Domain::Services::MissionSystem::MissionStep>(
            ed::SignalDelegate(std::function<void(const ed::ISignal&)>([this](const ed::ISignal& signal) {
                steps.push_back(
                    dynamic_cast<const Domain::Services::MissionSystem::MissionStep&>(signal).Description);
            })));
    }
    void TearDown() override {
        MenuSession::TearDown();
        P::JoystickRight::ResetLookState();
    }

    Domain::DataAccess::ILevelDataAccess& Levels() {
        return App().Resolve<Domain::DataAccess::ILevelDataAccess>(
            Shared::InjectionReferences::LevelDataService);
    }
    std::vector<std::string> LevelOrder() {
        return App().Resolve<Domain::DataAccess::ITitleDataAccess>().GetLevelOrder();
    }
    bool LoadingShown() {
        return App().Resolve<InterfacesAdapters::Loading::LevelLoadingViewModel>().Visible->Value();
    }
    // The player of the active level, once it has taken its weapons.
    void FindPlayer() {
        controller = World().FindObjectOfType<P::PlayerController>();
        wm = World().FindObjectOfType<P::WeaponManager>();
        health = World().FindObjectOfType<P::PlayerHealth>();
        hub = World().FindObjectOfType<P::LevelManager>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(wm, nullptr);
        ASSERT_NE(health, nullptr);
        ASSERT_NE(hub, nullptr);
    }
    void AnswerSwaps(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0)); ++i) {
            wm->swapWeaponNow = true;
            Step();
        }
    }
    void TakeRifle() {
        wm->SetWeaponSlot(1);
        AnswerSwaps(0.2);
        ASSERT_EQ(wm->currentWeapon.id, "AK47");
    }
    void AimAt(glm::vec3 point) {
        const glm::vec3 from = wm->weaponFireOrigin->Position();
        const glm::vec3 d = point - from;
        P::JoystickRight::rotX = glm::degrees(std::atan2(d.x, d.z));
    }
    void WalkTo(glm::vec3 to) {
        controller->GetTransform().SetPosition({to.x, 0.05f, to.z});
        Step(2);
    }
    // Bursts of fire at `target`'s body, aimed again before each, reloading on the way, until the
    // object is gone or dead by `isDown`, within `limit` seconds of game time.
    template <typename Down>
    bool ShootDown(platform::engine::GameObject& target, Down&& isDown, double limit = 30.0) {
        const platform::engine::ObjectRef<platform::engine::GameObject> ref(&target);
        const int bursts = static_cast<int>(limit / 0.2);
        for (int i = 0; i < bursts; ++i) {
            if (!ref || ref->IsDestroyed() || isDown(*ref)) return true;
            AimAt(ref->GetTransform().Position() + glm::vec3(0, 1.0f, 0));
            Step(2);
            controller->FireChange(true, false);
            RunFor(0.15);
            controller->FireChange(false, false);
            Step();
            if (wm->currentWeapon.ammo == 0) {
                controller->ReloadChange(true);
                wm->isReloading = false;
            }
        }
        return !ref || ref->IsDestroyed() || isDown(*ref);
    }
    bool ShootDown(platform::engine::GameObject& target, double limit = 30.0) {
        return ShootDown(
            target, [](platform::engine::GameObject&) { return false; }, limit);
    }
    InterfacesAdapters::RewardScreen::RewardScreenViewModel& RewardScreen() {
        return Scene().Resolve<InterfacesAdapters::RewardScreen::RewardScreenViewModel>();
    }

    bool StepIs(const std::string& text) const { return !steps.empty() && steps.back() == text; }
    bool Stepped(const std::string& text) const {
        return std::find(steps.begin(), steps.end(), text) != steps.end();
    }

    std::vector<std::string> steps;  // the mission panel's texts, in order
    P::PlayerController* controller = nullptr;
    P::WeaponManager* wm = nullptr;
    P::PlayerHealth* health = nullptr;
    P::LevelManager* hub = nullptr;
};

}  // namespace corvel::testing::campaign
