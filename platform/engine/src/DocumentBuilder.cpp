/*
 * Turns JSON documents into live object hierarchies, and live hierarchies back into JSON so that
 * they can be copied. A build goes in passes: BuildNode creates objects and attaches components,
 * ReadFields fills the serialized fields once every id is known, and Activate starts the roots.
 * Inject, where used, works on the same list of pending components. Instantiate joins the two
 * halves: a prefab's document is built directly, while a live object is first written by
 * HierarchyWriter. Problems in the content are thrown as ContentError with the file, object path,
 * component and field.
 */
#include "DocumentBuilder.h"

#include <stdexcept>

#include "platform/di/Container.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

namespace platform::engine::detail {

// Parse errors are rethrown as ContentError, so callers deal with one exception type that names
// the file.
Json ParseContentDocument(const std::string& text, const std::string& file) {
    try {
        return json::ParseOrderedTree(text);
    } catch (const json::JsonError& e) {
        throw ContentError(file, "", "", "", std::string("not valid JSON: ") + e.what());
    }
}

namespace {
// Counts prefabs inside prefabs, not children inside objects. It is what ends the recursion when a
// prefab contains itself.
constexpr int MaxPrefabDepth = 32;

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

[[noreturn]] void Fail(const DocumentBuilder::Scope& scope, const std::string& object,
                       const std::string& component, const std::string& field, const std::string& problem) {
    throw ContentError(scope.file, object, component, field, problem);
}

glm::vec3 ReadVec3(const Json& j, const DocumentBuilder::Scope& scope, const std::string& path,
                   const char* key) {
    if (!j.is_array() || j.size() != 3) Fail(scope, path, "", key, "expected an array of 3 numbers");
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        const Json& e = j[static_cast<std::size_t>(i)];
        if (!e.is_number()) Fail(scope, path, "", key, "expected an array of 3 numbers");
        v[i] = static_cast<float>(e.get<double>());
    }
    return v;
}

// Three numbers are Euler degrees and four are a quaternion, so the array length alone decides the
// meaning.
glm::quat ReadRotation(const Json& j, const DocumentBuilder::Scope& scope, const std::string& path) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        Fail(scope, path, "", "rotation", "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
    float v[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) Fail(scope, path, "", "rotation", "expected an array of numbers");
        v[i] = static_cast<float>(j[i].get<double>());
    }
    if (j.size() == 3) return EulerToQuat(glm::vec3(v[0], v[1], v[2]));
    // JSON holds x, y, z, w but the glm constructor takes w first. [0, 0, 0, 2] becomes w = 2 and
    // is normalized to w = 1, the identity.
    const glm::quat q(v[3], v[0], v[1], v[2]);
    // Normalizing divides by the length, so a quaternion of nearly zero length is refused first.
    if (glm::length(q) < 1e-6f) Fail(scope, path, "", "rotation", "a rotation quaternion must not be zero");
    return glm::normalize(q);
}

std::string ReadString(const Json& j, const DocumentBuilder::Scope& scope, const std::string& path,
                       const char* key) {
    if (!j.is_string()) Fail(scope, path, "", key, "expected a string");
    return j.get<std::string>();
}

bool ReadBool(const Json& j, const DocumentBuilder::Scope& scope, const std::string& path,
              const std::string& comp, const char* key) {
    if (!j.is_boolean()) Fail(scope, path, comp, key, "expected true or false");
    return j.get<bool>();
}

// Accepts a layer number or name and returns a number within the table. A negative result from
// NameToLayer means that no layer has that name.
int ReadLayer(const Json& j, World& world, const DocumentBuilder::Scope& scope, const std::string& path) {
    if (j.is_number_integer()) {
        const auto n = j.get<std::int64_t>();
        if (n < 0 || n >= LayerTable::Count)
            Fail(scope, path, "", "layer", "layer " + j.dump() + " is outside 0..31");
        return static_cast<int>(n);
    }
    if (j.is_string()) {
        const int layer = world.Layers().NameToLayer(j.get<std::string>());
        if (layer < 0) Fail(scope, path, "", "layer", "no layer is named '" + j.get<std::string>() + "'");
        return layer;
    }
    Fail(scope, path, "", "layer", "expected a layer number or name");
}

// Object keys shared by plain nodes and prefab instances.
void ApplyCommon(const Json& node, GameObject& go, World& world, const DocumentBuilder::Scope& scope,
                 const std::string& path) {
    if (node.contains("tag")) go.SetTag(ReadString(node["tag"], scope, path, "tag"));
    if (node.contains("layer")) go.SetLayer(ReadLayer(node["layer"], world, scope, path));
    Transform& t = go.GetTransform();
    if (node.contains("position")) t.SetLocalPosition(ReadVec3(node["position"], scope, path, "position"));
    if (node.contains("rotation")) t.SetLocalRotation(ReadRotation(node["rotation"], scope, path));
    if (node.contains("scale")) t.SetLocalScale(ReadVec3(node["scale"], scope, path, "scale"));
}
}  // namespace

// Resolves references while one component's fields are read.
class BuildReadContext final : public FieldReadContext {
public:
    BuildReadContext(DocumentBuilder& builder, DocumentBuilder::Scope& scope, std::string objectPath,
                     std::string component)
        : _builder(&builder),
          _scope(&scope),
          _object(std::move(objectPath)),
          _component(std::move(component)) {}

    void SetField(std::string field) { _field = std::move(field); }

    World& GetWorld() const override { return *_builder->_world; }

    GameObject& ResolveObject(const Json& value) override {
        if (value.is_object() && value.contains("ref")) {
            const Json& ref = value["ref"];
            if (!ref.is_string()) Fail("a reference's \"ref\" must be an object id string");
            const auto it = _scope->ids.find(ref.get<std::string>());
            if (it == _scope->ids.end())
                Fail("no object with id '" + ref.get<std::string>() + "' in this document");
            return *it->second;
        }
        // "extern" is an index into the objects passed to SetExternals, which HierarchyWriter
        // collects for references that leave the copied hierarchy. An index outside that list, or
        // a null entry, ends in the error below.
        if (value.is_object() && value.contains("extern") && value["extern"].is_number_unsigned()) {
            const auto k = value["extern"].get<std::size_t>();
            if (k < _builder->_externObjects.size() && _builder->_externObjects[k] != nullptr)
                return *_builder->_externObjects[k];
        }
        Fail("expected an object reference {\"ref\": \"<id>\"} or null");
    }

    // A template can be a prefab named in the content, a numbered external template from a copy,
    // or an object of this document given by its id.
    ObjectTemplate ResolveTemplate(const Json& value) override {
        if (value.is_object() && value.contains("prefab")) {
            const Json& name = value["prefab"];
            if (!name.is_string()) Fail("a template's \"prefab\" must be a prefab name");
            try {
                // An unknown prefab name is turned into a ContentError by the handler, which adds
                // the field that asked for it.
                return ObjectTemplate(GetWorld().Scenes().GetPrefab(name.get<std::string>()));
            } catch (const UnknownContentError& e) {
                Fail(e.what());
            }
        }
        if (value.is_object() && value.contains("extern_template") &&
            value["extern_template"].is_number_unsigned()) {
            const auto k = value["extern_template"].get<std::size_t>();
            if (k < _builder->_externTemplates.size()) return _builder->_externTemplates[k];
        }
        if (value.is_object() && value.contains("ref")) return ObjectTemplate(ResolveObject(value));
        Fail("expected a template {\"prefab\": \"<name>\"}, {\"ref\": \"<id>\"} or null");
    }

    // The path within the field follows its name, so an error points at the exact element and not
    // just at the whole field.
    [[noreturn]] void Fail(const std::string& problem) const override {
        throw ContentError(_scope->file, _object, _component, _field + FieldPath(), problem);
    }

private:
    DocumentBuilder* _builder;
    DocumentBuilder::Scope* _scope;
    std::string _object;
    std::string _component;
    std::string _field;
};

DocumentBuilder::DocumentBuilder(World& world, Scene& scene) : _world(&world), _scene(&scene) {}
DocumentBuilder::~DocumentBuilder() = default;

// Must be called before ReadFields, which is when the "extern" and "extern_template" indices are
// looked up.
void DocumentBuilder::SetExternals(std::vector<GameObject*> objects, std::vector<ObjectTemplate> templates) {
    _externObjects = std::move(objects);
    _externTemplates = std::move(templates);
}

// Each document gets its own id table, so two instances of one prefab can both use the id "door".
// Scopes are allocated one by one because pending components keep pointers to them while the list
// grows.
DocumentBuilder::Scope& DocumentBuilder::NewScope(std::string file) {
    _scopes.push_back(std::make_unique<Scope>());
    _scopes.back()->file = std::move(file);
    return *_scopes.back();
}

// The node must outlive ReadFields, because the pending entries point at its "fields" objects
// instead of copying them.
GameObject& DocumentBuilder::BuildRoot(const Json& node, const std::string& file, Transform* parent) {
    return BuildNode(node, NewScope(file), parent, "", true, 0);
}

// All the nodes share one scope, so an object under one root can refer to an id under another.
void DocumentBuilder::BuildRoots(const Json& nodes, const std::string& file, Transform* parent) {
    Scope& scope = NewScope(file);
    for (const Json& node : nodes)
        BuildNode(node, scope, parent, "", true, 0);
}

// Builds a node and everything below it, and returns its object. buildRoot is true only for the
// top object of a build, and it passes through a prefab instance to the prefab's own root. depth
// grows by one per prefab and stays the same for children.
GameObject& DocumentBuilder::BuildNode(const Json& node, Scope& scope, Transform* parent,
                                       const std::string& parentPath, bool buildRoot, int depth) {
    if (!node.is_object()) Fail(scope, parentPath, "", "", "an object entry must be a JSON object");
    if (node.contains("prefab")) {
        // An instance can't add components or children to its prefab; such keys are reported
        // instead of being ignored.
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!IsOneOf(it.key(),
                         {"prefab", "id", "name", "tag", "layer", "active", "position", "rotation", "scale"}))
                Fail(scope, parentPath, "", it.key(),
                     "a prefab instance takes only id, name, tag, layer, active, position, rotation and "
                     "scale");
        const std::string prefabName = ReadString(node["prefab"], scope, parentPath, "prefab");
        // This name only serves error messages, so a value of the wrong type is passed over here
        // and reported by ReadString further down.
        const std::string instanceName =
            node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : prefabName;
        const std::string here = parentPath.empty() ? instanceName : parentPath + "/" + instanceName;
        // Depth starts at 0, so 32 prefabs can nest and the 33rd fails, with the path that led to
        // it.
        if (depth >= MaxPrefabDepth)
            Fail(scope, here, "", "prefab",
                 "prefabs nest too deep (does '" + prefabName + "' contain itself?)");
        std::shared_ptr<const Prefab> prefab;
        try {
            prefab = _world->Scenes().GetPrefab(prefabName);
        } catch (const UnknownContentError& e) {
            Fail(scope, here, "", "prefab", e.what());
        }
        // Holding the prefab keeps its document alive, since pending components still point into
        // it when their fields are read.
        _prefabsUsed.push_back(prefab);
        // A prefab without a file is labelled by its name in errors, for example prefab 'Door'.
        Scope& inner = NewScope(prefab->File().empty() ? "prefab '" + prefab->Name() + "'" : prefab->File());
        GameObject& root = BuildNode(prefab->Document(), inner, parent, parentPath, buildRoot, depth + 1);
        // The path is formed again because the prefab's root carries the name from its own
        // document until the instance's name is set on the next line.
        const std::string path = parentPath.empty() ? root.Name() : parentPath + "/" + root.Name();
        if (node.contains("name")) root.SetName(ReadString(node["name"], scope, path, "name"));
        ApplyCommon(node, root, *_world, scope, path);
        if (node.contains("active")) {
            const bool active = ReadBool(node["active"], scope, path, "", "active");
            if (buildRoot) {
                // back() is this instance's entry: only build roots append to _rootActive, and the
                // nested call has just added one. The value waits there until Activate.
                _rootActive.back() = active;
            } else {
                root._activeSelf = active;  // still waiting for its build root: no life cycle yet
            }
        }
        if (node.contains("id")) {
            const std::string id = ReadString(node["id"], scope, path, "id");
            // The instance's id belongs to the outer document, while ids inside the prefab went
            // into the inner scope. emplace leaves an existing entry alone and reports it through
            // second.
            if (!scope.ids.emplace(id, &root).second)
                Fail(scope, path, "", "id", "the id '" + id + "' is used twice");
        }
        return root;
    }

    // Unknown keys are errors, so a misspelt "childern" can't silently drop part of a scene.
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!IsOneOf(it.key(), {"id", "name", "tag", "layer", "active", "position", "rotation", "scale",
                                "components", "children"}))
            Fail(scope, parentPath, "", it.key(), "unknown object key");

    std::string name =
        node.contains("name") ? ReadString(node["name"], scope, parentPath, "name") : "GameObject";
    // The path has to be formed before CreateForBuild, which takes the name by move.
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const bool active = node.contains("active") ? ReadBool(node["active"], scope, path, "", "active") : true;
    // A build root is created inactive whatever the document says, and its wanted state is kept in
    // _rootActive. Descendants get their own flag at once, but wait for the root before their life
    // cycle begins.
    GameObject& go = _world->CreateForBuild(*_scene, std::move(name), parent, buildRoot ? false : active);
    if (buildRoot) {
        // The root is recorded as soon as it exists, so Abandon can find it even if the rest of
        // this node fails. The two lists are matched by index and must grow together.
        _rootObjects.push_back(&go);
        _rootActive.push_back(active);
    }
    if (node.contains("id")) {
        const std::string id = ReadString(node["id"], scope, path, "id");
        if (!scope.ids.emplace(id, &go).second)
            Fail(scope, path, "", "id", "the id '" + id + "' is used twice");
    }
    ApplyCommon(node, go, *_world, scope, path);

    if (node.contains("components")) {
        const Json& components = node["components"];
        if (!components.is_array()) Fail(scope, path, "", "components", "expected an array of components");
        for (const Json& entry : components) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                Fail(scope, path, "", "components", "each component needs a \"type\" name");
            const std::string type = entry["type"].get<std::string>();
            for (auto it = entry.begin(); it != entry.end(); ++it)
                if (!IsOneOf(it.key(), {"type", "enabled", "fields"}))
                    Fail(scope, path, type, it.key(), "unknown component key");
            const ComponentTypeInfo* info = _world->Registry().Find(type);
            if (info == nullptr) Fail(scope, path, type, "", "unknown component type '" + type + "'");
            // Until Attach takes it, the component is owned here and is freed if one of the checks
            // below throws.
            std::unique_ptr<Component> made = info->create();
            if (entry.contains("enabled") && !ReadBool(entry["enabled"], scope, path, type, "enabled")) {
                // This test also makes the cast below valid: Behaviour's constructor is what sets
                // the flag.
                if (!made->IsBehaviour())
                    Fail(scope, path, type, "enabled", "only behaviours can be disabled");
                // The component isn't attached yet, so SetEnabled just stores the flag and no
                // world is involved. After Attach the same call would go through the world.
                static_cast<Behaviour&>(*made).SetEnabled(false);
            }
            const Json* fields = nullptr;
            if (entry.contains("fields")) {
                fields = &entry["fields"];
                if (!fields->is_object())
                    Fail(scope, path, type, "fields", "expected an object of field values");
            }
            Component& attached = go.Attach(std::move(made), info->phases);
            // Fields are only noted here, not read: they may refer to ids that come later in the
            // document.
            _pending.push_back(Pending{&attached, info, fields, &scope, path});
        }
    }
    if (node.contains("children")) {
        const Json& children = node["children"];
        if (!children.is_array()) Fail(scope, path, "", "children", "expected an array of objects");
        // Children are built in document order under this object's transform, in the same scope
        // and never as build roots.
        for (const Json& child : children)
            BuildNode(child, scope, &go.GetTransform(), path, false, depth);
    }
    return go;
}

// Runs after all nodes are built, so a field of the first object can refer to the last one.
// Components without a "fields" object are skipped and keep the values their factory gave them.
void DocumentBuilder::ReadFields() {
    for (const Pending& p : _pending) {
        if (p.fields == nullptr) continue;
        BuildReadContext ctx(*this, *p.scope, p.objectPath, p.info->name);
        for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
            ctx.SetField(it.key());
            const FieldInfo* field = p.info->FindField(it.key());
            if (field == nullptr) ctx.Fail("'" + p.info->name + "' has no serialized field of this name");
            try {
                // A ContentError already carries its place and passes through unchanged; other
                // standard exceptions get the file, object, component and field added.
                field->read(*p.component, it.value(), ctx);
            } catch (const ContentError&) {
                throw;
            } catch (const std::exception& e) {
                ctx.Fail(e.what());
            }
        }
    }
}

// Types without an inject function are skipped. A failure is reported against the component being
// filled, so the error shows which object asked for the dependency.
void DocumentBuilder::Inject(di::Container& container) {
    for (const Pending& p : _pending) {
        if (!p.info->inject) continue;
        try {
            p.info->inject(*p.component, container);
        } catch (const std::exception& e) {
            throw ContentError(p.scope->file, p.objectPath, p.info->name, "",
                               std::string("injection failed: ") + e.what());
        }
    }
}

// The last step of a build: roots start in the order they were built, each with the active state
// its document asked for. Objects and fields are complete by then, so callbacks don't meet
// half-read components.
void DocumentBuilder::Activate() {
    for (std::size_t i = 0; i < _rootObjects.size(); ++i)
        _world->ActivateBuilt(*_rootObjects[i], _rootActive[i]);
}

// For a build that failed before Activate.
void DocumentBuilder::Abandon() {
    for (GameObject* root : _rootObjects)
        _world->Destroy(*root);
}

// ---------------------------------------------------------------------------------------------

Json HierarchyWriter::Write(GameObject& root, bool rootInWorldPose) {
    // Ids first, so references anywhere in the copy can name any object of it.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        _ids.emplace(go, "#" + std::to_string(_ids.size()));
        // References use the position a component will have in the copy. With Transform, A, a
        // destroyed B and C, A gets 1 and C gets 2, though C is at 3 in the original. The
        // conditions for skipping must match those in WriteNode, or the indices would point at the
        // wrong components.
        std::size_t copied = 1;  // the Transform is component 0
        for (std::size_t i = 1; i < go->ComponentCount(); ++i) {
            const Component& c = go->GetComponentAt(i);
            if (c.IsDestroyed() || _world->Registry().Find(typeid(c)) == nullptr) continue;
            _componentIndex.emplace(&c, copied++);
        }
        const auto& children = go->GetTransform().Children();
        // Pushed from last to first, so that the first child is popped first and ids follow the
        // order of the hierarchy.
        for (std::size_t i = children.size(); i-- > 0;)
            if (!children[i]->GetGameObject().IsDestroyed()) stack.push_back(&children[i]->GetGameObject());
    }
    Json node = WriteNode(root);
    if (rootInWorldPose) {
        // The copy has no parent, so its local pose is the original's pose in the world.
        const Transform& t = root.GetTransform();
        const glm::vec3 p = t.Position();
        const glm::quat r = t.Rotation();
        const glm::vec3 s = t.LossyScale();
        node["position"] = Json::array({p.x, p.y, p.z});
        node["rotation"] = Json::array({r.x, r.y, r.z, r.w});
        node["scale"] = Json::array({s.x, s.y, s.z});
    }
    return node;
}

// Writes the keys that BuildNode accepts, so the result can be built like a document from a file.
// Write must have assigned the ids first.
Json HierarchyWriter::WriteNode(GameObject& go) {
    Json node = Json::object();
    node["id"] = _ids.at(&go);
    node["name"] = go.Name();
    node["tag"] = go.Tag();
    node["layer"] = go.Layer();
    node["active"] = go.ActiveSelf();
    const Transform& t = go.GetTransform();
    const glm::vec3 p = t.LocalPosition();
    const glm::quat r = t.LocalRotation();
    const glm::vec3 s = t.LocalScale();
    node["position"] = Json::array({p.x, p.y, p.z});
    node["rotation"] = Json::array({r.x, r.y, r.z, r.w});
    node["scale"] = Json::array({s.x, s.y, s.z});
    Json components = Json::array();
    // Starts at 1 because the Transform is expressed by position, rotation and scale, and each new
    // object brings its own.
    for (std::size_t i = 1; i < go.ComponentCount(); ++i) {
        const Component& c = go.GetComponentAt(i);
        if (c.IsDestroyed()) continue;
        const ComponentTypeInfo* info = _world->Registry().Find(typeid(c));
        if (info == nullptr) {
            _world->Log().LogError("Instantiate: " + c.TypeName() + " on '" + go.Name() +
                                   "' is not a registered component type and is not copied");
            continue;
        }
        Json entry = Json::object();
        entry["type"] = info->name;
        // Only a disabled behaviour gets the key, as BuildNode refuses to disable other components
        // and treats a missing key as enabled.
        if (c.IsBehaviour() && !static_cast<const Behaviour&>(c).IsEnabled()) entry["enabled"] = false;
        Json fields = Json::object();
        for (const FieldInfo& f : info->fields) {
            Json value;
            // The writer passes itself along so that object and template references in a field are
            // written by the methods below.
            f.write(c, value, *this);
            fields[f.name] = std::move(value);
        }
        entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    Json children = Json::array();
    for (Transform* child : t.Children())
        if (!child->GetGameObject().IsDestroyed()) children.push_back(WriteNode(child->GetGameObject()));
    node["children"] = std::move(children);
    return node;
}

// A reference within the hierarchy becomes an id, so the copy points at its own objects. One that
// leads outside becomes a number in _externObjects, so the copy keeps pointing at the same live
// object. Null stays null.
Json HierarchyWriter::WriteObject(const GameObject* object, const Component* component) {
    if (object == nullptr) return nullptr;
    Json ref = Json::object();
    const auto it = _ids.find(object);
    if (it != _ids.end()) {
        ref["ref"] = it->second;
        if (component != nullptr) {
            const auto idx = _componentIndex.find(component);
            if (idx == _componentIndex.end()) return nullptr;  // a component that is not copied
            ref["index"] = idx->second;
        }
        return ref;
    }
    ref["extern"] = _externObjects.size();
    // The number written on the line above is the size before this push, and so the index of the
    // new entry.
    _externObjects.push_back(const_cast<GameObject*>(object));
    if (component != nullptr) {
        // An outside object isn't copied, so its component keeps the position it has there now and
        // needs no renumbering.
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
            if (&object->GetComponentAt(i) == component) ref["index"] = i;
    }
    return ref;
}

// A live template inside the copied hierarchy is redirected to its copy; others, prefabs included,
// are kept in a list and written as an index.
Json HierarchyWriter::WriteTemplate(const ObjectTemplate& value) {
    if (GameObject* live = value.Live(); live != nullptr && _ids.contains(live)) {
        Json ref = Json::object();
        ref["ref"] = _ids.at(live);
        return ref;
    }
    Json ref = Json::object();
    ref["extern_template"] = _externTemplates.size();
    _externTemplates.push_back(value);
    return ref;
}

}  // namespace platform::engine::detail

namespace platform::engine {

namespace {
GameObject& InstantiateImpl(World& world, const ObjectTemplate& original, Transform* parent,
                            const glm::vec3* position, const glm::quat* rotation) {
    if (original.IsEmpty()) throw std::invalid_argument("Instantiate: the original is empty");
    // With a parent the new object joins the parent's scene, otherwise the active one.
    Scene& scene = parent != nullptr ? parent->GetGameObject().GetScene() : world.ActiveScene();
    detail::DocumentBuilder builder(world, scene);
    Json copy;  // the written hierarchy of a live template; must outlive the build
    try {
        if (original.IsPrefab()) {
            const auto& prefab = original.GetPrefab();
            builder.BuildRoot(prefab->Document(),
                              prefab->File().empty() ? "prefab '" + prefab->Name() + "'" : prefab->File(),
                              parent);
        } else {
            GameObject& live = *original.Live();
            detail::HierarchyWriter writer(world);
            // With no parent the root takes its world pose. With a parent it keeps its local pose,
            // which then counts relative to the new parent.
            copy = writer.Write(live, parent == nullptr);
            // The lists are taken after Write has filled them and given to the builder before
            // ReadFields needs them.
            builder.SetExternals(writer.TakeExternObjects(), writer.TakeExternTemplates());
            builder.BuildRoot(copy, "copy of '" + live.Name() + "'", parent);
        }
        builder.ReadFields();
    } catch (...) {
        // Objects built before the failure are destroyed and the exception goes on to the caller,
        // so no half-built copy remains for it to handle.
        builder.Abandon();
        throw;
    }
    GameObject& root = *builder.Roots().front();
    // Set before Activate, so the callbacks it runs already see the requested pose. position and
    // rotation come as a pair: both are given or both are null.
    if (position != nullptr) root.GetTransform().SetPositionAndRotation(*position, *rotation);
    builder.Activate();
    return root;
}
}  // namespace

// Without an explicit pose the root stays where the prefab's document or the copied object puts
// it.
GameObject& World::Instantiate(const ObjectTemplate& original, Transform* parent) {
    return InstantiateImpl(*this, original, parent, nullptr, nullptr);
}

GameObject& World::Instantiate(const ObjectTemplate& original, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
    return InstantiateImpl(*this, original, parent, &position, &rotation);
}

}  // namespace platform::engine
