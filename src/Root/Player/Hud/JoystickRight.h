#pragma once

// The touch look stick: drags on the right of the screen become a yaw (rotX) and a pitch (rotY) in
// degrees, kept process-wide (one look state per process; they survive level loads and only the
// rotation fix sets rotX). Each drag step turns by 10 x f x (finger movement since the previous
// step) / stickMovement degrees, f = aimSensitivity x aimAssistMultiplier x sensitivity x
// (userSensitivity / 100 x 2); the first step of a drag only records. Positions are screen pixels.
// The user's sensitivity is read at start and again whenever the HUD's pause menu closes.

#include <glm/glm.hpp>

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class PlayerController;
class InGameHUDManager;

class JoystickRight final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::engine::Transform> stick;            // the knob
    platform::engine::ObjectRef<platform::engine::Transform> backgroundImage;  // follows the finger
    float sensitivity = 1.2f;                                                  // multiplier
    float userSensitivity = 60;           // the player's aim setting, 0..100 (50: x1)
    float aimSensitivity = 1;             // multiplier: 1, or the aiming one
    float scopeAimSensitivity = 0.05f;    // multiplier while aiming with a scope
    float noScopeAimSensitivity = 0.15f;  // multiplier while aiming without a scope
    int stickMovement = 0;                // pixels of travel per unit
    static float positionX;
    static float positionY;
    float rotationYMaxAngle = 45;  // degrees
    float tempPositionX = 0;
    float tempPositionY = 0;
    static float rotX;              // yaw, degrees
    static float rotY;              // pitch, degrees
    float startX = 0;               // screen units: the stick's position when the drag began
    float startY = 0;               // screen units: the stick's position when the drag began
    float aimAssistMultiplier = 1;  // multiplier: 0.2 while the aim assist has a target

    void Configure(Corvel::Domain::DataAccess::ILocalDataAccess& localDataAccess,
                   Corvel::Domain::Services::Debug::IDebugService& debugService);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStickyPointerDown(glm::vec2 position);
    void OnStartMoving(glm::vec2 position);
    void Move(glm::vec2 position);
    void OnStickyPointerUp(glm::vec2 position);
    void ShotPress(glm::vec2 position);
    void ShotRelease() {}
    void AimChange(bool isAiming, bool haveScope);
    void OnAimAssist(bool OnRange, bool OnTarget);
    void SensitivityChange() { UpdateSensitivity(); }
    void UpdateSensitivity();
    void FixPlayerRotation();
    void ReturnToNormalPosition();
    float DragFactor() const;
    // Resets the process-wide look state (tests and a fresh process start).
    static void ResetLookState();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<JoystickRight>& f);

private:
    void CalcRotation();

    platform::engine::ObjectRef<PlayerController> _playerController;
    platform::engine::ObjectRef<InGameHUDManager> _inGameHudManager;
    Corvel::Domain::DataAccess::ILocalDataAccess* _localDataAccess = nullptr;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::JoystickRight> {
    using ConfigureArgs = platform::di::Args<Corvel::Domain::DataAccess::ILocalDataAccess,
                                             Corvel::Domain::Services::Debug::IDebugService>;
};
