/*
 * Keeps the track addresses read from JSON next to the table of clips loaded from them.
 * LoadAssetsAsync has to complete before CreateMapper, and CreateMapper before GetClip can find a
 * key; the first two read the same address list, so it must not change between them.
 */
#pragma once

// The music tracks, as an ordered list of asset addresses (a configuration asset); the same shape
// as the sound-effect library.

#include <string>
#include <vector>

#include "App/Services/Audio/ClipTable.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Audio {

class MusicLibrary {
public:
    static constexpr const char* AssetTypeName = "MusicLibrary";
    static void RegisterAssetTypes(platform::engine::AssetSystem& assets);

    const std::vector<std::string>& MusicAddresses() const { return _musicAddresses; }
    platform::async::Task<> LoadAssetsAsync(platform::engine::AssetSystem& assets) {
        co_await _musicAddressesDictionary.Load(assets, _musicAddresses);
    }
    void CreateMapper() { _musicAddressesDictionary.CreateMapper(_musicAddresses); }
    // A null result is a known key whose asset is not an audio clip; a key missing from the table
    // throws KeyNotFoundException instead.
    std::shared_ptr<platform::engine::AudioClipAsset> GetClip(std::string_view key) const {
        return _musicAddressesDictionary.Get(key);
    }

    // Public because the Describe specialisation below takes a member pointer to it; the clip
    // table stays out of the JSON record.
    std::vector<std::string> _musicAddresses;  // authored, in order

private:
    ClipTable _musicAddressesDictionary;
};

}  // namespace Corvel::App::Services::Audio

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Audio::MusicLibrary>() {
    using L = Corvel::App::Services::Audio::MusicLibrary;
    return platform::json::Record("MusicLibrary",
                                  platform::json::Field("_musicAddresses", &L::_musicAddresses));
}
