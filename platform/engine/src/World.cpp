/*
 * Builds, runs and tears down a world of objects, calling behaviours back from the main loop's
 * phases. Creation links an object into its scene and queues its behaviours for Start. The fixed
 * and normal update phases run the waiting starts and then walk compact phase records, whose
 * running flag mirrors the behaviour's state. Destruction has two steps: marking happens at once
 * and turns records into tombstones, while OnDisable, OnDestroy and freeing wait for the sweep at
 * the end of the frame or during an unload. Pointers therefore outlive the callbacks that destroy
 * their objects, and no sweep may run inside a phase walk.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/core/Assert.h"
#include "platform/core/ExceptionText.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"

namespace platform::engine {

namespace {
// Bounds the loop in UnloadNow: 64 rounds may run, and a scene that still has roots then makes the
// next round throw.
constexpr int MaxUnloadRounds = 64;

// How many records ahead a phase walk asks for a behaviour's memory (chosen with the engine bench:
// nearer distances hid less of the wait over 100,000 behaviours).
constexpr std::size_t PrefetchDistance = 64;

// A phase record keeps its running flag in the low bit of the behaviour's address.
static_assert(alignof(Behaviour) > 1);

// The phase bit of each of the world's phase lists, in list order.
constexpr std::uint8_t PhaseBits[] = {phase::FixedUpdate, phase::Update, phase::LateUpdate};
}  // namespace

World::World(loop::MainLoop& loop, WorldSettings settings) : _loop(&loop), _settings(std::move(settings)) {
    if (!Preferences::IsValidProfileName(_settings.profile))
        throw std::invalid_argument("profile name '" + _settings.profile +
                                    "' may hold only letters, digits, '-' and '_'");
    _log.SetEchoLevel(_settings.logEcho);
    _persistentScene.reset(new Scene(*this, "DontDestroyOnLoad", "", true));
    _activeScene.reset(new Scene(*this, _settings.initialSceneName, "", false));
    _registry = std::make_unique<ComponentRegistry>();
    _app = std::make_unique<Application>(*this);
    // An empty path setting selects a default derived from the company and product names.
    const auto dataPath =
        _settings.persistentDataPath.empty()
            ? Application::DefaultPersistentDataPath(_settings.companyName, _settings.productName)
            : _settings.persistentDataPath;
    _prefs = std::make_unique<Preferences>(dataPath / "Preferences", _settings.profile, &_log);
    _assets = std::make_unique<AssetSystem>(*this);
    _scenes = std::make_unique<SceneManager>(*this);
    if (_settings.loadCatalog) {
        const auto catalog = _settings.contentRoot / "catalog.json";
        // With an error code, exists returns false on failure instead of throwing, so a path that
        // cannot be examined counts as having no catalogue.
        std::error_code ec;
        if (std::filesystem::exists(catalog, ec)) {
            try {
                _scenes->LoadCatalog(catalog);
            } catch (const std::exception& e) {
                // Reported, and the world still starts: loads of the scenes it lacks fail one by one.
                _log.LogError(std::string("The content catalogue could not be read: ") + e.what());
            }
        }
    }

    // Registered after the subsystems are built. The handlers capture this, and no destructor
    // would run to remove them if an earlier step of the constructor threw.
    _fixedHandle = _loop->Add(loop::Phase::FixedUpdate, [this] { RunFixedUpdate(); });
    _updateHandle = _loop->Add(loop::Phase::Update, [this] { RunUpdate(); });
    _lateHandle = _loop->Add(loop::Phase::LateUpdate, [this] { RunLateUpdate(); });
    _endHandle = _loop->Add(loop::Phase::EndOfFrame, [this] { RunEndOfFrame(); });
    // Faults that end a forgotten task or escape a loop handler reach the engine's log too.
    _errorObserver = _loop->AddErrorObserver([this](const loop::UnhandledError& e) {
        _log.LogError("Exception in " + e.context + ": " + e.message);
    });
}

World::~World() {
    // Handlers and observer go first, since they capture this and the loop outlives the world's
    // members.
    _loop->Remove(_fixedHandle);
    _loop->Remove(_updateHandle);
    _loop->Remove(_lateHandle);
    _loop->Remove(_endHandle);
    _loop->RemoveErrorObserver(_errorObserver);
    // Shutting down: every object gets its OnDisable and OnDestroy, the level first; what they
    // store on the way out is saved with the rest.
    try {
        // UnloadNow can throw when callbacks keep making objects, and an exception must not leave
        // a destructor. A throw here skips the rest of the try block; the objects left over are
        // freed below without callbacks.
        UnloadNow(*_activeScene);
        UnloadNow(*_persistentScene);
        _scenes->DisposeApplicationContainer();
    } catch (...) {
        _log.LogError("World shutdown: " +
                      core::ExceptionText(std::current_exception(), "unknown exception"));
    }
    _prefs->Save();
    _scenes.reset();
    _assets.reset();
    // These lists hold plain pointers or references to objects, so they are emptied before
    // _objects, which owns what they point to.
    _invokes.clear();
    _pendingStart.clear();
    for (PhaseList& list : _phaseLists)
        list = {};
    _behaviours.clear();
    _components.clear();
    _objects.clear();  // whatever a callback made during shutdown, without callbacks
    while (!_modules.empty()) {
        // Taken out first: a module's destructor may look for the others.
        std::shared_ptr<void> last = std::move(_modules.back().state);
        _modules.pop_back();
        last.reset();
    }
    // Scenes outlive the objects, which keep a plain pointer to their scene.
    _activeScene.reset();
    _persistentScene.reset();
    _prefs.reset();
    _app.reset();
    _registry.reset();
}

// ---------------------------------------------------------------------------------------------
// Objects and components

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    // A child joins its parent's scene, which may be the persistent one; only an object without a
    // parent goes to the active scene.
    Scene& scene = parent != nullptr ? *parent->GetGameObject()._scene : *_activeScene;
    GameObject& go = CreateForBuild(scene, std::move(name), parent, true);
    // The flag can be set directly, without UpdateHierarchyActive, because a new object has only
    // its Transform and so no behaviour to wake.
    go._activeInHierarchy = parent == nullptr || parent->GetGameObject()._activeInHierarchy;
    return go;
}

// Leaves the object inactive in the hierarchy whatever activeSelf says, so behaviours attached
// during a build do not wake yet. ActivateBuilt wakes them once the tree is complete.
GameObject& World::CreateForBuild(Scene& scene, std::string name, Transform* parent, bool activeSelf) {
    if (parent != nullptr && &parent->GetGameObject().GetWorld() != this)
        throw std::invalid_argument("parent belongs to another world");
    std::unique_ptr<GameObject> owned(new GameObject(*this, scene, std::move(name)));
    GameObject& go = *owned;
    go._instanceId = NextInstanceId();
    go._activeSelf = activeSelf;
    go._activeInHierarchy = false;

    auto transform = std::make_unique<Transform>();
    Transform* t = transform.get();
    t->_gameObject = &go;
    t->_instanceId = NextInstanceId();
    t->_messages = &MessagesFor(*t);
    go._transform = t;
    go._components.push_back(std::move(transform));
    _components.push_back(t);

    // A scene's _roots lists only objects without a parent; the others are reached through
    // _children. Unloading relies on this to find the whole scene from its roots.
    if (parent != nullptr) {
        t->_parent = parent;
        parent->_children.push_back(t);
    } else {
        scene._roots.push_back(&go);
    }
    _objects.push_back(std::move(owned));
    // An object made under a destroyed parent is born destroyed. It is not queued: the sweep
    // reaches it through the parent or finds it in its scan for unfinalized objects.
    if (parent != nullptr && parent->GetGameObject().IsDestroyed()) {
        MarkSubtreeDestroyed(go);
        _anyDestroyed = true;
    }
    return go;
}

// Writes _activeSelf directly instead of calling SetActive, which returns early when the flag is
// unchanged. An object built with activeSelf true is still inactive in the hierarchy and must go
// through the update.
void World::ActivateBuilt(GameObject& root, bool active) {
    root._activeSelf = active;
    UpdateHierarchyActive(root);
}

std::unique_ptr<Scene> World::MakeScene(std::string name, std::string file) {
    return std::unique_ptr<Scene>(new Scene(*this, std::move(name), std::move(file), false));
}

// The old scene stays active while it unloads, so an object that an OnDestroy creates without a
// parent lands in it and is removed in a later round. If unloading throws, the old scene stays in
// place and the next one is discarded.
Scene& World::SwapActiveScene(std::unique_ptr<Scene> next) {
    UnloadNow(*_activeScene);
    _activeScene = std::move(next);
    return *_activeScene;
}

// Builds one table per dynamic type, by asking the first instance of that type to declare its
// messages. Tables sit behind unique_ptr, so the addresses kept in components stay valid as the
// map grows.
const MessageTable& World::MessagesFor(Component& component) {
    const std::type_index key(typeid(component));
    auto it = _messageTables.find(key);
    if (it == _messageTables.end()) {
        auto table = std::make_unique<MessageTable>();
        MessageBinder binder(*table);
        component.DeclareMessages(binder);
        it = _messageTables.emplace(key, std::move(table)).first;
    }
    return *it->second;
}

// Takes ownership, and rejects bad input before changing anything. For a behaviour on an active
// object, Awake and OnEnable run inside this call, so the caller gets back a component that may
// already have run code or been destroyed.
Component& World::AttachComponent(GameObject& go, std::unique_ptr<Component> component, std::uint8_t phases) {
    if (component == nullptr) throw std::invalid_argument("AttachComponent needs a component");
    if (component->_gameObject != nullptr) throw std::logic_error("the component is already attached");
    if (dynamic_cast<Transform*>(component.get()) != nullptr)
        throw std::logic_error("every object already has its Transform");
    Component& c = *component;
    c._gameObject = &go;
    c._instanceId = NextInstanceId();
    c._messages = &MessagesFor(c);
    go._components.push_back(std::move(component));
    _components.push_back(&c);
    if (c._isBehaviour) {
        auto& b = static_cast<Behaviour&>(c);
        b._phases = phases;
        b._createdFrame = _loop->FrameCount();
        _behaviours.push_back(&b);
        // Each slot remembers where the behaviour's record sits, so later state changes need no
        // search. With phases Update and LateUpdate, and 5 and 2 records in those lists, slot 1
        // becomes 5, slot 2 becomes 2 and slot 0 is left alone.
        for (std::size_t k = 0; k < std::size(PhaseBits); ++k) {
            if ((phases & PhaseBits[k]) == 0) continue;
            b._phaseSlots[k] = static_cast<std::uint32_t>(_phaseLists[k].records.size());
            _phaseLists[k].records.emplace_back(&b);
        }
    }
    // Must follow the slot assignment above, because marking writes tombstones through
    // _phaseSlots.
    if (go.IsDestroyed()) {
        MarkComponentDestroyed(c);
        _anyDestroyed = true;
    }
    if (!c._isBehaviour) return c;

    auto& b = static_cast<Behaviour&>(c);
    // Queued even when the object is inactive; RunStarts passes over the entry until the behaviour
    // is active and enabled.
    b._pendingStart = true;
    _pendingStart.push_back(&b);
    if (go._activeInHierarchy) RefreshBehaviour(b);
    return c;
}

// Keeps an exception inside the callback that threw it, so the surrounding walk goes on with the
// next behaviour. Flags set before the call are not rolled back.
template <typename F>
void World::Guard(Behaviour& b, const char* callback, F&& f) {
    try {
        f();
    } catch (...) {
        ReportCallbackError(&b, callback);
    }
}

// Must be called from inside a catch block, since current_exception is null elsewhere. For
// callback Start, type name Door and object Gate, the place reads "Start of Door on 'Gate'".
void World::ReportCallbackError(const Object* where, std::string_view callback) {
    const auto error = std::current_exception();
    std::string place = std::string(callback);
    if (where != nullptr) {
        place += " of " + where->TypeName();
        if (const auto* c = dynamic_cast<const Component*>(where);
            c != nullptr && c->_gameObject != nullptr) {
            place += " on '" + c->_gameObject->Name() + "'";
        } else if (const auto* go = dynamic_cast<const GameObject*>(where)) {
            place += " on '" + go->Name() + "'";
        }
    }
    if (error) {
        // The loop's error observer writes it to the log, once.
        _loop->ReportUnhandled(error, place);
    } else {
        _log.LogError("Exception in " + place + ": unknown error");
    }
}

// ---------------------------------------------------------------------------------------------
// Activity

void World::RefreshBehaviour(Behaviour& b) {
    // Brings a behaviour in line with its own and its object's flags, making only the callbacks
    // that are still due. Flags change before the callback they belong to, so a callback that
    // toggles the same behaviour again sees the current state and nothing runs twice.
    if (b.IsDestroyed()) return;  // its OnDisable comes with the destruction
    GameObject& go = *b._gameObject;
    if (!go._activeInHierarchy) {
        if (b._activeAndEnabled) {
            SetActiveAndEnabled(b, false);
            Guard(b, "OnDisable", [&] { b.OnDisable(); });
        }
        return;
    }
    // Awake waits for the first time the object is active, and comes even if the behaviour itself
    // is disabled.
    if (!b._awoken) {
        b._awoken = true;
        Guard(b, "Awake", [&] { b.Awake(); });
        // Awake may have destroyed the behaviour or deactivated its object; OnEnable must not
        // follow then.
        if (b.IsDestroyed() || !go._activeInHierarchy) return;
    }
    if (b._enabled && !b._activeAndEnabled) {
        SetActiveAndEnabled(b, true);
        Guard(b, "OnEnable", [&] { b.OnEnable(); });
    } else if (!b._enabled && b._activeAndEnabled) {
        SetActiveAndEnabled(b, false);
        Guard(b, "OnDisable", [&] { b.OnDisable(); });
    }
}

// Goes through SyncRuns so the phase records never lag behind the flag; WalkPhase asserts that
// they agree.
void World::SetActiveAndEnabled(Behaviour& b, bool value) {
    b._activeAndEnabled = value;
    SyncRuns(b);
}

// Copies "started, active and enabled" into the low bit of the behaviour's records, which lets a
// phase walk skip idle behaviours without touching their memory. A behaviour that is enabled but
// has not started yet stays not running.
void World::SyncRuns(const Behaviour& b) {
    if (b.IsDestroyed()) return;  // its records are tombstones already
    const bool runs = b._started && b._activeAndEnabled;
    for (std::size_t k = 0; k < std::size(PhaseBits); ++k) {
        if ((b._phases & PhaseBits[k]) == 0) continue;
        auto& records = _phaseLists[k].records;
        CORVEL_ASSERT(b._phaseSlots[k] < records.size() && records[b._phaseSlots[k]].Get() == &b,
                      "a behaviour's phase slot does not hold its record");
        records[b._phaseSlots[k]].SetRuns(runs);
    }
}

void World::SetBehaviourEnabled(Behaviour& b, bool enabled) {
    b._enabled = enabled;
    // On an inactive object only the wish is stored; it takes effect when the object becomes
    // active.
    if (b._gameObject->_activeInHierarchy) RefreshBehaviour(b);
}

void World::SetActive(GameObject& go, bool active) {
    if (go._activeSelf == active) return;
    go._activeSelf = active;
    UpdateHierarchyActive(go);
}

void World::UpdateHierarchyActive(GameObject& root) {
    const Transform* parent = root._transform->_parent;
    const bool parentActive = parent == nullptr || parent->GetGameObject()._activeInHierarchy;
    // Nothing changes below when the combined value is the same. Setting _activeSelf to true under
    // an inactive parent gives true and false, which is false as before, so no callback runs.
    if ((root._activeSelf && parentActive) == root._activeInHierarchy) return;

    // First every flag of the subtree, top down, so callbacks see a consistent hierarchy; then the
    // callbacks, parent before children and components in order.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        const Transform* p = go->_transform->_parent;
        const bool above = p == nullptr || p->GetGameObject()._activeInHierarchy;
        const bool now = go->_activeSelf && above;
        if (now == go->_activeInHierarchy) continue;  // its subtree is unaffected too
        go->_activeInHierarchy = now;
        changed.push_back(go);
        // Pushed in reverse so they pop in order: for children A and B, B goes on first, then A,
        // and A's whole subtree is visited before B.
        const auto& children = go->_transform->_children;
        for (std::size_t i = children.size(); i-- > 0;)
            stack.push_back(&children[i]->GetGameObject());
    }
    // The collected pointers stay valid although callbacks may destroy objects, because Destroy
    // only marks. If a callback flips activity again, RefreshBehaviour reads the flags as they are
    // by then.
    for (GameObject* go : changed) {
        // Deactivating an object stops its routines before OnDisable runs. Disabling a single
        // behaviour does not pass through here and leaves its routines running.
        if (!go->_activeInHierarchy) StopRoutinesOf(*go);
        // Index walk: a callback may add components to this object.
        for (std::size_t i = 0; i < go->_components.size(); ++i) {
            Component* c = go->_components[i].get();
            if (c->_isBehaviour) RefreshBehaviour(static_cast<Behaviour&>(*c));
        }
    }
}

void World::StopRoutinesOf(GameObject& go) {
    for (std::size_t i = 0; i < go._components.size(); ++i) {
        Component* c = go._components[i].get();
        if (c->_isBehaviour) static_cast<Behaviour*>(c)->StopAllRoutines();
    }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(Object& object) {
    // Marks now and leaves the callbacks and the freeing to the next sweep. A repeated call does
    // nothing, so an object is not queued twice. Phase callbacks stop at once, even within the
    // walk in progress.
    if (object.IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->_world != this) throw std::invalid_argument("the object belongs to another world");
        MarkSubtreeDestroyed(*go);
        _destroyQueue.push_back(go);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c->_gameObject == nullptr || c->_gameObject->_world != this)
            throw std::invalid_argument("the component belongs to no object of this world");
        if (dynamic_cast<Transform*>(c) != nullptr) {
            _log.LogError("Destroying the Transform of '" + c->_gameObject->Name() +
                          "' is not allowed; destroy the game object instead");
            return;
        }
        MarkComponentDestroyed(*c);
        _destroyQueue.push_back(c);
    } else {
        throw std::invalid_argument("Destroy needs a game object or a component");
    }
    _anyDestroyed = true;
}

// Makes no life-cycle callbacks: the whole subtree reads as destroyed before the first OnDisable
// or OnDestroy runs.
void World::MarkSubtreeDestroyed(GameObject& root) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->MarkDestroyed();
        for (std::size_t i = 0; i < go->_components.size(); ++i)
            MarkComponentDestroyed(*go->_components[i]);
        for (Transform* t : go->_transform->_children)
            stack.push_back(&t->GetGameObject());
    }
}

void World::MarkComponentDestroyed(Component& c) {
    // A behaviour can be marked again, for example when its object is destroyed after it. Only the
    // first marking may touch the records, or one tombstone would be counted twice.
    const bool wasDestroyed = c.IsDestroyed();
    c.MarkDestroyed();
    if (!c._isBehaviour) return;
    auto& b = static_cast<Behaviour&>(c);
    if (!wasDestroyed) {
        for (std::size_t k = 0; k < std::size(PhaseBits); ++k) {
            if ((b._phases & PhaseBits[k]) == 0) continue;
            // Overwritten rather than erased: erasing would shift later records, which breaks the
            // other behaviours' slots and the index of a running walk.
            _phaseLists[k].records[b._phaseSlots[k]] = PhaseRecord();
            ++_phaseLists[k].tombstones;
        }
    }
    b.StopAllRoutines();
}

// Works in separate passes over the subtree: collect, mark latecomers, OnDisable, then OnDestroy.
// So the OnDisable calls of the subtree are finished before its first OnDestroy, and parents come
// before their children in both.
void World::FinalizeObject(GameObject& root) {
    if (root._finalized) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->_finalized) continue;
        go->_finalized = true;
        subtree.push_back(go);
        const auto& children = go->_transform->_children;
        for (std::size_t i = children.size(); i-- > 0;)
            stack.push_back(&children[i]->GetGameObject());
    }
    for (GameObject* go : subtree) {
        if (!go->IsDestroyed()) MarkSubtreeDestroyed(*go);  // came under the subtree after Destroy
    }
    for (GameObject* go : subtree) {
        for (std::size_t i = 0; i < go->_components.size(); ++i) {
            Component* c = go->_components[i].get();
            // A component destroyed on its own earlier in the sweep has already had its callbacks.
            if (!c->_isBehaviour || c->_finalized) continue;
            auto& b = static_cast<Behaviour&>(*c);
            b.StopAllRoutines();
            if (b._activeAndEnabled) {
                SetActiveAndEnabled(b, false);
                Guard(b, "OnDisable", [&] { b.OnDisable(); });
            }
        }
    }
    for (GameObject* go : subtree) {
        for (std::size_t i = 0; i < go->_components.size(); ++i) {
            Component* c = go->_components[i].get();
            if (c->_finalized) continue;
            // Set before OnDestroy, so a sweep pass caused by that callback does not finalize the
            // component again.
            c->_finalized = true;
            if (!c->_isBehaviour) continue;
            auto& b = static_cast<Behaviour&>(*c);
            // A behaviour whose object was never active got no Awake, and so gets no OnDestroy.
            if (b._awoken) Guard(b, "OnDestroy", [&] { b.OnDestroy(); });
        }
        // Cleared only after the object's callbacks, which still see it as active if it was active
        // before.
        go->_activeInHierarchy = false;
    }
}

void World::FinalizeComponent(Component& c) {
    if (c._finalized) return;
    c._finalized = true;
    if (!c._isBehaviour) return;
    auto& b = static_cast<Behaviour&>(c);
    b.StopAllRoutines();
    if (b._activeAndEnabled) {
        SetActiveAndEnabled(b, false);
        Guard(b, "OnDisable", [&] { b.OnDisable(); });
    }
    if (b._awoken) Guard(b, "OnDestroy", [&] { b.OnDestroy(); });
}

// Finalizes in passes and frees once at the end. If A's OnDestroy destroys B, the first batch
// holds A and the second holds B; the next finds the queue empty, scans for strays and ends the
// loop if there are none.
void World::SweepDestroyed() {
    if (!_anyDestroyed) return;
    // Callbacks may destroy (or make) more; go on until a pass finds nothing new.
    while (true) {
        std::vector<Object*> batch;
        // Swapped out so that callbacks can queue more objects without disturbing the batch being
        // walked.
        batch.swap(_destroyQueue);
        if (batch.empty()) {
            for (const auto& owned : _objects) {
                GameObject* go = owned.get();
                const Transform* p = go->_transform->_parent;
                if (!go->IsDestroyed() && p != nullptr && p->GetGameObject().IsDestroyed()) {
                    MarkSubtreeDestroyed(*go);  // moved under a destroyed object meanwhile
                    batch.push_back(go);
                } else if (go->IsDestroyed() && !go->_finalized) {
                    batch.push_back(go);  // moved out of a destroyed subtree meanwhile
                }
            }
            // Catches components with no queue entry of their own, such as one attached to an
            // object that was already finalized.
            for (Component* c : _components)
                if (c->IsDestroyed() && !c->_finalized) batch.push_back(c);
            if (batch.empty()) break;
        }
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                FinalizeObject(*go);
            } else {
                FinalizeComponent(*static_cast<Component*>(o));
            }
        }
    }
    // Nothing is freed until the last callback has run, so pointers in the batches and those held
    // by callbacks stay valid through the loop.
    FreeDestroyed();
    _anyDestroyed = false;
}

void World::FreeDestroyed() {
    const auto dead = [](const Object* o) { return o == nullptr || o->IsDestroyed(); };
    // The lists of plain pointers are cleaned before any owner lets go, because the test reads the
    // destroyed flag from the object itself.
    std::erase_if(_components, dead);
    CompactPhaseLists();
    std::erase_if(_behaviours, dead);
    std::erase_if(_pendingStart, dead);
    std::erase_if(_invokes, [](const PendingInvoke& i) { return !i.target.IsAlive(); });

    for (const auto& owned : _objects) {
        GameObject* go = owned.get();
        if (!go->IsDestroyed()) {
            // Frees components destroyed singly on a living object. Those of a destroyed object go
            // with it in the last step.
            std::erase_if(go->_components,
                          [](const std::unique_ptr<Component>& c) { return c->IsDestroyed(); });
            continue;
        }
        Transform* t = go->_transform;
        if (t->_parent != nullptr) {
            // Only the top of a destroyed subtree must be unlinked from a living parent; deeper
            // lists vanish with their owners. Reading the parent is valid because no object has
            // been freed yet.
            if (!t->_parent->GetGameObject().IsDestroyed()) std::erase(t->_parent->_children, t);
        } else {
            std::erase(go->_scene->_roots, go);
        }
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& go) { return go->IsDestroyed(); });
}

void World::CompactPhaseLists() {
    // Moving a record while a walk holds its index would make the walk skip or repeat behaviours.
    CORVEL_ASSERT(_walkDepth == 0, "phase lists compacted during a phase walk");
    // The index k stands for the same phase in PhaseBits, _phaseLists and _phaseSlots. Survivors
    // keep their order and get new slots: A, null, B, C becomes A, B, C, with B's slot going from
    // 2 to 1 and C's from 3 to 2.
    for (std::size_t k = 0; k < std::size(_phaseLists); ++k) {
        PhaseList& list = _phaseLists[k];
        if (list.tombstones == 0) continue;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.records.size(); ++i) {
            const PhaseRecord record = list.records[i];
            if (record.Get() == nullptr) continue;
            if (kept != i) {
                list.records[kept] = record;
                record.Get()->_phaseSlots[k] = static_cast<std::uint32_t>(kept);
            }
            ++kept;
        }
        list.records.resize(kept);
        list.tombstones = 0;
    }
}

// Repeats until the scene has no roots, because OnDisable and OnDestroy may create new ones. Since
// it sweeps at once, it must not be called from within a phase walk.
void World::UnloadNow(Scene& scene) {
    int rounds = 0;
    while (!scene._roots.empty()) {
        if (++rounds > MaxUnloadRounds)
            throw std::logic_error("scene '" + scene.Name() + "' keeps making objects while it unloads");
        // A copy, so changes to _roots while objects are being marked cannot upset the loop.
        const std::vector<GameObject*> roots = scene._roots;
        for (GameObject* root : roots)
            if (!root->IsDestroyed()) {
                MarkSubtreeDestroyed(*root);
                _destroyQueue.push_back(root);
                _anyDestroyed = true;
            }
        // Sweeps the whole world, so objects of other scenes that were waiting for destruction go
        // now too.
        SweepDestroyed();
    }
    scene._loaded = false;
    // The container is disposed after the objects, so it is still there during their OnDisable and
    // OnDestroy.
    if (scene._container) {
        scene._container->Dispose();
        scene._container.reset();
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Works on the root of the hierarchy, so passing a child moves its parents and siblings as
    // well.
    GameObject& root = object._transform->Root().GetGameObject();
    if (root._scene == _persistentScene.get()) return;
    std::erase(root._scene->_roots, &root);
    _persistentScene->_roots.push_back(&root);
    // The scene pointer of the whole tree must change: new children take their scene from the
    // parent, and a destroyed root is erased from the root list of the scene it names.
    std::vector<Transform*> stack{root._transform};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetGameObject()._scene = _persistentScene.get();
        for (Transform* c : t->_children)
            stack.push_back(c);
    }
}

// ---------------------------------------------------------------------------------------------
// Look-ups and messages

GameObject* World::Find(std::string_view name) const {
    // Searches in creation order, so the oldest match wins when names repeat. Inactive and
    // destroyed objects are not found.
    for (const auto& go : _objects)
        if (!go->IsDestroyed() && go->_activeInHierarchy && go->_name == name) return go.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& go : _objects)
        if (!go->IsDestroyed() && go->_activeInHierarchy && go->_tag == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& go : _objects)
        if (!go->IsDestroyed() && go->_activeInHierarchy && go->_tag == tag) out.push_back(go.get());
    return out;
}

// Reaches components of this object only, not its children. A disabled behaviour still receives
// the message, since only destruction and the object's own activity are checked.
void World::SendMessageTo(GameObject& go, std::string_view name, const std::any& argument,
                          SendMessageOptions options) {
    int receivers = 0;
    if (!go.IsDestroyed() && go._activeInHierarchy) {
        for (std::size_t i = 0; i < go._components.size(); ++i) {
            Component* c = go._components[i].get();
            if (c->IsDestroyed()) continue;
            const MessageTable::Invoker* fn = c->_messages->Find(name);
            if (fn == nullptr) continue;
            // Counted before the call, so a receiver that throws still counts as one.
            ++receivers;
            try {
                (*fn)(*c, argument);
            } catch (const MessageArgumentError& e) {
                _log.LogError(std::string(e.what()) + " (" + c->TypeName() + " on '" + go.Name() + "')");
            } catch (...) {
                ReportCallbackError(c, "message '" + std::string(name) + "'");
            }
        }
    }
    // An inactive or destroyed object has no receivers, so RequireReceiver logs an error for it
    // too.
    if (receivers == 0 && options == SendMessageOptions::RequireReceiver)
        _log.LogError("SendMessage '" + std::string(name) + "': no component of object '" + go.Name() +
                      "' receives it");
}

// ---------------------------------------------------------------------------------------------
// Frame phases

void World::RunStarts() {
    // Gives waiting behaviours their Start, not before the frame after their creation: one created
    // when FrameCount is 7 waits while it reads 7 and can start once it reads 8.
    const std::uint64_t frame = _loop->FrameCount();
    bool started = false;
    // Taken once, so behaviours that a Start attaches are left for a later call. Entries are read
    // by index because attaching may reallocate the vector.
    const std::size_t count = _pendingStart.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = _pendingStart[i];
        if (b == nullptr) continue;
        if (b->IsDestroyed()) {
            b->_pendingStart = false;
            _pendingStart[i] = nullptr;
            started = true;
            continue;
        }
        if (b->_createdFrame >= frame || !b->_activeAndEnabled) continue;
        b->_pendingStart = false;
        b->_started = true;
        // Set running before Start, so the walk that follows in the same phase already includes
        // the behaviour. If Start disables it, the record is switched off again.
        SyncRuns(*b);
        // Nulled rather than erased, to keep the remaining indices valid; the holes are removed
        // together after the loop.
        _pendingStart[i] = nullptr;
        started = true;
        Guard(*b, "Start", [&] { b->Start(); });
    }
    if (started) std::erase(_pendingStart, nullptr);
}

namespace {
// Recomputes the running state from the behaviour for the assertion in WalkPhase, which compares
// it with the record's bit.
[[maybe_unused]] bool Runs(const Behaviour& b) {
    return b.HasStarted() && b.IsActiveAndEnabled() && !b.IsDestroyed();
}
}  // namespace

template <void (Behaviour::*Step)()>
void World::WalkPhase(std::size_t list, const char* callback) {
    // Counts active walks for the check in CompactPhaseLists. The destructor lowers the count even
    // if an exception leaves the walk.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } walking(_walkDepth);
    std::vector<PhaseRecord>& records = _phaseLists[list].records;
    // Records appended meanwhile are of behaviours that have not started: they join next frame.
    // A callback may append (and so reallocate), so each record is read by index, once.
    const std::size_t count = records.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The call reads the behaviour's first line (its vtable pointer), which a walk over many
        // behaviours finds in memory rather than in cache: ask for it early enough to hide the
        // wait. Prefetching a tombstone's null reads nothing.
        if (i + PrefetchDistance < count) __builtin_prefetch(records[i + PrefetchDistance].Get());
        const PhaseRecord record = records[i];
        CORVEL_ASSERT(record.Get() == nullptr || record.Runs() == Runs(*record.Get()),
                      "a phase record disagrees with its behaviour's state");
        // Records change at once, so a behaviour disabled or destroyed by an earlier callback of
        // this walk is skipped here. One enabled meanwhile runs in this walk only if its record is
        // still ahead.
        if (!record.Runs()) continue;
        Behaviour* b = record.Get();
        try {
            (b->*Step)();
        } catch (...) {
            ReportCallbackError(b, callback);
        }
    }
}

// Both this and RunUpdate run the starts first, so Start comes before a behaviour's first step
// whichever phase comes first.
void World::RunFixedUpdate() {
    RunStarts();
    WalkPhase<&Behaviour::FixedUpdate>(FixedList, "FixedUpdate");
}

void World::RunUpdate() {
    RunStarts();
    WalkPhase<&Behaviour::Update>(UpdateList, "Update");
    RunDueInvokes();
}

// No starts here: a behaviour enabled for the first time during Update has not started, so its
// LateUpdate waits.
void World::RunLateUpdate() {
    WalkPhase<&Behaviour::LateUpdate>(LateList, "LateUpdate");
}

// The phase walks are over by now, so freeing objects and moving records cannot disturb them.
void World::RunEndOfFrame() {
    SweepDestroyed();
    _scenes->Step();
}

// ---------------------------------------------------------------------------------------------
// Delayed calls

void World::ScheduleInvoke(Behaviour& b, std::string_view method, float seconds) {
    if (b.IsDestroyed()) return;
    // A negative delay becomes zero, and so does NaN, because max keeps its first argument when
    // the comparison is false.
    const double due = _loop->GameTime() + std::max(0.0, static_cast<double>(seconds));
    PendingInvoke entry{due, ++_invokeSequence, ObjectRef<Behaviour>(&b), std::string(method)};
    // Keeps the list sorted by due time, then by request order. With entries due at 2.0 and 3.0, a
    // new one due at 2.0 goes between them.
    const auto at =
        std::upper_bound(_invokes.begin(), _invokes.end(), entry, [](const auto& a, const auto& e) {
            return a.due < e.due || (a.due == e.due && a.sequence < e.sequence);
        });
    _invokes.insert(at, std::move(entry));
}

void World::CancelInvokes(const Behaviour& b, std::string_view method, bool all) {
    std::erase_if(_invokes, [&](const PendingInvoke& i) {
        return i.target.Get() == &b && (all || i.method == method);
    });
}

bool World::HasInvoke(const Behaviour& b, std::string_view method, bool any) const {
    return std::any_of(_invokes.begin(), _invokes.end(), [&](const PendingInvoke& i) {
        return i.target.Get() == &b && (any || i.method == method);
    });
}

void World::RunDueInvokes() {
    // The tolerance lets a call run when rounding puts its due time a hair past the current time.
    const double now = _loop->GameTime() + loop::TimeEpsilon;
    // Only the calls due now and requested before this walk: a call scheduled by one of them for
    // "now" waits for the next frame.
    const std::uint64_t lastSequence = _invokeSequence;
    while (!_invokes.empty()) {
        // Searches from the front after each call, because the call may have added or removed
        // entries. The list is sorted by due time, so if the first eligible entry is not due, no
        // later one is.
        auto it = std::find_if(_invokes.begin(), _invokes.end(),
                               [&](const PendingInvoke& i) { return i.sequence <= lastSequence; });
        if (it == _invokes.end() || it->due > now) break;
        PendingInvoke entry = std::move(*it);
        // Removed before the call, so the method may schedule or cancel calls freely, and
        // HasInvoke no longer counts the one in progress.
        _invokes.erase(it);
        Behaviour* b = entry.target.Get();
        // The target is gone, so the call is dropped silently. A target that is merely disabled or
        // inactive still gets its call.
        if (b == nullptr) continue;
        // The name is looked up only when the call falls due, so a wrong one goes unnoticed by
        // ScheduleInvoke and is logged here.
        const MessageTable::Invoker* fn = b->_messages->Find(entry.method);
        if (fn == nullptr) {
            _log.LogError("Trying to Invoke method: " + b->TypeName() + "." + entry.method +
                          " couldn't be called.");
            continue;
        }
        try {
            (*fn)(*b, std::any());
        } catch (const MessageArgumentError&) {
            _log.LogError("Trying to Invoke method: " + b->TypeName() + "." + entry.method +
                          " couldn't be called: it takes an argument.");
        } catch (...) {
            ReportCallbackError(b, "Invoke '" + entry.method + "'");
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Application events

void World::DeliverFocus(bool focus) {
    // The size is read again on each step, so behaviours attached by a callback are reached in the
    // same delivery, unlike in WalkPhase. Start need not have run; being active and enabled is
    // enough.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        if (!b->IsDestroyed() && b->_activeAndEnabled)
            Guard(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focus); });
    }
}

void World::DeliverPause(bool paused) {
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        if (!b->IsDestroyed() && b->_activeAndEnabled)
            Guard(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    }
}

void World::DeliverQuit() {
    // Only tells the behaviours; their OnDisable and OnDestroy come later, when their scenes
    // unload.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        if (!b->IsDestroyed() && b->_activeAndEnabled)
            Guard(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    }
}

}  // namespace platform::engine
