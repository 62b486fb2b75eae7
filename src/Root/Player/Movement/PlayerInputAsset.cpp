#include "App/Services/Input/LoadInputActions.h"
#include "Root/Player/Movement/PlayerInput.h"

namespace ZQ::Scripts::Root::Player {

// The "Player" action asset is content: the game reads it from its content folder like any asset.
PlayerInput::PlayerInput(platform::engine::World& world)
    : PlayerInput(Corvel::App::Input::LoadInputActions(world, AssetAddress)) {}

}  // namespace ZQ::Scripts::Root::Player
