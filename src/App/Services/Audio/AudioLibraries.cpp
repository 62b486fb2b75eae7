/*
 * Registers the two sound libraries with the asset system as data assets, each under the
 * AssetTypeName of its own class, through the same shared helper.
 */
#include "App/Services/Audio/MusicLibrary.h"
#include "App/Services/Audio/SFXAudioLibrary.h"
#include "App/SystemUtilities/DataAsset.h"

namespace Corvel::App::Services::Audio {

void SFXAudioLibrary::RegisterAssetTypes(platform::engine::AssetSystem& assets) {
    SystemUtilities::RegisterDataAsset<SFXAudioLibrary>(assets, AssetTypeName);
}

void MusicLibrary::RegisterAssetTypes(platform::engine::AssetSystem& assets) {
    SystemUtilities::RegisterDataAsset<MusicLibrary>(assets, AssetTypeName);
}

}  // namespace Corvel::App::Services::Audio
