/*
 * Turns scene and prefab names into files and loads scenes one at a time, a stage per Step.
 * LoadSceneAsync queues an operation; Step advances only the front one through reading, parsing,
 * checking and activation, and drops it once it is done. Scene names must be registered before
 * LoadSceneAsync is called, installers and prefabs before the parsed document is checked.
 * Activation builds the new scene beside the current one and unloads the old scene only after the
 * new bindings validate. An error in any stage is recorded on the operation by Fail.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "AtomicFile.h"
#include "DocumentBuilder.h"
#include "platform/core/ExceptionText.h"
#include "platform/di/Container.h"
#include "platform/engine/ApplicationInstaller.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneInstaller.h"
#include "platform/engine/World.h"

namespace platform::engine {

// What a load carries from one Step to the next. The stage names the work already finished, so
// Advance derives the next piece from it: Read means the text is in memory and parsing comes next.
struct SceneLoadState {
    enum class Stage { Requested, Read, Parsed, Loaded, Finished };
    Stage stage = Stage::Requested;
    std::string file;
    std::string text;
    Json document;
};

// A component of the active scene that holds something its scene's container made; kept so that
// the next load can tell whether the component has since been moved to the persistent scene.
struct SceneManager::SceneInjection {
    // Tested before use in CheckPersistentInjections; a component that is gone by then is skipped.
    ObjectRef<Component> component;
    // Path and type are stored as text during activation, so a later error names the object by
    // where the document put it, even if it has been reparented since.
    std::string objectPath;
    std::string type;
    std::vector<std::string> contracts;
};

SceneLoadOperation::SceneLoadOperation(std::string sceneName)
    : _sceneName(std::move(sceneName)), _state(std::make_unique<SceneLoadState>()) {}

// Setting the current value again adds nothing to the history, so a successful load appends 0.3,
// 0.6, 0.9 and 1.0 in that order.
void SceneLoadOperation::SetProgress(float progress) {
    if (progress == _progress) return;
    _progress = progress;
    _progressHistory.push_back(progress);
}

SceneLoadOperation::~SceneLoadOperation() = default;

namespace {
// Bounds prefabs inside prefabs only; plain children do not add to the depth. Without it a prefab
// that contains itself would make CheckNode recurse without end.
constexpr int MaxCheckDepth = 32;

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

}  // namespace

SceneManager::SceneManager(World& world) : _world(&world) {}

// Acts only on a container this manager owns, so a second call does nothing. The raw pointer is
// cleared too, because it would otherwise point at the destroyed container.
void SceneManager::DisposeApplicationContainer() {
    if (!_ownedAppContainer) return;
    _ownedAppContainer->Dispose();
    _ownedAppContainer.reset();
    _appContainer = nullptr;
}

// Operations are shared with callers and can outlive the manager, so those still queued are ended
// here instead of staying pending forever. _done and _error are set before the completion is
// signalled, so whatever reacts to the signal sees the final state.
SceneManager::~SceneManager() {
    for (auto& op : _queue) {
        if (op->_done) continue;
        op->_done = true;
        op->_error =
            std::make_exception_ptr(std::runtime_error("the world shut down before the scene loaded"));
        op->_completion.TrySetCanceled();
    }
}

// Works on the text of the path alone and never looks at the disk, so the file need not exist yet.
// 'levels/a.json' passes, while an empty string and 'levels/../a.json' are refused, the latter
// even though it would resolve to a path inside the folder.
void SceneManager::CheckRelative(const std::string& file, const std::string& context) {
    const std::filesystem::path p(file);
    // On Windows 'C:a.json' has a root name but is not absolute, so the is_absolute test alone
    // would let it through.
    bool ok = !file.empty() && !p.is_absolute() && !p.has_root_name();
    for (const auto& part : p)
        if (part == "..") ok = false;
    if (!ok)
        throw ContentError(context, "", "", "file",
                           "'" + file + "' must be a relative path inside the content folder");
}

std::filesystem::path SceneManager::ContentPath(const std::string& file) const {
    return _world->Settings().contentRoot / file;
}

// Either section may be absent. Entries are registered as they are read, so when one is refused
// the call throws while those before it stay registered.
void SceneManager::LoadCatalog(const std::filesystem::path& catalogFile) {
    const std::string name = catalogFile.string();
    std::string text;
    std::string error;
    if (!detail::ReadWholeFile(catalogFile, text, error)) throw ContentError(name, "", "", "", error);
    const Json doc = detail::ParseContentDocument(text, name);
    if (!doc.is_object()) throw ContentError(name, "", "", "", "a catalogue is a JSON object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (!IsOneOf(it.key(), {"scenes", "prefabs"}))
            throw ContentError(name, "", "", it.key(), "unknown catalogue key");
    // The position goes into the error together with the key: a second scene without a file is
    // reported as scenes[1].file.
    const auto entryString = [&](const Json& entry, const char* key, const std::string& where) {
        if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string())
            throw ContentError(name, "", "", where + "." + key, "expected a string");
        return entry[key].get<std::string>();
    };
    if (doc.contains("scenes")) {
        const Json& scenes = doc["scenes"];
        if (!scenes.is_array()) throw ContentError(name, "", "", "scenes", "expected an array");
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            const std::string where = "scenes[" + std::to_string(i) + "]";
            const Json& e = scenes[i];
            std::vector<std::string> aliases;
            // An entry that is not an object skips this block and is reported by entryString just
            // below.
            if (e.is_object() && e.contains("aliases")) {
                if (!e["aliases"].is_array())
                    throw ContentError(name, "", "", where + ".aliases", "expected an array");
                for (const Json& a : e["aliases"]) {
                    if (!a.is_string())
                        throw ContentError(name, "", "", where + ".aliases", "expected strings");
                    aliases.push_back(a.get<std::string>());
                }
            }
            const std::string file = entryString(e, "file", where);
            // RegisterScene repeats this test, but making it here first lets the error name the
            // catalogue file instead of the scene.
            CheckRelative(file, name);
            // Errors about empty or repeated names carry no position, so they are wrapped again
            // with the index of the entry.
            try {
                RegisterScene(entryString(e, "name", where), file, std::move(aliases));
            } catch (const std::logic_error& ex) {
                throw ContentError(name, "", "", where, ex.what());
            }
        }
    }
    if (doc.contains("prefabs")) {
        const Json& prefabs = doc["prefabs"];
        if (!prefabs.is_array()) throw ContentError(name, "", "", "prefabs", "expected an array");
        for (std::size_t i = 0; i < prefabs.size(); ++i) {
            const std::string where = "prefabs[" + std::to_string(i) + "]";
            const std::string file = entryString(prefabs[i], "file", where);
            CheckRelative(file, name);
            try {
                RegisterPrefab(entryString(prefabs[i], "name", where), file);
            } catch (const std::logic_error& ex) {
                throw ContentError(name, "", "", where, ex.what());
            }
        }
    }
}

// All tests run before the first change, so a refused scene leaves nothing behind. Names and
// aliases share one map to indices in _scenes, so an alias may not equal any scene's name or an
// alias registered earlier. An alias repeated within one call just finds its key already taken.
void SceneManager::RegisterScene(std::string name, std::string file, std::vector<std::string> aliases) {
    CheckRelative(file, "scene '" + name + "'");
    if (name.empty()) throw std::logic_error("a scene needs a name");
    if (_sceneNames.contains(name)) throw std::logic_error("scene name '" + name + "' is registered twice");
    for (const auto& a : aliases)
        if (_sceneNames.contains(a) || a == name)
            throw std::logic_error("scene name '" + a + "' is registered twice");
    const std::size_t index = _scenes.size();
    _scenes.push_back(SceneEntry{name, std::move(file)});
    _sceneNames.emplace(std::move(name), index);
    for (auto& a : aliases)
        _sceneNames.emplace(std::move(a), index);
}

// Only the path is stored. The null pointer tells GetPrefab that the file still has to be read, so
// a missing or malformed file shows up on first use, not here.
void SceneManager::RegisterPrefab(std::string name, std::string file) {
    CheckRelative(file, "prefab '" + name + "'");
    if (name.empty()) throw std::logic_error("a prefab needs a name");
    if (_prefabs.contains(name)) throw std::logic_error("prefab '" + name + "' is registered twice");
    _prefabs.emplace(std::move(name), PrefabEntry{std::move(file), nullptr});
}

// The prefab is built at once, so GetPrefab returns it without reaching its file code. Its empty
// file name makes CheckNode label errors with the prefab's name instead.
void SceneManager::RegisterPrefab(std::string name, const Json& document) {
    if (name.empty()) throw std::logic_error("a prefab needs a name");
    if (_prefabs.contains(name)) throw std::logic_error("prefab '" + name + "' is registered twice");
    if (!document.is_object())
        throw ContentError("prefab '" + name + "'", "", "", "", "a prefab is a JSON object");
    auto prefab = std::make_shared<const Prefab>(name, "", document);
    _prefabs.emplace(std::move(name), PrefabEntry{"", std::move(prefab)});
}

// An empty installer is refused here, since otherwise it would only surface when Activate tries to
// call it.
void SceneManager::RegisterSceneInstaller(std::string name, Installer installer) {
    if (!installer) throw std::logic_error("scene installer '" + name + "' is empty");
    if (_installers.contains(name))
        throw std::logic_error("scene installer '" + name + "' is registered twice");
    _installers.emplace(std::move(name), std::move(installer));
}

bool SceneManager::HasScene(std::string_view name) const {
    return _sceneNames.contains(std::string(name));
}
bool SceneManager::HasPrefab(std::string_view name) const {
    return _prefabs.contains(std::string(name));
}

// An alias gives the name its scene was registered under. An unknown name gives an empty string,
// which cannot be mistaken for a scene because RegisterScene refuses empty names.
std::string SceneManager::CanonicalName(std::string_view name) const {
    const auto it = _sceneNames.find(std::string(name));
    return it == _sceneNames.end() ? std::string() : _scenes[it->second].name;
}

// Reads and parses the file on first use, then shares one immutable prefab with every later
// caller. When reading or parsing fails, entry.loaded stays null and the next call tries again. An
// unknown name has its own exception type, which CheckNode catches to add the place of the
// reference.
std::shared_ptr<const Prefab> SceneManager::GetPrefab(std::string_view name) {
    const auto it = _prefabs.find(std::string(name));
    if (it == _prefabs.end())
        throw UnknownContentError("no prefab named '" + std::string(name) + "' in the catalogue");
    PrefabEntry& entry = it->second;
    if (entry.loaded) return entry.loaded;
    std::string text;
    std::string error;
    if (!detail::ReadWholeFile(ContentPath(entry.file), text, error))
        throw ContentError(entry.file, "", "", "", error);
    Json doc = detail::ParseContentDocument(text, entry.file);
    if (!doc.is_object())
        throw ContentError(entry.file, "", "", "", "a prefab is one object (a JSON object)");
    entry.loaded = std::make_shared<const Prefab>(it->first, entry.file, std::move(doc));
    return entry.loaded;
}

// Touches no file itself; work begins with the first Step that finds the operation at the front of
// the queue. An unknown name is not thrown but returned as an operation that has already failed. A
// scene asked for by alias gets its registered name, which Activate then gives to the new scene.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const auto it = _sceneNames.find(std::string(name));
    const bool known = it != _sceneNames.end();
    std::shared_ptr<SceneLoadOperation> op(
        new SceneLoadOperation(known ? _scenes[it->second].name : std::string(name)));
    if (!known) {
        // Nothing to wait for: a caller polling the operation sees it ended before its first frame.
        Fail(*op, std::make_exception_ptr(
                      UnknownContentError("Scene '" + std::string(name) +
                                          "' couldn't be loaded because it is not in the scene registry")));
        return op;
    }
    op->_state->file = _scenes[it->second].file;
    _queue.push_back(op);
    return op;
}

const std::string& SceneManager::ActiveSceneName() const {
    return _world->ActiveScene().Name();
}

di::Container* SceneManager::ActiveSceneContainer() const {
    return _world->ActiveScene().Container();
}

// Only the front operation moves, so one that is waiting for permission to activate also holds
// back all loads queued behind it.
void SceneManager::Step() {
    if (_queue.empty()) return;
    // A copy of the pointer keeps the operation alive through Advance, and does not depend on the
    // queue's storage if scene code queues another load meanwhile.
    const std::shared_ptr<SceneLoadOperation> op = _queue.front();
    Advance(*op);
    // New loads are appended at the back, so the front is still the operation just advanced.
    if (op->_done) _queue.erase(_queue.begin());
}

// Used both for queued operations and for unknown names that never enter the queue. The Finished
// stage turns any later Advance into a no-op, and the document is released because a caller may
// keep the operation for long.
void SceneManager::Fail(SceneLoadOperation& op, const std::exception_ptr& error) {
    op._state->stage = SceneLoadState::Stage::Finished;
    op._state->document = Json();
    op._done = true;
    op._error = error;
    _world->Log().LogError("Scene '" + op._sceneName +
                           "' could not be loaded: " + core::ExceptionText(error, "unknown error"));
    op._completion.TrySetException(error);
    // Reported here and kept in Error(); a caller that never awaits Completion() is not a fault.
    (void)op._completion.Task().Exception();
}

namespace {
// Everything about a document that can be known without building it: its shape, the component
// types it names and the prefabs it uses (read now, so activation needs no file access).
void CheckNode(World& world, const Json& node, const std::string& file, const std::string& parentPath,
               int depth) {
    if (!node.is_object())
        throw ContentError(file, parentPath, "", "", "an object entry must be a JSON object");
    // This name only serves error paths. An explicit name wins over the prefab's name, which wins
    // over the default: a node with prefab 'Door' and name 'Exit' below 'Hall' is reported as
    // 'Hall/Exit'.
    std::string name = "GameObject";
    if (node.contains("prefab") && node["prefab"].is_string()) name = node["prefab"].get<std::string>();
    if (node.contains("name") && node["name"].is_string()) name = node["name"].get<std::string>();
    if (node.contains("prefab")) {
        const std::string here = parentPath.empty() ? name : parentPath + "/" + name;
        if (!node["prefab"].is_string())
            throw ContentError(file, here, "", "prefab", "expected a prefab name");
        // Objects of the scene document start at depth 0 and each prefab adds one, so 32 levels of
        // prefabs pass and the thirty-third is refused.
        if (depth >= MaxCheckDepth)
            throw ContentError(file, here, "", "prefab",
                               "prefabs nest too deep (does a prefab contain itself?)");
        std::shared_ptr<const Prefab> prefab;
        // Only the unknown name is wrapped again, as it says nothing about where it was used.
        // Errors in the prefab's own file already name that file and pass through.
        try {
            prefab = world.Scenes().GetPrefab(node["prefab"].get<std::string>());
        } catch (const UnknownContentError& e) {
            throw ContentError(file, here, "", "prefab", e.what());
        }
        // Errors inside the prefab are reported against its own file. The parent's path is handed
        // on unchanged because the prefab's root takes this node's place instead of becoming its
        // child.
        CheckNode(world, prefab->Document(),
                  prefab->File().empty() ? "prefab '" + prefab->Name() + "'" : prefab->File(), parentPath,
                  depth + 1);
        return;
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (node.contains("components")) {
        const Json& components = node["components"];
        if (!components.is_array())
            throw ContentError(file, path, "", "components", "expected an array of components");
        for (const Json& c : components) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw ContentError(file, path, "", "components", "each component needs a \"type\" name");
            const std::string type = c["type"].get<std::string>();
            if (world.Registry().Find(type) == nullptr)
                throw ContentError(file, path, type, "", "unknown component type '" + type + "'");
        }
    }
    if (node.contains("children")) {
        if (!node["children"].is_array())
            throw ContentError(file, path, "", "children", "expected an array of objects");
        for (const Json& child : node["children"])
            CheckNode(world, child, file, path, depth);
    }
}
}  // namespace

// The first two stages return, so each takes a Step of its own. The check breaks out of the switch
// instead, so an allowed activation follows in the same Step: a load at the front of the queue
// needs three Steps in all, for reading, for parsing, and for checking plus activating.
void SceneManager::Advance(SceneLoadOperation& op) {
    SceneLoadState& st = *op._state;
    try {
        switch (st.stage) {
            case SceneLoadState::Stage::Requested: {
                std::string error;
                if (!detail::ReadWholeFile(ContentPath(st.file), st.text, error))
                    throw ContentError(st.file, "", "", "", error);
                st.stage = SceneLoadState::Stage::Read;
                op.SetProgress(0.3f);
                return;
            }
            case SceneLoadState::Stage::Read: {
                st.document = detail::ParseContentDocument(st.text, st.file);
                st.text.clear();
                st.stage = SceneLoadState::Stage::Parsed;
                op.SetProgress(0.6f);
                return;
            }
            case SceneLoadState::Stage::Parsed: {
                const Json& doc = st.document;
                if (!doc.is_object()) throw ContentError(st.file, "", "", "", "a scene is a JSON object");
                for (auto it = doc.begin(); it != doc.end(); ++it)
                    if (!IsOneOf(it.key(), {"name", "installers", "objects"}))
                        throw ContentError(st.file, "", "", it.key(), "unknown scene key");
                if (doc.contains("installers")) {
                    if (!doc["installers"].is_array())
                        throw ContentError(st.file, "", "", "installers",
                                           "expected an array of installer names");
                    // Checking the names now lets Activate look them up with at() later, since
                    // registered installers are not removed here.
                    for (const Json& i : doc["installers"])
                        if (!i.is_string() || !_installers.contains(i.get<std::string>()))
                            throw ContentError(st.file, "", "", "installers",
                                               "no scene installer is registered as " + i.dump());
                }
                if (doc.contains("objects")) {
                    if (!doc["objects"].is_array())
                        throw ContentError(st.file, "", "", "objects", "expected an array of objects");
                    for (const Json& node : doc["objects"])
                        CheckNode(*_world, node, st.file, "", 0);
                }
                st.stage = SceneLoadState::Stage::Loaded;
                op.SetProgress(0.9f);
                break;  // activation may follow at once
            }
            // Already checked and only waiting for permission; each Step comes back to the test
            // below until _allowActivation is set.
            case SceneLoadState::Stage::Loaded:
                break;
            case SceneLoadState::Stage::Finished:
                return;
        }
        // Inside the try block, so whatever Activate throws also ends in Fail.
        if (op._allowActivation) Activate(op);
    } catch (...) {
        Fail(op, std::current_exception());
    }
}

namespace {
// Walks up to the root and puts each parent's name in front, giving for example
// 'Hall/Door/Handle'.
std::string ObjectPath(const GameObject& go) {
    std::string path = go.Name();
    for (const Transform* t = go.GetTransform().Parent(); t != nullptr; t = t->Parent())
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

// A scene's live components in creation order, which is document order (depth first).
std::vector<Component*> ComponentsOf(const World& world, const Scene& scene) {
    std::vector<Component*> out;
    for (const auto& go : world.Objects()) {
        // The world's list covers the objects of all its scenes, so they are told apart by the
        // address of the scene.
        if (go->IsDestroyed() || &go->GetScene() != &scene) continue;
        for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
            Component& c = go->GetComponentAt(i);
            if (!c.IsDestroyed()) out.push_back(&c);
        }
    }
    return out;
}

std::string JoinContracts(const std::vector<std::string>& contracts) {
    std::string text;
    for (const auto& c : contracts) {
        if (!text.empty()) text += ", ";
        text += c;
    }
    return text;
}
}  // namespace

// Runs before anything of the next scene is built, so throwing here leaves the current scene
// running. Components that are gone or still in an ordinary scene are skipped. One that now lives
// in a persistent scene would outlast the container that made what it holds, so the first one
// found stops the load.
void SceneManager::CheckPersistentInjections() const {
    const Scene& current = _world->ActiveScene();
    for (const SceneInjection& r : _sceneInjections) {
        if (!r.component || !r.component->GetGameObject().GetScene().IsPersistent()) continue;
        throw ContentError(current.File().empty() ? "scene '" + current.Name() + "'" : current.File(),
                           r.objectPath, r.type, "",
                           "survives scene loads but holds " + JoinContracts(r.contracts) +
                               " from the container of scene '" + current.Name() +
                               "', which this load disposes; bind what it needs in the application "
                               "container");
    }
}

// Expects a document that passed the checks in Advance. Throws on failure and leaves it to Advance
// to record the error; the operation is marked done here only on success.
void SceneManager::Activate(SceneLoadOperation& op) {
    SceneLoadState& st = *op._state;
    const Json& doc = st.document;
    CheckPersistentInjections();

    std::unique_ptr<Scene> scene = _world->MakeScene(op._sceneName, st.file);
    // Refers to the scene object itself, so it stays valid after the owning pointer is moved into
    // the world at the switch.
    Scene& next = *scene;
    detail::DocumentBuilder builder(*_world, next);
    std::unique_ptr<di::Container> newApp;  // filled by this scene's application installers
    // Remembered now but made persistent only after both containers are built and injection has
    // succeeded.
    std::vector<GameObject*> appInstallerRoots;
    // Serves failures both before and after the switch. The scene's container goes before newApp
    // because it may have been created as a child of it.
    const auto abandon = [&] {
        // Nothing of the new scene woke.
        builder.Abandon();
        _world->SweepDestroyed();
        if (next._container) {
            next._container->Dispose();
            next._container.reset();
        }
        if (newApp) {
            newApp->Dispose();
            newApp.reset();
        }
    };

    // First everything that can be found out without running any code of the new scene, while the
    // current scene is whole: a failure here leaves it as it was.
    std::vector<SceneInjection> injections;
    try {
        if (doc.contains("objects")) builder.BuildRoots(doc["objects"], st.file, nullptr);
        builder.ReadFields();
        // Taken once, after all objects exist. Installers run in the order of this list, so
        // document order decides which binds first.
        const std::vector<Component*> components = ComponentsOf(*_world, next);
        di::Container* parent = _appContainer;
        // Application installers count only while there is no application container. The first
        // scene that has one supplies it, and in later scenes these components are passed over.
        if (parent == nullptr) {
            for (Component* c : components) {
                auto* installer = dynamic_cast<ApplicationInstaller*>(c);
                if (installer == nullptr) continue;
                if (!newApp) newApp = std::make_unique<di::Container>(_world->Loop());
                installer->InstallBindings(*newApp);
                GameObject* root = &installer->GetGameObject().GetTransform().Root().GetGameObject();
                // Several installers can sit below the same root, which must be listed only once.
                if (std::find(appInstallerRoots.begin(), appInstallerRoots.end(), root) ==
                    appInstallerRoots.end())
                    appInstallerRoots.push_back(root);
            }
            if (newApp) {
                // Validated before the scene's container is created with it as parent, so a faulty
                // application binding fails first.
                newApp->Validate();
                parent = newApp.get();
            }
        }
        // Without an application container the scene's container stands alone on the world's loop.
        next._container = parent != nullptr ? std::make_unique<di::Container>(*parent)
                                            : std::make_unique<di::Container>(_world->Loop());
        di::Container& container = *next._container;
        // Installers named by the document run before the scene's SceneInstaller components. Both
        // must finish before Validate, which has to see the complete set of bindings.
        if (doc.contains("installers"))
            for (const Json& name : doc["installers"])
                _installers.at(name.get<std::string>())(container);
        for (Component* c : components)
            if (auto* installer = dynamic_cast<SceneInstaller*>(c)) installer->InstallBindings(container);
        container.Validate();
        builder.Inject(container);  // a validated container only checks
        std::unordered_map<const void*, const di::Container::ValidatedInjection*> byObject;
        // A component without own answers gets no record, so it can later be moved to the
        // persistent scene without stopping a load.
        for (const auto& v : container.ValidatedInjections())
            if (!v.ownAnswers.empty()) byObject.emplace(v.object, &v);
        for (Component* c : components) {
            // Casting to void pointer yields the address of the complete object, which can differ
            // from the Component pointer when a class has several bases.
            const auto it = byObject.find(dynamic_cast<const void*>(c));
            if (it == byObject.end()) continue;
            // The registered name is preferred because documents use it too; the container's own
            // type text is the fallback.
            const ComponentTypeInfo* info = _world->Registry().Find(typeid(*c));
            injections.push_back(SceneInjection{ObjectRef<Component>(c), ObjectPath(c->GetGameObject()),
                                                info != nullptr ? info->name : std::string(it->second->type),
                                                it->second->ownAnswers});
        }
    } catch (...) {
        abandon();
        throw;
    }

    // The switch: the old scene goes completely (its objects' OnDisable and OnDestroy, then its
    // container's Dispose) before the new scene's container makes anything, so a service that
    // registers itself when made and withdraws when disposed is never shadowed by its predecessor,
    // and nothing the old scene does while it goes reaches the new one.
    _sceneInjections.clear();
    // If unloading throws, the new scene has not been swapped in yet and is discarded whole.
    try {
        _world->UnloadNow(_world->ActiveScene());
    } catch (...) {
        abandon();
        throw;
    }
    _world->SwapActiveScene(std::move(scene));

    // From here on a failure cannot bring the old scene back: the new scene stays active, empty.
    try {
        // Parent before child: making the scene's services may require ones from the application
        // container.
        if (newApp) newApp->Build();
        next._container->Build();
        // The second pass over the same components, now with built containers, hands over the real
        // instances. Nothing wakes before builder.Activate below.
        builder.Inject(*next._container);
    } catch (...) {
        abandon();
        throw;
    }
    // Taken over only now, so a first scene that failed leaves _appContainer null and a later
    // scene can still supply one.
    if (newApp) {
        _ownedAppContainer = std::move(newApp);
        _appContainer = _ownedAppContainer.get();
        // The installers' whole trees must outlive this scene along with the container. If a
        // component in them holds something from the scene's own container,
        // CheckPersistentInjections will refuse the next load.
        for (GameObject* root : appInstallerRoots)
            _world->DontDestroyOnLoad(*root);
    }
    _sceneInjections = std::move(injections);
    // Last, because waking objects may use their injected services at once.
    builder.Activate();
    st.stage = SceneLoadState::Stage::Finished;
    st.document = Json();
    op.SetProgress(1.0f);
    op._done = true;
    // Signalled after everything else, so whoever reacts finds _done set and progress at 1.0.
    op._completion.TrySetResult();
}

}  // namespace platform::engine
