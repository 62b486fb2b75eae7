#pragma once

// SceneManager: the registry of known scenes and prefabs, scene loading and the per-scene DI
// containers.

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

// Threading: loop thread only.
class SceneManager {
public:
    using Installer = std::function<void(di::Container&)>;

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // ---- registry
    // Reads a catalogue file; throws ContentError on bad data.
    //
    // Scenes are loaded by name through the registry (never by a path built from the name): each entry
    // maps a name, and optional aliases, to a file under the content folder. The registry is read from
    // <content>/catalog.json when the world starts:
    //   {"scenes":  [{"name": "Main", "file": "scenes/Main.json", "aliases": ["MainMenu"]}],
    //    "prefabs": [{"name": "Bullet", "file": "prefabs/Bullet.json"}]}
    // and may be extended in code. Files must be relative paths inside the content folder.
    void LoadCatalog(const std::filesystem::path& catalogFile);
    // `file` is relative to the content folder; aliases are further names of the same scene.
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
    // Starts a single-mode load; for a name the registry does not know the returned operation has
    // already failed (UnknownContentError).
    //
    // The load is single-mode and asynchronous (see SceneLoadOperation). Loads run one after another in
    // request order. Activation runs in two halves:
    //  1. Checks, while the current scene is whole: the new scene's objects are made (not awake) and
    //     their fields read; its container is made as a child of the application container (or a root
    //     container when the world has none); the installers the document names bind into it, then
    //     the scene's SceneInstaller components (see SceneInstaller.h; a world without an
    //     application container first gets one from the scene's ApplicationInstaller components, see
    //     ApplicationInstaller.h); the container is validated and
    //     what every component asks to be injected with is checked against it (di::Container::Validate:
    //     nothing is constructed). Any failure here abandons the new scene and leaves the current one
    //     as it was.
    //  2. The switch: the previous scene is unloaded (every object destroyed with OnDisable and
    //     OnDestroy, then its container disposed; persistent objects stay); the new scene becomes the
    //     active one; its container is built (eager constructors, Initialize), its components are
    //     injected, and it wakes (Awake/OnEnable; Start from the next frame). So the new scene's
    //     constructors see no object of the previous scene, and nothing the previous scene does while
    //     it goes reaches them. A failure here (a constructor or Initialize that throws) cannot bring
    //     the previous scene back: the new scene's objects are abandoned, its container disposed, and
    //     it stays active and empty; the load ends with the error and the engine log has it.
    //
    // A component injected with something its scene's
    // container answers (bound there, not in the application container) would hold it past that
    // container's end if its object were moved to the persistent scene (DontDestroyOnLoad, usually in
    // Awake or Start, after injection). Such a component is not re-injected: the next load fails in
    // its checks (ContentError naming the object, the component and the contracts) and the current
    // scene stays. Whatever a persistent object needs is bound in the application container.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    const std::string& ActiveSceneName() const;
    bool IsLoading() const { return !_queue.empty(); }

    // The application-wide container scene containers are children of (nullptr: none). One given
    // here must outlive the world, whose shutdown disposes the last scene's container; without one,
    // the first scene that holds ApplicationInstaller components makes it (see
    // ApplicationInstaller.h) and the world disposes it when it ends.
    void SetApplicationContainer(di::Container* container) { _appContainer = container; }
    di::Container* ApplicationContainer() const { return _appContainer; }
    // The active scene's container (nullptr before the first load).
    di::Container* ActiveSceneContainer() const;

    // Engine use: one loading step (the world runs it at the end of every frame).
    void Step();
    // Engine use: disposes the application container the application installers made (the world
    // calls it at shutdown, after the last scene objects are gone).
    void DisposeApplicationContainer();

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
    void Fail(SceneLoadOperation& op, const std::exception_ptr& error);
    void CheckPersistentInjections() const;

    World* _world;
    std::vector<SceneEntry> _scenes;
    std::unordered_map<std::string, std::size_t> _sceneNames;  // names and aliases -> entry
    std::unordered_map<std::string, PrefabEntry> _prefabs;
    std::unordered_map<std::string, Installer> _installers;
    std::vector<std::shared_ptr<SceneLoadOperation>> _queue;
    struct SceneInjection;
    std::vector<SceneInjection> _sceneInjections;  // of the active scene
    di::Container* _appContainer = nullptr;
    std::unique_ptr<di::Container> _ownedAppContainer;  // made by application installers
};

}  // namespace platform::engine
