#pragma once

// Marker components placed in the editor: no fields, found by type.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class FPCameraOrigin final : public platform::engine::Behaviour {};   // the camera pivot; one per scene
class FPGroundCheck final : public platform::engine::Behaviour {};    // ground test point
class FPCrouchCheck final : public platform::engine::Behaviour {};    // crouch-area test point
class AimTarget final : public platform::engine::Behaviour {};        // the aim point
class FPWeaponOrigin final : public platform::engine::Behaviour {};   // where the aiming camera sits
class UtilityWeaponFireOrigin final : public platform::engine::Behaviour {};  // a weapon's muzzle
class PlayerHeadHelper final : public platform::engine::Behaviour {};  // the model's head bone
class TPFixedCameraOrigin final : public platform::engine::Behaviour {};  // the chase camera's target

}  // namespace ZQ::Scripts::Root::Player
