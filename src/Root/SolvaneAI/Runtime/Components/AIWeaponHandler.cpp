/*
 * Gives an enemy's weapon its visible and audible reactions. DeclareMessages ties three message
 * names to the methods, and DescribeFields lists the same methods beside the four authored
 * references. Attack also reaches DisableMeshRenderer by its name, through a delayed call, so a
 * rename has to cover the strings as well as the method.
 */
#include "Root/SolvaneAI/Runtime/Components/AIWeaponHandler.h"

#include "platform/engine/ComponentFields.h"

namespace SolvaneAI::Runtime::Components {

void AIWeaponHandler::DeclareMessages(platform::engine::MessageBinder& m) {
    // Runs first so that the bindings of the base class stay in place beside these three.
    Behaviour::DeclareMessages(m);
    m.On("EquipWeapon", &AIWeaponHandler::EquipWeapon);
    m.On("Attack", &AIWeaponHandler::Attack);
    m.On("DisableMeshRenderer", &AIWeaponHandler::DisableMeshRenderer);
}

void AIWeaponHandler::EquipWeapon() {
    if (platform::engine::GameObject* holder = _weaponHolder.Get()) holder->SetActive(false);
    if (platform::engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(true);
}

// Sound and flash are checked separately, so a weapon without an audio source still flashes.
void AIWeaponHandler::Attack() {
    if (platform::audio::AudioSource* source = _audioSource.Get()) source->Play();
    if (platform::render::Renderer* flash = _meshRenderer.Get()) flash->SetEnabled(true);
    Invoke("DisableMeshRenderer", 0.1f);
}

void AIWeaponHandler::DisableMeshRenderer() {
    if (platform::render::Renderer* flash = _meshRenderer.Get()) flash->SetEnabled(false);
}

void AIWeaponHandler::DescribeFields(platform::engine::ComponentTypeBuilder<AIWeaponHandler>& f) {
    f.Field("_weaponHolder", &AIWeaponHandler::_weaponHolder)
        .Field("_weapon", &AIWeaponHandler::_weapon)
        .Field("_audioSource", &AIWeaponHandler::_audioSource)
        .Field("_meshRenderer", &AIWeaponHandler::_meshRenderer)
        .Method("EquipWeapon", &AIWeaponHandler::EquipWeapon)
        .Method("Attack", &AIWeaponHandler::Attack)
        .Method("DisableMeshRenderer", &AIWeaponHandler::DisableMeshRenderer);
}

}  // namespace SolvaneAI::Runtime::Components
