#pragma once

// AIWeaponHandler: the weapon of a behaviour-tree enemy or boss, driven by animation events:
// EquipWeapon swaps the holder for the weapon; Attack plays the shot sound and shows the muzzle
// flash for 0.1 s of game time (a delayed call of DisableMeshRenderer).

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Renderer.h"

namespace SolvaneAI::Runtime::Components {

class AIWeaponHandler final : public platform::engine::Behaviour {
public:
    void EquipWeapon();
    void Attack();
    void DisableMeshRenderer();
    void DeclareMessages(platform::engine::MessageBinder& m) override;

    platform::engine::ObjectRef<platform::engine::GameObject> _weaponHolder;  // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _weapon;        // authored
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;   // authored: the shot
    platform::engine::ObjectRef<platform::render::Renderer> _meshRenderer;    // authored: the flash

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AIWeaponHandler>& f);
};

}  // namespace SolvaneAI::Runtime::Components
