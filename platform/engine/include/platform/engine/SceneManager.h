#pragma once

// SceneManager: the registry of known scenes and prefabs, scene loading and the per-scene DI
// containers.
//
// Scenes are loaded by name through the registry (never by a path built from the name): each entry
// maps a name, and optional aliases, to a file under the content folder. The registry is read from
// <content>/catalog.json when the world starts:
//   {"scenes":  [{"name": "Main", "file": "scenes/Main.json", "aliases": ["MainMenu"]}],
//    "prefabs": [{"name": "Bullet", "file": "prefabs/Bullet.json"}]}
// and may be extended in code. Files must be relative paths inside the content folder.
//
// Scene document:
//   {"installers": ["GamePlayInstaller"],        // scene installers, by registered name, in order
//    "objects": [ <object>, ... ]}               // the root objects, in sibling order
// Object (also the whole of a prefab document):
//   {"id": "hub", "name": "LevelManager", "tag": "Untagged", "layer": "Default" | 0,
//    "active": true, "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) | [x, y, z, w],
//    "scale": [x, y, z],
//    "components": [{"type": "LevelManager", "enabled": true, "fields": {...}}],
//    "children": [ <object>, ... ]}
// or a prefab instance: {"prefab": "Enemy", "id": ..., "name": ..., "tag": ..., "layer": ...,
//    "active": ..., "position": ..., "rotation": ..., "scale": ...} (only these keys).
// Ids are local to their document and name objects for references ({"ref": "hub"}).
//
// Loading is single-mode and asynchronous (see SceneLoadOperation). Loads run one after another in
// request order. On activation: the scene's container is made as a child of the application
// container (or a root container when the world has none), the scene's installers bind into it and
// it is built; the objects are made and their fields read; every registered component that declares
// an injection gets it; then the previous scene is unloaded (every object destroyed with OnDisable
// and OnDestroy, then its container disposed; persistent objects stay) and the new scene becomes the
// active one and wakes (Awake/OnEnable; Start from the next frame).
//
// Threading: loop thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/SceneLoadOperation.h"

namespace platform::di {
class Container;
}

namespace platform::engine {

class Prefab;
class Scene;
class World;

class SceneManager {
public:
    using Installer = std::function<void(di::Container&)>;

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // ---- registry
    // Reads a catalogue file (see above); throws ContentError on bad data.
    void LoadCatalog(const std::filesystem::path& catalogFile);
    // `file` is relative to the content folder; aliases are further names of the same scene.
    void RegisterScene(std::string name, std::string file, std::vector<std::string> aliases = {});
    void RegisterPrefab(std::string name, std::string file);
    // A prefab given as a document (code-built content, tests).
    void RegisterPrefab(std::string name, const nlohmann::ordered_json& document);
    void RegisterSceneInstaller(std::string name, Installer installer);
    bool HasScene(std::string_view name) const;
    bool HasPrefab(std::string_view name) const;
    // The canonical name for a name or alias ("" when unknown).
    std::string CanonicalName(std::string_view name) const;

    // The parsed prefab (read and cached on first use); throws UnknownContentError or ContentError.
    std::shared_ptr<const Prefab> GetPrefab(std::string_view name);

    // ---- loading
    // Starts a single-mode load; an unknown name gives an operation that fails at its first step.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    const std::string& ActiveSceneName() const;
    bool IsLoading() const { return !_queue.empty(); }

    // The application-wide container scene containers are children of (nullptr: none). It must
    // outlive the world, whose shutdown disposes the last scene's container.
    void SetApplicationContainer(di::Container* container) { _appContainer = container; }
    di::Container* ApplicationContainer() const { return _appContainer; }
    // The active scene's container (nullptr before the first load).
    di::Container* ActiveSceneContainer() const;

    // Engine use: one loading step (the world runs it at the end of every frame).
    void Step();

private:
    struct SceneEntry {
        std::string name;
        std::string file;
    };
    struct PrefabEntry {
        std::string file;
        std::shared_ptr<const Prefab> loaded;
    };

    std::filesystem::path ContentPath(const std::string& file) const;
    static void CheckRelative(const std::string& file, const std::string& context);
    void Advance(SceneLoadOperation& op);
    void Activate(SceneLoadOperation& op);
    void Fail(SceneLoadOperation& op, std::exception_ptr error);

    World* _world;
    std::vector<SceneEntry> _scenes;
    std::unordered_map<std::string, std::size_t> _sceneNames;  // names and aliases -> entry
    std::unordered_map<std::string, PrefabEntry> _prefabs;
    std::unordered_map<std::string, Installer> _installers;
    std::vector<std::shared_ptr<SceneLoadOperation>> _queue;
    di::Container* _appContainer = nullptr;
};

}  // namespace platform::engine
