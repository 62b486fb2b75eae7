#pragma once

// World: the running engine. It owns the scenes and their objects, the component registry, the
// preferences store, the application state (data folder, device id, cursor, focus), the asset
// system and the engine log, and it drives the object life cycle from the frame loop. Time is the
// loop's (GameTime, DeltaTime, TimeScale).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Messages.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Scene.h"
#include "platform/loop/MainLoop.h"

namespace platform::engine {

class Application;
class Preferences;
class ComponentRegistry;
class SceneManager;
class AssetSystem;
class ObjectTemplate;

struct WorldSettings {
    // Authored content: catalog.json (scenes and prefabs), assets.json and the files they name.
    std::filesystem::path contentRoot = "content";
    // Where the game keeps its files; empty: $XDG_DATA_HOME/<company>/<product>
    // (~/.local/share/<company>/<product> when XDG_DATA_HOME is not set).
    std::filesystem::path persistentDataPath;
    std::string companyName = "Corvel";
    std::string productName = "Corvel";
    std::string version = "0.0.0";
    // The preferences store's profile: letters, digits, '-' and '_' only.
    std::string profile = "default";
    // The empty scene the world starts in.
    std::string initialSceneName = "Untitled";
    EngineLog::Level logEcho = EngineLog::Level::Warning;
    // Read content/catalog.json at start when it exists.
    bool loadCatalog = true;
};

// What each frame phase does (handlers added to the loop when the world is made):
//   FixedUpdate   start point (pending Starts), then FixedUpdate of every running behaviour
//   Update        start point, then Update of every running behaviour, then due delayed calls
//   LateUpdate    LateUpdate of every running behaviour
//   EndOfFrame    destruction of everything marked during the frame (OnDisable, OnDestroy, free),
//                 then scene loading steps and activation (see SceneManager)
// "Running" = started, active and enabled, not destroyed. Walks use the lists as they were when
// the phase began; behaviours added meanwhile join from the next frame. A change of state made
// during a walk (enable, disable, activate, deactivate, destroy) counts for every behaviour the
// walk has not reached yet.
// Cost of a walk: one dense record per behaviour whose class overrides the phase (creation order),
// plus the call for those that run; a behaviour that does not run is not looked at. Destroyed
// behaviours leave their record empty until the end-of-frame sweep compacts the list.
// Everything on the loop's thread. One world per loop; several worlds may coexist
// (tests), each with its own loop.
class World {
public:
    explicit World(loop::MainLoop& loop, WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    loop::MainLoop& Loop() const { return *_loop; }
    const WorldSettings& Settings() const { return _settings; }
    EngineLog& Log() { return _log; }
    LayerTable& Layers() { return _layers; }
    ComponentRegistry& Registry() { return *_registry; }
    SceneManager& Scenes() { return *_scenes; }
    Preferences& Prefs() { return *_prefs; }
    Application& App() { return *_app; }
    AssetSystem& Assets() { return *_assets; }

    Scene& ActiveScene() const { return *_activeScene; }
    Scene& PersistentScene() const { return *_persistentScene; }

    // ---- objects
    // A new active object in the active scene (or under parent, in the parent's scene).
    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Copies a prefab or a live object (its serialized fields; see ComponentRegistry). Without
    // parent the copy goes to the active scene. The copy's components get no injection.
    GameObject& Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
    GameObject& Instantiate(const ObjectTemplate& original, const glm::vec3& position,
                            const glm::quat& rotation, Transform* parent = nullptr);
    // Marks a game object (with its subtree) or a component destroyed at once; the callbacks and
    // the freeing follow at the end of the frame. A Transform cannot be destroyed on its own.
    void Destroy(Object& object);
    // Moves the object's root (and so the object) to the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // Every live component of type T (or implementing interface T) in creation order. Without
    // includeInactive only components that take part in the game now: on objects active in the
    // hierarchy, and, for behaviours, enabled ones. With it, every component not destroyed.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The first active object with exactly this name / tag.
    //
    // Look-ups by name and tag see objects active in the hierarchy, in creation order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

    std::size_t ObjectCount() const { return _objects.size(); }
    // How many times an object's layer has been set in this world: a cache of layers is current
    // while the count is the one it was filled at.
    std::uint64_t LayerChanges() const { return _layerChanges; }

    // ---- module state
    // The world's one instance of a platform module's state (the physics scene, the navigation
    // mesh, the UI event system, the audio output, ...), made on first use as T(World&) and owned
    // by the world. Modules are destroyed when the world ends, after every object and component is
    // gone (newest first), so a component may reach its module until its own destructor has run.
    // Loop thread only.
    template <typename T>
    T& Module();
    // The module's state if it was made, else nullptr.
    template <typename T>
    T* FindModule() const;
    std::size_t ComponentCount() const { return _components.size(); }

    // ---- engine use (scene loading, instantiation, the registry)
    // Creates an object for a document build: its life cycle waits until its build root is
    // activated (ActivateBuilt). The build root is made with activeSelf false.
    GameObject& CreateForBuild(Scene& scene, std::string name, Transform* parent, bool activeSelf);
    // Wakes a built tree: sets the root's own active flag, running Awake/OnEnable as usual.
    void ActivateBuilt(GameObject& root, bool active);
    // Reports an exception caught around a callback (loop sink and engine log).
    void ReportCallbackError(const Object* where, std::string_view callback);
    // The world's objects in creation order (destroyed ones may appear until the frame ends).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    // Unloads `scene` now: destroys every object (callbacks), then disposes its container.
    void UnloadNow(Scene& scene);
    // A new scene, not yet active (objects may be built into it).
    std::unique_ptr<Scene> MakeScene(std::string name, std::string file);
    // Unloads the active scene (UnloadNow) and makes `next` the active one.
    Scene& SwapActiveScene(std::unique_ptr<Scene> next);
    // Destruction sweep (what EndOfFrame runs); exposed for scene unloading and tests.
    void SweepDestroyed();

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class Application;

    struct PendingInvoke {
        double due;
        std::uint64_t sequence;
        ObjectRef<Behaviour> target;
        std::string method;
    };

    Component& AttachComponent(GameObject& go, std::unique_ptr<Component> component, std::uint8_t phases);
    const MessageTable& MessagesFor(Component& component);
    void SetActive(GameObject& go, bool active);
    void UpdateHierarchyActive(GameObject& root);
    void RefreshBehaviour(Behaviour& b);
    void SetActiveAndEnabled(Behaviour& b, bool value);
    void SyncRuns(const Behaviour& b);
    void MarkComponentDestroyed(Component& c);
    void CompactPhaseLists();
    template <void (Behaviour::*Step)()>
    void WalkPhase(std::size_t list, const char* callback);
    void SetBehaviourEnabled(Behaviour& b, bool enabled);
    void MarkSubtreeDestroyed(GameObject& go);
    void FinalizeObject(GameObject& go);
    void FinalizeComponent(Component& c);
    void FreeDestroyed();
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunEndOfFrame();
    void RunDueInvokes();
    void ScheduleInvoke(Behaviour& b, std::string_view method, float seconds);
    void CancelInvokes(const Behaviour& b, std::string_view method, bool all);
    bool HasInvoke(const Behaviour& b, std::string_view method, bool any) const;
    void DeliverFocus(bool focus);
    void DeliverPause(bool paused);
    void DeliverQuit();
    void SendMessageTo(GameObject& go, std::string_view name, const std::any& argument,
                       SendMessageOptions options);
    void StopRoutinesOf(GameObject& go);
    int NextInstanceId() { return _nextInstanceId++; }
    static bool IsFindable(const Component& c, bool includeInactive) {
        if (c.IsDestroyed()) return false;
        if (includeInactive) return true;
        if (!c.GetGameObject().ActiveInHierarchy()) return false;
        return !c.IsBehaviour() || static_cast<const Behaviour&>(c).IsEnabled();
    }
    template <typename F>
    void Guard(Behaviour& b, const char* callback, F&& f);

    loop::MainLoop* _loop;
    WorldSettings _settings;
    EngineLog _log;
    LayerTable _layers;

    std::vector<std::unique_ptr<GameObject>> _objects;  // creation order; owns every object
    std::vector<Component*> _components;                // creation order
    // A behaviour's record in the list of a phase its class overrides: its address, with the low
    // bit (free: behaviours are pointer-aligned) mirroring "running" (started, active and enabled, not
    // destroyed). The bit is rewritten at every change of started, active-and-enabled or destroyed, so a walk
    // decides from the record alone; one word per record keeps the list as dense as an array of pointers. A
    // destroyed behaviour's record is a tombstone (zero) until CompactPhaseLists, at the end-of-frame sweep,
    // never during a walk.
    class PhaseRecord {
    public:
        PhaseRecord() = default;
        explicit PhaseRecord(Behaviour* b) : _bits(reinterpret_cast<std::uintptr_t>(b)) {}
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the flag lives in the pointer's low bit
        Behaviour* Get() const { return reinterpret_cast<Behaviour*>(_bits & ~RunsBit); }
        bool Runs() const { return (_bits & RunsBit) != 0; }
        void SetRuns(bool runs) { _bits = (_bits & ~RunsBit) | (runs ? RunsBit : 0); }

    private:
        static constexpr std::uintptr_t RunsBit = 1;
        std::uintptr_t _bits = 0;
    };
    struct PhaseList {
        std::vector<PhaseRecord> records;  // creation order
        std::size_t tombstones = 0;
    };
    // Indices of _phaseLists and of Behaviour::_phaseSlots.
    static constexpr std::size_t FixedList = 0;
    static constexpr std::size_t UpdateList = 1;
    static constexpr std::size_t LateList = 2;
    PhaseList _phaseLists[3];
    int _walkDepth = 0;  // phase walks in progress (the lists must not be compacted meanwhile)
    std::vector<Behaviour*> _behaviours;  // every behaviour, creation order (application events)
    std::vector<Behaviour*> _pendingStart;
    std::vector<Object*> _destroyQueue;
    bool _anyDestroyed = false;
    std::vector<PendingInvoke> _invokes;  // sorted by (due, sequence)
    std::uint64_t _invokeSequence = 0;
    std::unordered_map<std::type_index, std::unique_ptr<MessageTable>> _messageTables;
    int _nextInstanceId = 1;
    int _buildDepth = 0;

    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;

    std::unique_ptr<ComponentRegistry> _registry;
    std::unique_ptr<Preferences> _prefs;
    std::unique_ptr<Application> _app;
    std::unique_ptr<AssetSystem> _assets;
    std::unique_ptr<SceneManager> _scenes;
    struct ModuleSlot {
        std::type_index type;
        std::shared_ptr<void> state;  // type-erased owner; destroyed newest first
    };
    std::vector<ModuleSlot> _modules;

    loop::PhaseHandle _fixedHandle;
    loop::PhaseHandle _updateHandle;
    loop::PhaseHandle _lateHandle;
    loop::PhaseHandle _endHandle;
    std::uint64_t _errorObserver = 0;  // writes every error the loop reports to this world's log
    std::uint64_t _layerChanges = 0;
};

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : _components) {
        if (!IsFindable(*c, includeInactive)) continue;
        if (T* t = detail::CastComponent<T>(c)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : _components) {
        if (!IsFindable(*c, includeInactive)) continue;
        if (T* t = detail::CastComponent<T>(c)) out.push_back(t);
    }
    return out;
}

template <typename T>
T& World::Module() {
    if (T* found = FindModule<T>()) return *found;
    auto state = std::make_shared<T>(*this);
    T& ref = *state;
    _modules.push_back(ModuleSlot{std::type_index(typeid(T)), std::move(state)});
    return ref;
}

template <typename T>
T* World::FindModule() const {
    for (const ModuleSlot& slot : _modules)
        if (slot.type == std::type_index(typeid(T))) return static_cast<T*>(slot.state.get());
    return nullptr;
}

template <typename T>
T* Component::FindObjectOfType(bool includeInactive) const {
    return GetWorld().FindObjectOfType<T>(includeInactive);
}

template <typename T>
std::vector<T*> Component::FindObjectsOfType(bool includeInactive) const {
    return GetWorld().FindObjectsOfType<T>(includeInactive);
}

}  // namespace platform::engine
