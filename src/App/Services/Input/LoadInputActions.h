#pragma once

// The game's input action assets are content: JSON files the asset catalogue lists as "Json" assets
// (assets.json, e.g. {"address": "Input/Player", "type": "Json", "file": "input/Player.json"}).

#include <memory>
#include <string>

namespace platform::engine {
class World;
}
namespace platform::input {
class InputActionAsset;
}

namespace Corvel::App::Input {

// Reads one at once from the world's content folder and builds it for the world's input system. The
// catalogue must have been read (AssetSystem::InitializeAsync; std::logic_error otherwise). Every
// other failure says where it lies and nothing is built: an address the catalogue lacks
// (UnknownContentError), a file that is missing or not JSON (ContentError naming the file), an entry
// of another type or a text that is not a usable action asset (ContentError naming the address, with
// the input system's reason). Keeps no hold on the asset: each call reads the file again. Loop thread
// only.
std::unique_ptr<platform::input::InputActionAsset> LoadInputActions(platform::engine::World& world,
                                                                    const std::string& address);

}  // namespace Corvel::App::Input
