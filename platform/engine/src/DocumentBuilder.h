#pragma once

// Builds objects from scene and prefab documents, and writes live objects back into the same form
// (Instantiate of a live template copies through it).
//
// A build runs in steps so that a failure leaves nothing awake: BuildRoot (objects and components,
// no life cycle), ReadFields (every reference of the document resolvable), Inject, then Activate
// (Awake/OnEnable). Abandon marks a failed build destroyed; nothing of it ever woke.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectTemplate.h"

namespace platform::di {
class Container;
}

namespace platform::engine {
class GameObject;
class Prefab;
class Scene;
class Transform;
class World;
}  // namespace platform::engine

namespace platform::engine::detail {

// A content file's text as a JSON document, or a ContentError naming `file` when it is not one (the
// platform parser's rules: a NUL byte anywhere is refused).
Json ParseContentDocument(const std::string& text, const std::string& file);

class DocumentBuilder {
public:
    DocumentBuilder(World& world, Scene& scene);
    ~DocumentBuilder();
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    // References that point outside a written hierarchy ({"extern": n}, {"extern_template": n}).
    void SetExternals(std::vector<GameObject*> objects, std::vector<ObjectTemplate> templates);

    // One object node (with its subtree) under `parent`; `file` names the document in errors.
    // The node must outlive the build.
    GameObject& BuildRoot(const Json& node, const std::string& file, Transform* parent);
    // Every node of an array (a scene's root objects), sharing one id scope.
    void BuildRoots(const Json& nodes, const std::string& file, Transform* parent);
    void ReadFields();
    void Inject(di::Container& container);
    void Activate();
    void Abandon();

    const std::vector<GameObject*>& Roots() const { return _rootObjects; }

    struct Scope {
        std::string file;
        std::unordered_map<std::string, GameObject*> ids;
    };

private:
    friend class BuildReadContext;
    struct Pending {
        Component* component;
        const ComponentTypeInfo* info;
        const Json* fields;
        Scope* scope;
        std::string objectPath;
    };

    GameObject& BuildNode(const Json& node, Scope& scope, Transform* parent, const std::string& parentPath,
                          bool buildRoot, int depth);
    Scope& NewScope(std::string file);

    World* _world;
    Scene* _scene;
    std::vector<std::unique_ptr<Scope>> _scopes;
    std::vector<Pending> _pending;
    std::vector<GameObject*> _rootObjects;
    std::vector<bool> _rootActive;
    std::vector<std::shared_ptr<const Prefab>> _prefabsUsed;
    std::vector<GameObject*> _externObjects;
    std::vector<ObjectTemplate> _externTemplates;
};

// Writes a live object's hierarchy as a prefab document (serialized fields only).
class HierarchyWriter final : public FieldWriteContext {
public:
    explicit HierarchyWriter(World& world) : _world(&world) {}

    // rootInWorldPose: the root's pose is written as its world pose (a copy made without parent).
    Json Write(GameObject& root, bool rootInWorldPose);
    Json WriteObject(const GameObject* object, const Component* component) override;
    Json WriteTemplate(const ObjectTemplate& value) override;

    std::vector<GameObject*> TakeExternObjects() { return std::move(_externObjects); }
    std::vector<ObjectTemplate> TakeExternTemplates() { return std::move(_externTemplates); }

private:
    Json WriteNode(GameObject& go);

    World* _world;
    std::unordered_map<const GameObject*, std::string> _ids;
    // Index in the copy; unsigned, the form the readers take for a component index.
    std::unordered_map<const Component*, std::size_t> _componentIndex;
    std::vector<GameObject*> _externObjects;
    std::vector<ObjectTemplate> _externTemplates;
};

}  // namespace platform::engine::detail
