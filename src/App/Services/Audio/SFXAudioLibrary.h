#pragma once

// The sound-effect clips, as an ordered list of asset addresses (a configuration asset). The
// audio service's preload loads them and builds the table from each clip's name (the sound key).

#include <string>
#include <vector>

#include "App/Services/Audio/ClipTable.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Audio {

class SFXAudioLibrary {
public:
    static constexpr const char* AssetTypeName = "SFXAudioLibrary";
    static void RegisterAssetTypes(platform::engine::AssetSystem& assets);

    const std::vector<std::string>& SoundAddresses() const { return _soundAddresses; }
    platform::async::Task<> LoadAssetsAsync(platform::engine::AssetSystem& assets) {
        co_await _soundAddressesDictionary.Load(assets, _soundAddresses);
    }
    void CreateMapper() { _soundAddressesDictionary.CreateMapper(_soundAddresses); }
    std::shared_ptr<platform::engine::AudioClipAsset> GetClip(std::string_view key) const {
        return _soundAddressesDictionary.Get(key);
    }

    std::vector<std::string> _soundAddresses;  // authored, in order

private:
    ClipTable _soundAddressesDictionary;
};

}  // namespace Corvel::App::Services::Audio

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Audio::SFXAudioLibrary>() {
    using L = Corvel::App::Services::Audio::SFXAudioLibrary;
    return platform::json::Record("SFXAudioLibrary",
                                  platform::json::Field("_soundAddresses", &L::_soundAddresses));
}
