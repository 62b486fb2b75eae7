#pragma once

// ComponentRegistry: maps each component type name used in scene and prefab documents to a
// factory, the component's serialized fields (how each is read from JSON and written back) and its
// injection from a scene's DI container. Register types with Register<T> (ComponentFields.h, which
// carries the JSON machinery: include it only where types are registered).

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/FieldsForward.h"

namespace platform::di {
class Container;
}

namespace platform::engine {

class Component;
class GameObject;
class Object;
class ObjectTemplate;
class World;

using Json = nlohmann::ordered_json;

// Reading one component's fields from a document: resolves references within the document and
// reports errors with the file, object, component and field named.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;

    virtual World& GetWorld() const = 0;
    // The object a {"ref": ...} value names (throws ContentError when it names none).
    virtual GameObject& ResolveObject(const Json& value) = 0;
    // A template value: {"prefab": name} or {"ref": ...}.
    virtual ObjectTemplate ResolveTemplate(const Json& value) = 0;

    // Throws ContentError naming file, object, component and the current field path.
    [[noreturn]] virtual void Fail(const std::string& problem) const = 0;

    // The field path while reading nested values ("spawns[2].template").
    void PushPath(std::string segment) { _path.push_back(std::move(segment)); }
    void PopPath() { _path.pop_back(); }
    std::string FieldPath() const;

private:
    std::vector<std::string> _path;
};

// Writing a live object's fields (Instantiate of a live template).
class FieldWriteContext {
public:
    virtual ~FieldWriteContext() = default;
    // The reference value for an object, or for one of its components (null for none).
    virtual Json WriteObject(const GameObject* object, const Component* component) = 0;
    virtual Json WriteTemplate(const ObjectTemplate& value) = 0;
};

// Serialized fields are what authored data sets and what Instantiate copies from a live template;
// a component's other state starts at its C++ defaults in every copy.
//
// Field values in documents (see ComponentFields.h for the full list of value forms):
//   numbers, booleans, strings, enums (their number), vectors [x, y, z], quaternions [x, y, z, w]
//   (or Euler degrees [x, y, z]), arrays of values, records {"member": value},
//   object references {"ref": "<id>"} (an object with that "id" in the same document; a component
//   reference takes the first component of its type there, or {"ref": id, "index": n}),
//   templates {"prefab": "<name>"} or {"ref": "<id>"}, null for an empty reference,
//   maps [{"key": k, "value": v}, ...], event connections [{"target": ..., "component": ...,
//   "method": ..., ...}, ...].
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, FieldReadContext&)> read;
    std::function<void(const Component&, Json&, FieldWriteContext&)> write;
};

// A method an event connection may call.
//
// Methods registered beside the fields (ComponentTypeBuilder::Method) are what event connections
// in documents may call; each has one signature, which a connection must fit.
struct MethodInfo {
    std::string name;
    // typeid(void(P...)) with the parameters as values (a const std::string& parameter is
    // std::string here).
    std::type_index signature = typeid(void());
    std::string signatureText;  // "(float, bool)", for messages
    // A std::function<void(Component&, P...)> of the signature above.
    std::shared_ptr<const void> call;
};

struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::uint8_t phases = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Empty when the type declares nothing to inject.
    std::function<void(Component&, di::Container&)> inject;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

class ComponentRegistry {
public:
    ComponentRegistry();
    ~ComponentRegistry();
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Registers T under `name` and returns a builder to add its fields; when T has a static
    // `DescribeFields(ComponentTypeBuilder<T>&)` it is called first. Defined in ComponentFields.h.
    // A second registration of the same name or type throws std::logic_error.
    template <typename T>
    ComponentTypeBuilder<T> Register(std::string name);

    // Registers a prepared entry (the builder's backend).
    ComponentTypeInfo& Add(ComponentTypeInfo info);

    const ComponentTypeInfo* Find(std::string_view name) const;
    const ComponentTypeInfo* Find(std::type_index type) const;
    std::vector<std::string> Names() const;

private:
    std::vector<std::unique_ptr<ComponentTypeInfo>> _types;
    std::unordered_map<std::string, ComponentTypeInfo*> _byName;
    std::unordered_map<std::type_index, ComponentTypeInfo*> _byType;
};

}  // namespace platform::engine
