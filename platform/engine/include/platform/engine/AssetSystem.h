#pragma once

// AssetSystem: loads assets by address, asynchronously.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/Asset.h"

namespace platform::engine {

class World;

struct AssetSource {
    std::string address;
    std::string name;
    std::string type;
    std::filesystem::path file;
    const nlohmann::ordered_json* entry = nullptr;     // the catalogue entry (extra properties)
    const std::string* bytes = nullptr;                // the file's content
    const nlohmann::ordered_json* document = nullptr;  // parsed, for readers that take JSON
};

struct AssetFileData;  // what a worker read of an asset file

// Call on the loop thread; completions arrive on it.
class AssetSystem {
public:
    using Reader = std::function<std::shared_ptr<Asset>(const AssetSource&)>;

    explicit AssetSystem(World& world);
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    // A reader for a type name; a second one for the same name throws std::logic_error.
    void RegisterType(std::string typeName, bool readsJson, Reader reader);
    bool HasType(std::string_view typeName) const;

    // Reads the catalogue, <content>/assets.json (an absent file gives an empty one):
    //   {"assets": [{"address": "Icons/Pistol", "type": "Image", "file": "icons/pistol.png"},
    //               {"address": "Sounds/ClickButton", "type": "AudioClip", "file": "audio/click.ogg",
    //                "length": 0.2},
    //               {"address": "PowerUps/Shield", "type": "PowerUp", "file": "powerups/shield.json",
    //                "name": "Shield"}]}
    // Files are relative to the content folder and must stay inside it. Entries may also be added in
    // code (AddEntry). The type names a registered reader: "Json", "Image" and "AudioClip" are built
    // in; others are registered with RegisterType (readers that take JSON get the parsed document).
    async::Task<> InitializeAsync();
    bool IsInitialized() const { return _initialized; }

    void AddEntry(std::string address, std::string type, std::string file, std::string name = {});
    bool HasAddress(std::string_view address) const;

    // LoadAssetAsync<T>(address) reads the file on a worker thread and builds the asset on the
    // loop thread; loads of one address share one asset and count holds (Release drops one). An address
    // that is not in the catalogue faults the task with UnknownContentError; a file that cannot be read
    // or parsed faults it with ContentError; an asset of another type than T answers nullptr ("none").
    // LoadAssetsAsync starts every load at once and completes when all have. A load before
    // InitializeAsync initialises first.
    template <typename T>
    async::Task<std::shared_ptr<T>> LoadAssetAsync(std::string address);
    template <typename T>
    async::Task<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(std::vector<std::string> addresses);

    // The same load on the calling (loop) thread, reading the file at once: for the configuration
    // assets a scene's installers bind while the scene is built. Needs the catalogue read
    // (InitializeAsync completed: std::logic_error otherwise, and also while the address is being
    // loaded asynchronously); other errors as LoadAssetAsync's, thrown. Counts a hold like a load.
    template <typename T>
    std::shared_ptr<T> LoadAssetNow(const std::string& address) {
        return std::dynamic_pointer_cast<T>(LoadRawNow(address));
    }

    // Drops one hold of a loaded address; the last one releases the asset. Unknown: logged.
    void Release(std::string_view address);
    std::size_t LoadedCount() const;

private:
    struct Entry {
        std::string type;
        std::string file;
        std::string name;
        std::shared_ptr<nlohmann::ordered_json> extra;
    };
    struct Loaded {
        std::shared_ptr<Asset> asset;  // null while loading
        int holds = 0;
        async::TaskCompletionSource<std::shared_ptr<Asset>> pending;
    };
    struct TypeEntry {
        bool readsJson;
        Reader reader;
    };

    async::Task<std::shared_ptr<Asset>> LoadRaw(std::string address);
    std::shared_ptr<Asset> LoadRawNow(const std::string& address);
    std::shared_ptr<Asset> Build(const std::string& address, const Entry& entry,
                                 const std::filesystem::path& path, AssetFileData& data);
    void ReadCatalog(const nlohmann::ordered_json& document, const std::string& file);

    World* _world;
    std::shared_ptr<bool> _alive;
    std::unordered_map<std::string, TypeEntry> _types;
    std::unordered_map<std::string, Entry> _entries;
    std::unordered_map<std::string, std::shared_ptr<Loaded>> _loaded;
    bool _initialized = false;
    std::unique_ptr<async::TaskCompletionSource<>> _initializing;
};

// (Tasks are named before they are awaited: g++ 12 mishandles some temporaries in co_await.)
template <typename T>
async::Task<std::shared_ptr<T>> AssetSystem::LoadAssetAsync(std::string address) {
    async::Task<std::shared_ptr<Asset>> load = LoadRaw(std::move(address));
    std::shared_ptr<Asset> asset = co_await load;
    co_return std::dynamic_pointer_cast<T>(asset);
}

template <typename T>
async::Task<std::vector<std::shared_ptr<T>>> AssetSystem::LoadAssetsAsync(
    std::vector<std::string> addresses) {
    std::vector<async::Task<std::shared_ptr<T>>> loads;
    loads.reserve(addresses.size());
    for (auto& a : addresses)
        loads.push_back(LoadAssetAsync<T>(std::move(a)));
    async::Task<std::vector<std::shared_ptr<T>>> all = async::WhenAll(std::move(loads));
    co_return co_await all;
}

}  // namespace platform::engine
