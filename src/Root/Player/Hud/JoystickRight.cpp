/*
 * Turns drags on a screen stick into the look angles rotX and rotY. A press places the stick's
 * background, the start of a drag records its origin, and each move converts the pointer's
 * distance from that origin into a scaled offset. CalcRotation then adds the change between
 * successive offsets to the angles. The scale combines the stored user sensitivity with factors
 * that the player controller's aim events switch.
 */
#include "Root/Player/Hud/JoystickRight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Hud/InGameHUDManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

// Static, so the values are shared by every instance and outlive the component until
// ResetLookState clears them.
float JoystickRight::positionX = 0;
float JoystickRight::positionY = 0;
float JoystickRight::rotX = 0;
float JoystickRight::rotY = 0;

void JoystickRight::ResetLookState() {
    positionX = positionY = rotX = rotY = 0;
}

void JoystickRight::Configure(Corvel::Domain::DataAccess::ILocalDataAccess& localDataAccess,
                              Corvel::Domain::Services::Debug::IDebugService& debugService) {
    // Kept as plain pointers, so both services must outlive this component; uses elsewhere test
    // for null.
    _localDataAccess = &localDataAccess;
    _debugService = &debugService;
}

void JoystickRight::Start() {
    UpdateSensitivity();
    const auto& app = GetWorld().App();
    // Four percent of width plus height: 1920 x 1080 gives 3000 * 4 / 100 = 120 as the drag unit.
    stickMovement = (app.ScreenWidth() + app.ScreenHeight()) * 4 / 100;
}

void JoystickRight::OnEnable() {
    // Retries until the HUD manager is found, so subscribing happens about 1.1 seconds after
    // enabling at the earliest.
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(1.0f);
        for (;;) {
            _inGameHudManager = FindObjectOfType<InGameHUDManager>();
            co_await platform::async::WaitForSeconds(0.1f);
            if (_inGameHudManager) break;
        }
        if (_debugService != nullptr)
            _debugService->Log("InGameHUDManager: " + _inGameHudManager->GetGameObject().Name());
        _inGameHudManager->OnPausePopupCloseEvent.Add(this, &JoystickRight::SensitivityChange);
    });
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(1.0f);
        for (;;) {
            _playerController = GetComponent<PlayerController>();
            co_await platform::async::WaitForSeconds(0.1f);
            if (_playerController) break;
        }
        _playerController->aimAssistEvent.Add(this, &JoystickRight::OnAimAssist);
        _playerController->aimChangeEvent.Add(this, &JoystickRight::AimChange);
    });
}

// Either partner may still be unset if disabling comes before its lookup routine has finished.
void JoystickRight::OnDisable() {
    if (_inGameHudManager)
        _inGameHudManager->OnPausePopupCloseEvent.Remove(this, &JoystickRight::SensitivityChange);
    if (_playerController) {
        _playerController->aimAssistEvent.Remove(this, &JoystickRight::OnAimAssist);
        _playerController->aimChangeEvent.Remove(this, &JoystickRight::AimChange);
    }
}

void JoystickRight::UpdateSensitivity() {
    if (_localDataAccess != nullptr) _localDataAccess->GetAimSensitivity(userSensitivity);
    if (_debugService != nullptr)
        _debugService->Log("Update Camera Sensitivity " + std::to_string(userSensitivity));
}

void JoystickRight::FixPlayerRotation() {
    if (!_playerController) _playerController = GetComponent<PlayerController>();
    if (!_playerController) return;
    float yaw = platform::engine::QuatToEuler(_playerController->initialRotation).y;
    // fmod keeps the sign, so a yaw of -90 stays -90 and the next step makes it 270.
    yaw = std::fmod(yaw, 360.0f);
    if (yaw < 0) yaw += 360.0f;
    rotX = yaw;
    if (_debugService != nullptr) _debugService->Log("rotX: " + std::to_string(rotX));
}

void JoystickRight::ReturnToNormalPosition() {
    if (stick) stick->SetLocalPosition(glm::vec3(0.0f));
    positionX = 0;
    positionY = 0;
}

void JoystickRight::AimChange(bool isAiming, bool haveScope) {
    // haveScope counts only while aiming; otherwise the factor returns to 1.
    aimSensitivity = isAiming ? (haveScope ? scopeAimSensitivity : noScopeAimSensitivity) : 1.0f;
}

void JoystickRight::OnAimAssist(bool OnRange, bool OnTarget) {
    (void)OnTarget;
    aimAssistMultiplier = OnRange ? 0.2f : 1.0f;
}

float JoystickRight::DragFactor() const {
    // A userSensitivity of 50 is neutral (50 / 100 * 2 = 1), and 100 doubles the speed.
    return aimSensitivity * aimAssistMultiplier * sensitivity * (userSensitivity / 100.0f * 2.0f);
}

void JoystickRight::OnStickyPointerDown(glm::vec2 position) {
    if (backgroundImage) backgroundImage->SetPosition(glm::vec3(position, 0.0f));
}

void JoystickRight::OnStartMoving(glm::vec2 position) {
    (void)position;
    if (!backgroundImage) return;
    // Read after OnStickyPointerDown has moved the background, so the origin is the press point.
    startX = backgroundImage->Position().x;
    startY = backgroundImage->Position().y;
}

void JoystickRight::ShotPress(glm::vec2 position) {
    (void)position;
    if (!_playerController) _playerController = GetComponent<PlayerController>();
}

void JoystickRight::Move(glm::vec2 position) {
    const float f = DragFactor();
    // The floor of 1 prevents division by zero when stickMovement is not positive.
    const float units = static_cast<float>(stickMovement > 0 ? stickMovement : 1);
    positionX = (position.x - startX) / units * f;
    positionY = (position.y - startY) / units * f;
    CalcRotation();
    if (backgroundImage && stick) {
        const glm::vec3 knob = stick->Position();
        // Shifts the background by the gap between pointer and knob; startX and startY stay put,
        // so offsets still count from the drag's origin.
        backgroundImage->SetPosition(backgroundImage->Position() +
                                     glm::vec3(position.x - knob.x, position.y - knob.y, 0.0f));
    }
}

void JoystickRight::OnStickyPointerUp(glm::vec2 position) {
    (void)position;
    ReturnToNormalPosition();
    // Runs after the reset so that zero becomes the previous offset and the next drag begins
    // without a jump.
    CalcRotation();
}

void JoystickRight::CalcRotation() {
    if (positionX != tempPositionX) {
        // Zero on either side marks the start or end of a drag and turns nothing. Going from 0.5
        // to 0.7 adds 2 degrees.
        if (positionX != 0 && tempPositionX != 0) rotX += 10.0f * (positionX - tempPositionX);
        if (rotX > 360.0f)
            rotX -= 360.0f;
        else if (rotX < -360.0f)
            rotX += 360.0f;
        tempPositionX = positionX;
    }
    if (positionY != tempPositionY) {
        // The operands are swapped compared with rotX, so a growing y offset lowers rotY: 0.5 to
        // 0.7 subtracts 2 degrees before the clamp.
        if (positionY != 0 && tempPositionY != 0) rotY += 10.0f * (tempPositionY - positionY);
        rotY = std::clamp(rotY, -rotationYMaxAngle, rotationYMaxAngle);
        tempPositionY = positionY;
    }
}

void JoystickRight::DescribeFields(platform::engine::ComponentTypeBuilder<JoystickRight>& f) {
    // userSensitivity is not listed here because UpdateSensitivity obtains it from local data
    // access.
    f.Field("stick", &JoystickRight::stick)
        .Field("backgroundImage", &JoystickRight::backgroundImage)
        .Field("sensitivity", &JoystickRight::sensitivity)
        .Field("scopeAimSensitivity", &JoystickRight::scopeAimSensitivity)
        .Field("noScopeAimSensitivity", &JoystickRight::noScopeAimSensitivity)
        .Field("rotationYMaxAngle", &JoystickRight::rotationYMaxAngle);
}

}  // namespace ZQ::Scripts::Root::Player
