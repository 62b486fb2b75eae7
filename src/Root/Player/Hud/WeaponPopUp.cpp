/*
 * Leads from a level to the weapon store by leaving a request in shared state and then loading the
 * menu scene; the cursor key is polled separately each frame.
 */
#include "Root/Player/Hud/WeaponPopUp.h"

#include "Shared/ForceLoad.h"
#include "Shared/GameDefault.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"

namespace ZQ::Scripts::Root::Player {

void WeaponPopUp::LoadHomeWithWeapon() {
    GetWorld().Log().Log("LoadMenu");
    // Set before the load begins, so the request is already there when the menu comes up.
    Corvel::Shared::GameDefault::ShouldOpenWindow = Corvel::Shared::ForceLoad::WeaponStore;
    // The load is not awaited; without a loader the request stays set but no scene changes.
    if (sceneLoader != nullptr) sceneLoader->LoadLevelWithLoadingScreen("Main", true).Forget();
}

void WeaponPopUp::Update() {
    if (!GetWorld()
             .Module<platform::input::InputSystem>()
             .GetKeyboard()
             .Key(platform::input::Key::U)
             .WasPressedThisFrame())
        return;
    GetWorld().App().SetCursorLockState(platform::engine::CursorLockMode::None);
    GetWorld().App().SetCursorVisible(true);
}

void WeaponPopUp::DescribeFields(platform::engine::ComponentTypeBuilder<WeaponPopUp>& f) {
    f.Method("LoadHomeWithWeapon", &WeaponPopUp::LoadHomeWithWeapon);
}

}  // namespace ZQ::Scripts::Root::Player
