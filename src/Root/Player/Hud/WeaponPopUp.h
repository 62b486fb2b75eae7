#pragma once

// The in-level weapon offer: leaves the level for the menu, which then opens the weapon store.
// The U key frees the cursor (a desktop convenience).

#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

class WeaponPopUp final : public platform::engine::Behaviour {
public:
    Corvel::Domain::UseCases::SceneLoader::ISceneLoader* sceneLoader = nullptr;

    void Configure(Corvel::Domain::UseCases::SceneLoader::ISceneLoader& loader) { sceneLoader = &loader; }
    void LoadHomeWithWeapon();
    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponPopUp>& f);
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::WeaponPopUp> {
    using ConfigureArgs = platform::di::Args<Corvel::Domain::UseCases::SceneLoader::ISceneLoader>;
};
