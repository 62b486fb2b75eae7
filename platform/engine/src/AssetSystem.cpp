/*
 * Maps addresses to typed assets and shares one loaded object among the callers that load the same
 * address. The catalogue and AddEntry fill a table of entries; a load finds the entry, reads its
 * file and hands the bytes or parsed JSON to the reader registered for its type. Each successful
 * load adds a hold that one Release must give back, and the last one drops the record. LoadRaw
 * reads on a worker and runs the catalogue step itself if needed, whereas LoadRawNow reads on the
 * calling thread and requires that step to be finished.
 */
#include "platform/engine/AssetSystem.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "AtomicFile.h"
#include "DocumentBuilder.h"
#include "platform/async/Worker.h"
#include "platform/engine/Errors.h"
#include "platform/engine/World.h"

namespace platform::engine {

namespace {
using Json = nlohmann::ordered_json;

// A check on the text of the path, before any file is touched. The root name test also refuses a
// Windows path such as "C:a.png", which is not absolute. Dots are compared per component:
// "a..b.png" passes, "img/../a.png" does not.
bool IsInsideContent(const std::string& file) {
    const std::filesystem::path p(file);
    if (file.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Width and height from a PNG header (0, 0 for anything else).
std::pair<int, int> PngSize(const std::string& bytes) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, and 4 each for
    // width and height, so the reads at 16 and 20 stay in range.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    // Big-endian: the bytes 00 00 01 00 give 256. The casts to unsigned char keep a byte of 0x80
    // or more from being sign-extended where char is signed.
    const auto be32 = [&](std::size_t at) {
        return static_cast<int>((static_cast<unsigned char>(bytes[at]) << 24) |
                                (static_cast<unsigned char>(bytes[at + 1]) << 16) |
                                (static_cast<unsigned char>(bytes[at + 2]) << 8) |
                                static_cast<unsigned char>(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

}  // namespace

// What the worker hands back. The document stays null for types whose reader does not take JSON.
struct AssetFileData {
    std::string bytes;
    std::shared_ptr<Json> document;
};

Asset::~Asset() = default;

// Copies the document, because the one a reader is given belongs to the file data and goes away
// with it after the load.
JsonAsset::JsonAsset(const nlohmann::ordered_json& document) : _document(std::make_unique<Json>(document)) {}
JsonAsset::~JsonAsset() = default;

ImageAsset::ImageAsset(std::filesystem::path file, std::size_t byteSize, int width, int height)
    : _file(std::move(file)), _byteSize(byteSize), _width(width), _height(height) {}

AudioClipAsset::AudioClipAsset(std::filesystem::path file, float lengthSeconds)
    : _file(std::move(file)), _length(lengthSeconds) {}

// The flag is shared with suspended coroutines, each holding its own reference, so they can still
// read it after this object is gone.
AssetSystem::AssetSystem(World& world) : _world(&world), _alive(std::make_shared<bool>(true)) {
    RegisterType("Json", true, [](const AssetSource& s) { return std::make_shared<JsonAsset>(*s.document); });
    // Keeps path, byte count and dimensions, not the bytes. An image that is not a PNG still
    // loads, with a size of 0 x 0.
    RegisterType("Image", false, [](const AssetSource& s) {
        const auto [w, h] = PngSize(*s.bytes);
        return std::make_shared<ImageAsset>(s.file, s.bytes->size(), w, h);
    });
    RegisterType("AudioClip", false, [](const AssetSource& s) {
        float length = 0.0f;
        // The length comes from the catalogue entry, not from the audio data. Without that key, or
        // for an asset added through AddEntry, which has no catalogue entry, it is 0.
        if (s.entry != nullptr && s.entry->contains("length")) {
            const Json& l = (*s.entry)["length"];
            if (!l.is_number() || l.get<double>() < 0)
                throw ContentError("assets.json", "", "", s.address + ".length",
                                   "expected a length in seconds");
            length = static_cast<float>(l.get<double>());
        }
        return std::make_shared<AudioClipAsset>(s.file, length);
    });
}

AssetSystem::~AssetSystem() {
    *_alive = false;
}

void AssetSystem::RegisterType(std::string typeName, bool readsJson, Reader reader) {
    if (!reader) throw std::logic_error("asset type '" + typeName + "' needs a reader");
    // Checked before the emplace, which would otherwise quietly keep the first reader.
    if (_types.contains(typeName))
        throw std::logic_error("asset type '" + typeName + "' is registered twice");
    _types.emplace(std::move(typeName), TypeEntry{readsJson, std::move(reader)});
}

bool AssetSystem::HasType(std::string_view typeName) const {
    return _types.contains(std::string(typeName));
}

void AssetSystem::AddEntry(std::string address, std::string type, std::string file, std::string name) {
    if (address.empty()) throw std::invalid_argument("an asset needs an address");
    if (!IsInsideContent(file))
        throw std::invalid_argument("asset file '" + file +
                                    "' must be a relative path inside the content folder");
    // The default name is the file name without folder and extension: "ui/logo.png" gives "logo".
    if (name.empty()) name = std::filesystem::path(file).stem().string();
    // An entry already at this address is replaced. The type is not checked here but at load time,
    // so it may be registered later; an asset already loaded from the address stays in use until
    // its last Release.
    _entries.insert_or_assign(std::move(address),
                              Entry{std::move(type), std::move(file), std::move(name), nullptr});
}

bool AssetSystem::HasAddress(std::string_view address) const {
    return _entries.contains(std::string(address));
}

// Types have to be registered before the catalogue is read, since an entry of an unknown type is
// an error here.
void AssetSystem::ReadCatalog(const Json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array())
        throw ContentError(file, "", "", "assets", "expected {\"assets\": [...]}");
    const Json& assets = doc["assets"];
    // Entries are gathered here and merged only after the whole list has passed, so a bad entry
    // leaves the existing table unchanged.
    std::unordered_map<std::string, Entry> entries;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const std::string where = "assets[" + std::to_string(i) + "]";
        const Json& e = assets[i];
        // Fetches one string field. An optional one that is absent gives an empty string, but one
        // of the wrong type is an error either way.
        const auto text = [&](const char* key, bool required) -> std::string {
            if (!e.is_object()) throw ContentError(file, "", "", where, "expected an object");
            if (!e.contains(key)) {
                if (required) throw ContentError(file, "", "", where + "." + key, "missing");
                return {};
            }
            if (!e[key].is_string()) throw ContentError(file, "", "", where + "." + key, "expected a string");
            return e[key].get<std::string>();
        };
        const std::string address = text("address", true);
        const std::string type = text("type", true);
        const std::string path = text("file", true);
        std::string name = text("name", false);
        if (!IsInsideContent(path))
            throw ContentError(file, "", "", where + ".file",
                               "'" + path + "' must be a relative path inside the content folder");
        if (!_types.contains(type))
            throw ContentError(file, "", "", where + ".type",
                               "no asset type is registered as '" + type + "'");
        // Only duplicates within this document are refused. An address that AddEntry supplied
        // earlier is overwritten by the merge below.
        if (entries.contains(address))
            throw ContentError(file, "", "", where + ".address", "'" + address + "' is listed twice");
        if (name.empty()) name = std::filesystem::path(path).stem().string();
        entries.emplace(address, Entry{type, path, std::move(name), std::make_shared<Json>(e)});
    }
    for (auto& [address, entry] : entries)
        _entries.insert_or_assign(address, std::move(entry));
}

namespace {
// Runs on a worker: the catalogue's parsed document, or null when there is none.
std::shared_ptr<Json> ReadCatalogFile(const std::filesystem::path& catalog) {
    std::error_code ec;
    // No catalogue is not an error: initialisation then succeeds with whatever AddEntry has
    // supplied.
    if (!std::filesystem::exists(catalog, ec)) return nullptr;
    std::string text;
    std::string error;
    if (!detail::ReadWholeFile(catalog, text, error)) throw ContentError(catalog.string(), "", "", "", error);
    return std::make_shared<Json>(detail::ParseContentDocument(text, catalog.string()));
}

// Runs on a worker: an asset file's bytes, parsed when its reader takes JSON.
AssetFileData ReadAssetFile(const std::filesystem::path& path, bool readsJson, const std::string& file) {
    AssetFileData d;
    std::string error;
    if (!detail::ReadWholeFile(path, d.bytes, error)) throw ContentError(file, "", "", "", error);
    if (readsJson) d.document = std::make_shared<Json>(detail::ParseContentDocument(d.bytes, file));
    return d;
}

// Waits for a task and hands back its outcome instead of throwing it (the coroutine bodies below
// then need no co_await inside a try block).
template <typename T>
async::Task<std::exception_ptr> Outcome(async::Task<T>& task) {
    try {
        // The task is taken by reference and remains the caller's, which has to keep it alive
        // across the await and asks for its result only when the returned error is null.
        co_await task;
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}
}  // namespace

async::Task<> AssetSystem::InitializeAsync() {
    if (_initialized) co_return;
    // A call that arrives during the first one's read waits for that outcome instead of reading
    // the catalogue again, and receives the same exception if it fails.
    if (_initializing) {
        async::Task<> pending = _initializing->Task();
        co_await pending;
        co_return;
    }
    _initializing = std::make_unique<async::TaskCompletionSource<>>();
    const std::shared_ptr<bool> alive = _alive;
    const std::filesystem::path catalog = _world->Settings().contentRoot / "assets.json";
    // The job captures the path by value and uses no member, so it can run to its end even if the
    // system is destroyed meanwhile.
    std::function<std::shared_ptr<Json>()> job = [catalog] { return ReadCatalogFile(catalog); };
    async::Task<std::shared_ptr<Json>> reading = async::RunOnWorker(std::move(job));
    std::exception_ptr error = co_await Outcome(reading);
    // This has to come before any member is used: after the await `this` may no longer exist,
    // while `alive` is held by the coroutine itself.
    if (!*alive) throw std::runtime_error("the asset system shut down");
    if (!error) {
        try {
            if (const auto& parsed = reading.Result()) ReadCatalog(*parsed, catalog.string());
        } catch (...) {
            error = std::current_exception();
        }
    }
    // Taken out of the member before the outcome is published. After a failure both
    // `_initializing` and `_initialized` are clear, so a later call tries again.
    auto source = std::move(_initializing);
    if (error) {
        source->TrySetException(error);
        (void)source->Task().Exception();  // the caller of this load gets it; no second report
        std::rethrow_exception(error);
    }
    // Set before the waiters are completed, so that they find the system initialised when they
    // resume.
    _initialized = true;
    source->TrySetResult();
}

// The address is taken by value because the coroutine uses it after suspending, when a caller's
// string might be gone.
async::Task<std::shared_ptr<Asset>> AssetSystem::LoadRaw(std::string address) {
    const std::shared_ptr<bool> alive = _alive;
    if (!_initialized) {
        async::Task<> init = InitializeAsync();
        co_await init;
    }
    if (!*alive) throw std::runtime_error("the asset system shut down");
    const auto entryIt = _entries.find(address);
    if (entryIt == _entries.end())
        throw UnknownContentError("no asset at address '" + address + "' in the asset catalogue");
    // A copy, as the entry is needed again after the read, and AddEntry may replace the one in the
    // table during the wait.
    const Entry entry = entryIt->second;

    if (const auto it = _loaded.find(address); it != _loaded.end()) {
        std::shared_ptr<Loaded> loaded = it->second;
        // The hold is counted before waiting, so a Release by the first caller in the meantime
        // does not drop a record this caller still needs. With two loads pending, holds is 2 and
        // one Release leaves 1.
        ++loaded->holds;
        if (loaded->asset) co_return loaded->asset;
        async::Task<std::shared_ptr<Asset>> pending = loaded->pending.Task();
        co_return co_await pending;
    }
    const auto typeIt = _types.find(entry.type);
    if (typeIt == _types.end())
        throw ContentError("assets.json", "", "", address,
                           "no asset type is registered as '" + entry.type + "'");
    auto loaded = std::make_shared<Loaded>();
    loaded->holds = 1;
    // The record goes in before the read starts and without an asset, which is how a second load
    // of the address knows to wait rather than read the file again.
    _loaded.emplace(address, loaded);

    const bool readsJson = typeIt->second.readsJson;
    const auto path = _world->Settings().contentRoot / entry.file;
    std::function<AssetFileData()> job = [path, readsJson, file = entry.file] {
        return ReadAssetFile(path, readsJson, file);
    };
    async::Task<AssetFileData> reading = async::RunOnWorker(std::move(job));
    std::exception_ptr error = co_await Outcome(reading);
    if (!*alive) throw std::runtime_error("the asset system shut down");
    std::shared_ptr<Asset> asset;
    if (!error) {
        try {
            AssetFileData data = std::move(reading).Result();
            asset = Build(address, entry, path, data);
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (error) {
        const auto it = _loaded.find(address);
        // While the file was being read, the record may have been released and a new load may have
        // put its own at this address. Only the record this load made may be erased; its holds
        // vanish with it, so a failed load needs no Release.
        if (it != _loaded.end() && it->second == loaded) _loaded.erase(it);
        loaded->pending.TrySetException(error);
        (void)loaded->pending.Task().Exception();  // each waiting load rethrows it to its own caller
        std::rethrow_exception(error);
    }
    // Stored before the waiters are completed; from here on, loads that find this record return
    // the asset without waiting.
    loaded->asset = asset;
    loaded->pending.TrySetResult(asset);
    co_return asset;
}

// Shared by both kinds of load. The caller has to make sure the type is registered, because `at`
// throws a plain out_of_range for an unknown one.
std::shared_ptr<Asset> AssetSystem::Build(const std::string& address, const Entry& entry,
                                          const std::filesystem::path& path, AssetFileData& data) {
    AssetSource source;
    source.address = address;
    source.name = entry.name;
    source.type = entry.type;
    source.file = path;
    // These pointers are borrowed from the entry and the file data and hold only for the reader
    // call; a reader has to copy what it wants to keep. The entry pointer is null for assets from
    // AddEntry, the document pointer for types that do not read JSON.
    source.entry = entry.extra.get();
    source.bytes = &data.bytes;
    source.document = data.document.get();
    std::shared_ptr<Asset> asset = _types.at(entry.type).reader(source);
    if (!asset) throw ContentError(entry.file, "", "", "", "the '" + entry.type + "' reader made no asset");
    // Set here after the reader returns, so readers need not fill in the name, address and type
    // themselves.
    asset->_name = entry.name;
    asset->_address = address;
    asset->_typeName = entry.type;
    return asset;
}

std::shared_ptr<Asset> AssetSystem::LoadRawNow(const std::string& address) {
    if (!_initialized) throw std::logic_error("the asset system is not initialised yet");
    const auto entryIt = _entries.find(address);
    if (entryIt == _entries.end())
        throw UnknownContentError("no asset at address '" + address + "' in the asset catalogue");
    const Entry& entry = entryIt->second;
    if (const auto it = _loaded.find(address); it != _loaded.end()) {
        // A record without an asset belongs to a LoadRaw still under way. This call cannot suspend
        // to wait for it, so it refuses and adds no hold.
        if (!it->second->asset)
            throw std::logic_error("asset '" + address + "' is being loaded asynchronously");
        ++it->second->holds;
        return it->second->asset;
    }
    if (_types.find(entry.type) == _types.end())
        throw ContentError("assets.json", "", "", address,
                           "no asset type is registered as '" + entry.type + "'");
    const auto path = _world->Settings().contentRoot / entry.file;
    AssetFileData data = ReadAssetFile(path, _types.at(entry.type).readsJson, entry.file);
    std::shared_ptr<Asset> asset = Build(address, entry, path, data);
    // The record is made only after reading and building have succeeded, so an exception above
    // leaves nothing to undo.
    auto loaded = std::make_shared<Loaded>();
    loaded->holds = 1;
    loaded->asset = asset;
    loaded->pending.TrySetResult(asset);
    _loaded.emplace(address, loaded);
    return asset;
}

void AssetSystem::Release(std::string_view address) {
    const auto it = _loaded.find(std::string(address));
    if (it == _loaded.end()) {
        _world->Log().LogWarning("Release of asset '" + std::string(address) + "', which is not loaded");
        return;
    }
    // Two loads of an address need two releases: holds goes from 2 to 1 and returns here, then to
    // 0 and falls through.
    if (--it->second->holds > 0) return;
    // Callers may still own the object through their shared pointers, so it is marked as no longer
    // alive. The next load of the address reads the file again and builds a new object.
    if (it->second->asset) it->second->asset->_alive = false;
    _loaded.erase(it);
}

std::size_t AssetSystem::LoadedCount() const {
    std::size_t n = 0;
    for (const auto& [address, loaded] : _loaded)
        if (loaded->asset) ++n;
    return n;
}

}  // namespace platform::engine
