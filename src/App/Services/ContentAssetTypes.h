#pragma once

// Registers the asset types of the game's content catalogue that the application's services read:
// the icon, power-up, weapon-modifier and audio libraries, the level catalogue and the
// configuration assets of the outside services. Once per asset system, before its catalogue is read.

namespace platform::engine {
class AssetSystem;
}

namespace Corvel::App::Services {

void RegisterContentAssetTypes(platform::engine::AssetSystem& assets);

}  // namespace Corvel::App::Services
