/*
 * Keeps the table of component types, which content documents name by string and live components
 * are matched to by their C++ class. Add stores each description once and indexes it by name and
 * by type, and both Find overloads return pointers into that store. The detail helpers turn JSON
 * values into numbers and component references for field reading.
 */
#include "platform/engine/ComponentRegistry.h"

#include <stdexcept>

#include "platform/engine/ComponentFields.h"

namespace platform::engine {

// Segments are joined with no separator, so each must bring its own punctuation: a segment "[2]"
// after the field "targets" gives "targets[2]" in an error.
std::string FieldReadContext::FieldPath() const {
    std::string path;
    for (const auto& s : _path)
        path += s;
    return path;
}

const FieldInfo* ComponentTypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* ComponentTypeInfo::FindMethod(std::string_view method) const {
    for (const auto& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

ComponentRegistry::ComponentRegistry() = default;
ComponentRegistry::~ComponentRegistry() = default;

// All checks run before info is moved into the store, so a rejected type leaves the registry
// unchanged. Both the name and the class must be new, since each serves as a lookup key.
ComponentTypeInfo& ComponentRegistry::Add(ComponentTypeInfo info) {
    if (info.name.empty()) throw std::logic_error("a component type needs a name");
    if (!info.create) throw std::logic_error("component type '" + info.name + "' needs a factory");
    if (_byName.contains(info.name))
        throw std::logic_error("component type '" + info.name + "' is registered twice");
    if (_byType.contains(info.type))
        throw std::logic_error("the class of '" + info.name + "' is already registered as '" +
                               _byType.at(info.type)->name + "'");
    // Each description has its own heap allocation, so the pointers in both maps, and those handed
    // out by Find, stay valid while _types grows.
    _types.push_back(std::make_unique<ComponentTypeInfo>(std::move(info)));
    ComponentTypeInfo* added = _types.back().get();
    _byName.emplace(added->name, added);
    _byType.emplace(added->type, added);
    return *added;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    const auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
    const auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_types.size());
    for (const auto& t : _types)
        names.push_back(t->name);
    return names;
}

namespace detail {

std::string TypeNameOf(const std::type_info& info) {
    return DemangledTypeName(info.name());
}

// Picks the component that a reference means. An "index" names one exactly, which matters when an
// object has two of the same class; without it the first live match wins. Types are compared by
// exact class, so a derived class doesn't match its base.
Component* ConnectionTarget(GameObject& go, const Json& target, const ComponentTypeInfo& info,
                            FieldReadContext& ctx) {
    if (target.is_object() && target.contains("index")) {
        const Json& idx = target["index"];
        // A negative number isn't stored as unsigned, so -1 is refused here before it could be
        // converted into a huge index.
        if (!idx.is_number_unsigned() || idx.get<std::size_t>() >= go.ComponentCount())
            ctx.Fail("component index " + idx.dump() + " is not a component of '" + go.Name() + "'");
        Component& c = go.GetComponentAt(idx.get<std::size_t>());
        if (std::type_index(typeid(c)) != info.type)
            ctx.Fail("component " + idx.dump() + " of '" + go.Name() + "' is not a '" + info.name + "'");
        return &c;
    }
    for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
        Component& c = go.GetComponentAt(i);
        if (!c.IsDestroyed() && std::type_index(typeid(c)) == info.type) return &c;
    }
    ctx.Fail("object '" + go.Name() + "' has no component '" + info.name + "'");
    return nullptr;  // not reached: Fail throws
}

bool ReadNumber(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

bool ReadWholeNumber(const Json& j, long double& out) {
    // Unsigned goes first because is_number_integer is true for unsigned values too, and
    // 18446744073709551615 read as int64_t would turn into -1. A value written as 3.0 is a float
    // and is refused.
    if (j.is_number_unsigned()) {
        out = static_cast<long double>(j.get<std::uint64_t>());
        return true;
    }
    if (j.is_number_integer()) {
        out = static_cast<long double>(j.get<std::int64_t>());
        return true;
    }
    return false;
}

}  // namespace detail

}  // namespace platform::engine
