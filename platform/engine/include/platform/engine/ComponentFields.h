/*
 * Turns member pointers and method pointers into type-erased readers, writers and calls, so that a
 * document can fill a component's data, receive it back and wire its events.
 * ComponentRegistry::Register adds a ComponentTypeInfo to the registry and returns a builder that
 * goes on filling it. A field's two closures end in detail::ReadValue and detail::WriteValue,
 * which choose the JSON form at compile time from the member's type and recurse through containers
 * and records. An event connection looks its target type and method up in the same registry, so
 * these must be registered before a document naming them is read. The code after a failed check
 * relies on FieldReadContext::Fail not returning, and nested reads push and pop a path on that
 * context around each inner value.
 */
#pragma once

// Registering component types and their serialized fields. This header brings in nlohmann::json
// (slow to compile): include it in the files that register types, not in component headers.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/Container.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

// Customisation point for field value types (the value forms are listed at ComponentTypeBuilder::Field).
//
// A record type says once what it holds:
//   template <> struct platform::engine::FieldCodec<CameraActiveModes> {
//       static void Describe(engine::RecordFields<CameraActiveModes>& f) {
//           f.Field("FirstPerson", &CameraActiveModes::FirstPerson).Field("ThirdPerson", ...);
//       }
//   };
template <typename T>
struct FieldCodec;

// Collects the members of a record type T. FieldCodec<T>::Describe fills one of these, and
// ReadValue and WriteValue then walk the list, so a single description serves both directions.
template <typename T>
class RecordFields {
public:
    // The member pointer and its type live inside the two closures, which lets members of
    // different types share one vector.
    struct Member {
        std::string name;
        std::function<void(T&, const Json&, FieldReadContext&)> read;
        std::function<void(const T&, Json&, FieldWriteContext&)> write;
    };

    // Takes members of T or of a base of T. The body stands after namespace detail because it
    // calls ReadValue and WriteValue, which must be declared first.
    template <typename C, typename M>
    requires std::is_base_of_v<C, T> RecordFields& Field(std::string name, M C::*member);

    const std::vector<Member>& Members() const { return _members; }

private:
    std::vector<Member> _members;
};

namespace detail {

// False for every T, yet dependent on T, so a static_assert in the last branch of an if constexpr
// chain fires only when a type really reaches that branch.
template <typename T>
inline constexpr bool AlwaysFalse = false;

template <typename T>
struct IsVector : std::false_type {};
// Element is the declared element type, which is bool for vector<bool> even though its non-const
// elements are proxies.
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

// These traits match the exact type only; a class derived from ObjectRef, or a const one, falls
// through to the later branches of ReadValue.
template <typename T>
struct IsObjectRef : std::false_type {};
template <typename T>
struct IsObjectRef<ObjectRef<T>> : std::true_type {
    using Target = T;
};

template <typename T>
struct IsGlmVec : std::false_type {};
template <glm::length_t N, glm::qualifier Q>
struct IsGlmVec<glm::vec<N, float, Q>> : std::true_type {
    // The number of components, and so the exact length the JSON array must have. Only float
    // vectors match: an integer or double glm vector has no form here and needs a FieldCodec.
    static constexpr int Size = N;
};

// Matches std::map and std::unordered_map with any comparator, hash or allocator. The multi-key
// maps do not match, in keeping with the rule that a key occurs once.
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {
    using Key = K;
};

// bool is an integral type in C++, so it has to be excluded by name; floating-point keys are left
// out as well.
template <typename K>
inline constexpr bool IsMapKey = std::is_same_v<K, std::string> || std::is_enum_v<K> ||
                                 (std::is_integral_v<K> && !std::is_same_v<K, bool>);

template <typename T>
struct IsEvent : std::false_type {};
template <typename... A>
struct IsEvent<Event<A...>> : std::true_type {};

// The signatures an event connection can call (parameters as values).
template <typename... P>
inline constexpr bool IsConnectable =
    std::is_same_v<std::tuple<P...>, std::tuple<>> || std::is_same_v<std::tuple<P...>, std::tuple<int>> ||
    std::is_same_v<std::tuple<P...>, std::tuple<float>> ||
    std::is_same_v<std::tuple<P...>, std::tuple<float, bool>> ||
    std::is_same_v<std::tuple<P...>, std::tuple<std::string>> ||
    std::is_same_v<std::tuple<P...>, std::tuple<glm::vec3>>;

std::string TypeNameOf(const std::type_info& info);

// The names used in error texts. The last branch serves events whose argument types are outside
// the connectable set, since a mismatch message still has to print them.
template <typename P>
std::string ParameterName() {
    if constexpr (std::is_same_v<P, int>) {
        return "int";
    } else if constexpr (std::is_same_v<P, float>) {
        return "float";
    } else if constexpr (std::is_same_v<P, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<P, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<P, glm::vec3>) {
        return "vector3";
    } else {
        return TypeNameOf(typeid(P));
    }
}

template <typename... P>
std::string SignatureText() {
    // The opening bracket makes the size 1, so only later parameters get a comma: for <float,
    // bool> the text grows from "(" to "(float" and then "(float, bool", and closes as "(float,
    // bool)". No parameters give "()".
    std::string text = "(";
    ((text += (text.size() > 1 ? ", " : "") + ParameterName<P>()), ...);
    return text + ")";
}

// Holds when FieldCodec<T> is specialised with a callable Describe. The unspecialised template is
// only declared, so an ordinary type simply fails the test. The specialisation must be visible
// before the first field of type T is registered.
template <typename T>
concept HasDescribe = requires(RecordFields<T>& f) {
    FieldCodec<T>::Describe(f);
};
// Needs both Read and Write; a codec with just one of them does not count as custom.
template <typename T>
concept HasCustomCodec = requires(const Json& j, Json& out, T& v, const T& cv, FieldReadContext& r,
                                  FieldWriteContext& w) {
    FieldCodec<T>::Read(j, v, r);
    FieldCodec<T>::Write(cv, out, w);
};

template <typename T>
const RecordFields<T>& RecordDescription() {
    // Built on the first read or write of a T and shared afterwards. Initialisation of a local
    // static runs once even if several threads arrive together.
    static const RecordFields<T> description = [] {
        RecordFields<T> f;
        FieldCodec<T>::Describe(f);
        return f;
    }();
    return description;
}

// Both number readers report a wrong form by returning false, so that each caller can word its own
// error.
bool ReadNumber(const Json& j, double& out);
// A long double takes signed and unsigned values alike, so ReadInteger can compare with the limits
// of any integer type without mixed-sign conversions.
bool ReadWholeNumber(const Json& j, long double& out);

// Declared ahead because the readers are mutually recursive: ReadValue hands events to ReadEvent,
// whose connections read their fixed arguments through ReadValue again.
template <typename T>
void ReadValue(const Json& j, T& out, FieldReadContext& ctx);

template <typename T>
void ReadInteger(const Json& j, T& out, FieldReadContext& ctx) {
    long double v = 0;
    if (!ReadWholeNumber(j, v)) ctx.Fail("expected a whole number, got " + std::string(j.type_name()));
    // The range is tested before the cast, which would otherwise change the value silently: for
    // std::uint8_t, 255 passes and 300 fails instead of becoming 44.
    if (v < static_cast<long double>(std::numeric_limits<T>::min()) ||
        v > static_cast<long double>(std::numeric_limits<T>::max()))
        ctx.Fail("the number " + j.dump() + " is out of range");
    out = static_cast<T>(v);
}

// Resolves the object first and then picks what T asks for: the object itself, its transform, or a
// component. An "index" matters only in the component case.
template <typename T>
void ReadObjectRef(const Json& j, ObjectRef<T>& out, FieldReadContext& ctx) {
    if (j.is_null()) {
        out.Reset();
        return;
    }
    GameObject& go = ctx.ResolveObject(j);
    if constexpr (std::is_same_v<T, GameObject>) {
        out = ObjectRef<T>(&go);
    } else if constexpr (std::is_same_v<T, Transform>) {
        out = ObjectRef<T>(&go.GetTransform());
    } else {
        T* found = nullptr;
        if (j.contains("index")) {
            const auto& idx = j["index"];
            // Indexes count from 0, so an object with 3 components accepts 0 to 2. A negative
            // number is not stored as unsigned by the JSON parser and is refused by the first
            // test, before get<std::size_t> could wrap it.
            if (!idx.is_number_unsigned() || idx.get<std::size_t>() >= go.ComponentCount())
                ctx.Fail("component index " + idx.dump() + " is not a component of '" + go.Name() + "'");
            // The cast is dynamic because T may be an interface or a base class, and because the
            // component at that index may be of an unrelated type; that gives null and fails
            // below.
            found = dynamic_cast<T*>(&go.GetComponentAt(idx.get<std::size_t>()));
        } else {
            found = go.GetComponent<T>();
        }
        if (found == nullptr) ctx.Fail("object '" + go.Name() + "' has no " + TypeNameOf(typeid(T)));
        out = ObjectRef<T>(found);
    }
}

// The component of `go` that a connection's target names: the one at "index" when given, else the
// first of the registered type.
Component* ConnectionTarget(GameObject& go, const Json& target, const ComponentTypeInfo& info,
                            FieldReadContext& ctx);

// Tries to bind the fixed "argument" as a P. Returns false, leaving conn untouched, when the
// method does not take exactly one P; a method that matches but a value of the wrong form fails
// through the context instead.
template <typename P, typename... Args>
bool BindFixedArgument(const Json& j, const MethodInfo& m, typename Event<Args...>::Connection& conn,
                       FieldReadContext& ctx) {
    if (m.signature != std::type_index(typeid(void(P)))) return false;
    P value{};
    ctx.PushPath(".argument");
    ReadValue(j["argument"], value, ctx);
    ctx.PopPath();
    // The stored call has lost its type. The signature test above is what makes this cast valid,
    // because AddMethod stores the signature and the std::function from the same parameter list.
    const auto fn = std::static_pointer_cast<const std::function<void(Component&, P)>>(m.call);
    // The value is converted once, at load, and kept in the closure. The event's own arguments are
    // accepted and ignored, so an Event<int> can call a method that takes a string.
    conn.call = [fn, value](Component& c, Args...) { (*fn)(c, value); };
    conn.description.argument = EventConnection::Argument::Fixed;
    // The JSON text is kept beside the converted value so that WriteEvent can put the argument
    // back without knowing its type.
    conn.description.fixedArgument = j["argument"].dump();
    return true;
}

// Checks the whole shape of the entry, then finds the object, its component and the registered
// method, and last wraps the method in a call matching the event's signature. The three ways to
// call are the event's arguments, one fixed argument, or nothing.
template <typename... Args>
typename Event<Args...>::Connection ReadConnection(const Json& j, FieldReadContext& ctx) {
    if (!j.is_object())
        ctx.Fail("expected a connection {\"target\": ..., \"component\": ..., \"method\": ...}");
    // Unknown keys are refused, so a misspelt "argument" is reported and not quietly taken as a
    // call without arguments.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key != "target" && key != "component" && key != "method" && key != "argument" && key != "dynamic")
            ctx.Fail("unknown connection key '" + key + "'");
    }
    if (!j.contains("target") || !j.contains("component") || !j.contains("method"))
        ctx.Fail("a connection needs \"target\", \"component\" and \"method\"");
    if (!j["component"].is_string()) ctx.Fail("a connection's \"component\" must be a type name");
    if (!j["method"].is_string()) ctx.Fail("a connection's \"method\" must be a method name");
    const std::string typeName = j["component"].get<std::string>();
    const std::string methodName = j["method"].get<std::string>();
    bool dynamic = false;
    if (j.contains("dynamic")) {
        if (!j["dynamic"].is_boolean()) ctx.Fail("a connection's \"dynamic\" must be true or false");
        dynamic = j["dynamic"].get<bool>();
    }
    if (dynamic && j.contains("argument"))
        ctx.Fail("a connection passes a fixed \"argument\" or the event's own arguments, not both");
    const Json& targetJson = j["target"];
    if (targetJson.is_null()) ctx.Fail("a connection needs a target object");
    ctx.PushPath(".target");
    GameObject& go = ctx.ResolveObject(targetJson);
    ctx.PopPath();
    const ComponentTypeInfo* info = ctx.GetWorld().Registry().Find(typeName);
    if (info == nullptr) ctx.Fail("unknown component type '" + typeName + "'");
    // The type comes from the registry entry and the object from the document; "index" inside the
    // target decides between several components on one object.
    Component* target = ConnectionTarget(go, targetJson, *info, ctx);
    const MethodInfo* m = info->FindMethod(methodName);
    if (m == nullptr) ctx.Fail("'" + typeName + "' has no connectable method '" + methodName + "'");
    // The common start of the mismatch errors. A method SetSpeed(float) on Door, connected as
    // dynamic to an Event<int>, gives "'Door.SetSpeed' takes (float), but the event passes (int)".
    const std::string called = "'" + typeName + "." + methodName + "' takes " + m->signatureText;

    typename Event<Args...>::Connection conn;
    conn.description.target = ObjectRef<Component>(target);
    conn.description.component = typeName;
    conn.description.method = methodName;
    if (dynamic) {
        // The match is exact after const and references are dropped: an event with a const
        // std::string& argument fits a (string) method, but an int is never widened to a float
        // parameter.
        if (m->signature != std::type_index(typeid(void(std::remove_cvref_t<Args>...))))
            ctx.Fail(called + ", but the event passes " + SignatureText<std::remove_cvref_t<Args>...>());
        const auto fn =
            std::static_pointer_cast<const std::function<void(Component&, std::remove_cvref_t<Args>...)>>(
                m->call);
        conn.call = [fn](Component& c, Args... args) { (*fn)(c, args...); };
        conn.description.argument = EventConnection::Argument::EventArguments;
    } else if (j.contains("argument")) {
        // The order of the attempts does not matter, since a signature equals at most one of them.
        // A new one-parameter signature in IsConnectable needs a line here too before it can take
        // a fixed argument. A (float, bool) method can be reached only with "dynamic".
        const bool bound = BindFixedArgument<int, Args...>(j, *m, conn, ctx) ||
                           BindFixedArgument<float, Args...>(j, *m, conn, ctx) ||
                           BindFixedArgument<std::string, Args...>(j, *m, conn, ctx) ||
                           BindFixedArgument<glm::vec3, Args...>(j, *m, conn, ctx);
        if (!bound) ctx.Fail(called + ": a fixed argument needs one int, float, string or vector3 parameter");
    } else {
        if (m->signature != std::type_index(typeid(void())))
            ctx.Fail(called + ": give it an \"argument\", or \"dynamic\": true for the event's arguments");
        const auto fn = std::static_pointer_cast<const std::function<void(Component&)>>(m->call);
        // The closure holds a share of the registered function, and receives the component at each
        // call instead of keeping a pointer to it.
        conn.call = [fn](Component& c, Args...) { (*fn)(c); };
    }
    return conn;
}

template <typename... Args>
void ReadEvent(const Json& j, Event<Args...>& out, FieldReadContext& ctx) {
    if (j.is_null()) {
        out.SetConnections({});
        return;
    }
    if (!j.is_array()) ctx.Fail("expected an array of event connections, got " + std::string(j.type_name()));
    // Connections are gathered aside and handed over together, so a failure in a later entry
    // leaves the event with the connections it had. Their order in the document is kept.
    std::vector<typename Event<Args...>::Connection> connections;
    connections.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.PushPath("[" + std::to_string(i) + "]");
        connections.push_back(ReadConnection<Args...>(j[i], ctx));
        ctx.PopPath();
    }
    out.SetConnections(std::move(connections));
}

// The reverse of ReadEvent. An event without connections is written as an empty array, which reads
// back the same as null.
template <typename... Args>
void WriteEvent(const Event<Args...>& v, Json& out, FieldWriteContext& ctx) {
    out = Json::array();
    for (const EventConnection& c : v.Connections()) {
        Component* target = c.target.Get();
        if (target == nullptr) continue;  // every raise skips it
        Json ref = ctx.WriteObject(&target->GetGameObject(), target);
        // The context may have no reference to give for an object; the connection is then left
        // out, because ReadConnection refuses a null target.
        if (ref.is_null()) continue;
        Json entry = Json::object();
        entry["target"] = std::move(ref);
        entry["component"] = c.component;
        entry["method"] = c.method;
        // Parsing the kept text restores the value as JSON; assigning the text directly would
        // write the number 5 as the string "5".
        if (c.argument == EventConnection::Argument::Fixed) entry["argument"] = Json::parse(c.fixedArgument);
        if (c.argument == EventConnection::Argument::EventArguments) entry["dynamic"] = true;
        out.push_back(std::move(entry));
    }
}

// The first matching branch decides. A FieldCodec specialised for an enum, a vector or another
// built-in kind is therefore never consulted, and a codec with Read and Write wins over one with
// Describe.
template <typename T>
void ReadValue(const Json& j, T& out, FieldReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) ctx.Fail("expected true or false, got " + std::string(j.type_name()));
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(j, out, ctx);
    } else if constexpr (std::is_enum_v<T>) {
        // Only the range of the underlying type is checked, not whether an enumerator has that
        // number: an enum over std::uint8_t accepts any value from 0 to 255.
        std::underlying_type_t<T> raw{};
        ReadInteger(j, raw, ctx);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        if (!ReadNumber(j, v)) ctx.Fail("expected a number, got " + std::string(j.type_name()));
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) ctx.Fail("expected a string, got " + std::string(j.type_name()));
        out = j.get<std::string>();
    } else if constexpr (IsGlmVec<T>::value) {
        constexpr int n = IsGlmVec<T>::Size;
        if (!j.is_array() || j.size() != static_cast<std::size_t>(n))
            ctx.Fail("expected an array of " + std::to_string(n) + " numbers");
        // Components are stored as they are read, so a bad third number leaves the first two
        // already changed in out.
        for (int i = 0; i < n; ++i) {
            double v = 0;
            if (!ReadNumber(j[static_cast<std::size_t>(i)], v)) ctx.Fail("expected an array of numbers");
            out[i] = static_cast<float>(v);
        }
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4))
            ctx.Fail("expected [x, y, z, w] or Euler degrees [x, y, z]");
        // Starts as the identity rotation in document order, x, y, z, w. With three numbers the
        // entries are Euler degrees and v[3] is not used.
        float v[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            double d = 0;
            if (!ReadNumber(j[i], d)) ctx.Fail("expected an array of numbers");
            v[i] = static_cast<float>(d);
        }
        if (j.size() == 3) {
            out = EulerToQuat(glm::vec3(v[0], v[1], v[2]));
        } else {
            // glm's constructor takes w first, while the document has it last: [0, 0, 0, 1]
            // becomes quat(1, 0, 0, 0).
            const glm::quat q(v[3], v[0], v[1], v[2]);
            // Dividing by a length near zero would give meaningless components, so this test must
            // come before normalize. Any other length is accepted: [0, 0, 0, 2] is stored as [0,
            // 0, 0, 1].
            if (glm::length(q) < 1e-6f) ctx.Fail("a rotation quaternion must not be zero");
            out = glm::normalize(q);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) ctx.Fail("expected an array, got " + std::string(j.type_name()));
        // Elements are read into a fresh vector that replaces the old one at the end. Each element
        // starts from its default value, so record members missing from an element do not inherit
        // what the field held before.
        T values;
        values.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.PushPath("[" + std::to_string(i) + "]");
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                // vector<bool> hands out proxies, not references: read through a bool.
                bool flag = false;
                ReadValue(j[i], flag, ctx);
                values[i] = flag;
            } else {
                ReadValue(j[i], values[i], ctx);
            }
            ctx.PopPath();
        }
        out = std::move(values);
    } else if constexpr (IsMap<T>::value) {
        using Key = typename IsMap<T>::Key;
        static_assert(IsMapKey<Key>, "map keys of fields are whole numbers, enums or strings");
        if (!j.is_array())
            ctx.Fail("expected an array of {\"key\": k, \"value\": v} entries, got " +
                     std::string(j.type_name()));
        T values;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Json& entry = j[i];
            ctx.PushPath("[" + std::to_string(i) + "]");
            // Exactly two keys are allowed, so an entry with anything besides "key" and "value" is
            // refused.
            if (!entry.is_object() || entry.size() != 2 || !entry.contains("key") || !entry.contains("value"))
                ctx.Fail("expected an entry {\"key\": k, \"value\": v}");
            Key key{};
            ctx.PushPath(".key");
            ReadValue(entry["key"], key, ctx);
            ctx.PopPath();
            // Inserts a default value first and reads into it in place below. With two entries of
            // key 1 the second insertion is refused, and the error appears at path [1]; testing
            // here keeps the first value from being overwritten.
            const auto [slot, added] = values.try_emplace(std::move(key));
            if (!added) ctx.Fail("the key " + entry["key"].dump() + " is given twice");
            ctx.PushPath(".value");
            ReadValue(entry["value"], slot->second, ctx);
            ctx.PopPath();
            ctx.PopPath();
        }
        out = std::move(values);
    } else if constexpr (IsEvent<T>::value) {
        ReadEvent(j, out, ctx);
    } else if constexpr (IsObjectRef<T>::value) {
        ReadObjectRef(j, out, ctx);
    } else if constexpr (std::is_same_v<T, ObjectTemplate>) {
        out = j.is_null() ? ObjectTemplate() : ctx.ResolveTemplate(j);
    } else if constexpr (std::is_same_v<T, AssetReference>) {
        // Null and an empty string both give an empty reference; WriteValue writes the empty
        // string.
        if (j.is_null()) {
            out = AssetReference{};
        } else {
            if (!j.is_string()) ctx.Fail("expected an asset address string");
            out = AssetReference{j.get<std::string>()};
        }
    } else if constexpr (HasCustomCodec<T>) {
        FieldCodec<T>::Read(j, out, ctx);
    } else if constexpr (HasDescribe<T>) {
        // Members are read straight into out: one the document leaves out keeps its value, and
        // those read before a failure stay changed.
        if (!j.is_object()) ctx.Fail("expected an object, got " + std::string(j.type_name()));
        const auto& members = RecordDescription<T>().Members();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto m = std::find_if(members.begin(), members.end(),
                                        [&](const auto& e) { return e.name == it.key(); });
            if (m == members.end()) ctx.Fail("unknown member '" + it.key() + "'");
            ctx.PushPath("." + it.key());
            m->read(out, it.value(), ctx);
            ctx.PopPath();
        }
    } else {
        // Reached at compile time only, by a field type without any of the forms above.
        static_assert(AlwaysFalse<T>,
                      "no field codec for this type: specialise platform::engine::FieldCodec<T>");
    }
}

// Mirrors the branches of ReadValue in the same order. A type added to one chain must be added to
// the other at the matching place, or what is written cannot be read back.
template <typename T>
void WriteValue(const T& v, Json& out, FieldWriteContext& ctx) {
    // NOLINTNEXTLINE(bugprone-branch-clone): a case per kind; bool and text both write as they are
    if constexpr (std::is_same_v<T, bool>) {
        out = v;
    } else if constexpr (std::is_integral_v<T>) {
        // Keeping the sign kind matters for large values: a std::uint64_t above the signed maximum
        // would turn negative if it went through std::int64_t.
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<std::int64_t>(v);
        } else {
            out = static_cast<std::uint64_t>(v);
        }
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(static_cast<std::underlying_type_t<T>>(v), out, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        // A float widens to double without loss, so reading the number back gives the same float.
        out = static_cast<double>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = v;
    } else if constexpr (IsGlmVec<T>::value) {
        out = Json::array();
        for (int i = 0; i < IsGlmVec<T>::Size; ++i)
            out.push_back(static_cast<double>(v[i]));
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        // Always the four-number form, even if Euler degrees were read, with w last as ReadValue
        // expects.
        out = Json::array({static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z),
                           static_cast<double>(v.w)});
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& e : v) {
            Json item;
            WriteValue(static_cast<const typename IsVector<T>::Element&>(e), item, ctx);
            out.push_back(std::move(item));
        }
    } else if constexpr (IsMap<T>::value) {
        // Key order, so the written form does not depend on a hash table's layout.
        std::vector<const typename T::value_type*> entries;
        // Pointers are sorted, which avoids copying the values and moving pairs whose keys are
        // const. Keys are compared with <, so a std::map with another comparator is also written
        // in ascending order.
        entries.reserve(v.size());
        for (const auto& e : v)
            entries.push_back(&e);
        std::sort(entries.begin(), entries.end(),
                  [](const auto* a, const auto* b) { return a->first < b->first; });
        out = Json::array();
        for (const auto* e : entries) {
            Json entry = Json::object();
            WriteValue(e->first, entry["key"], ctx);
            WriteValue(e->second, entry["value"], ctx);
            out.push_back(std::move(entry));
        }
    } else if constexpr (IsEvent<T>::value) {
        WriteEvent(v, out, ctx);
    } else if constexpr (IsObjectRef<T>::value) {
        using Target = typename IsObjectRef<T>::Target;
        // Get gives null for a reference that points at nothing, and the field is then written as
        // null.
        Target* target = v.Get();
        if (target == nullptr) {
            out = nullptr;
        } else if constexpr (std::is_same_v<Target, GameObject>) {
            out = ctx.WriteObject(target, nullptr);
        } else {
            // Target may be an interface that has no GetGameObject, so the cast goes from it to
            // the Component part of the same object.
            const Component* c = dynamic_cast<const Component*>(target);
            if constexpr (std::is_same_v<Target, Transform>) {
                // No component is passed for a transform, because ReadObjectRef finds it from the
                // object alone.
                out = ctx.WriteObject(&c->GetGameObject(), nullptr);
            } else {
                out = ctx.WriteObject(&c->GetGameObject(), c);
            }
        }
    } else if constexpr (std::is_same_v<T, ObjectTemplate>) {
        out = v.IsEmpty() ? Json(nullptr) : ctx.WriteTemplate(v);
    } else if constexpr (std::is_same_v<T, AssetReference>) {
        out = v.address;
    } else if constexpr (HasCustomCodec<T>) {
        FieldCodec<T>::Write(v, out, ctx);
    } else if constexpr (HasDescribe<T>) {
        out = Json::object();
        // Writes all described members, including those still at their defaults, so the result
        // does not depend on what the source document left out.
        for (const auto& m : RecordDescription<T>().Members()) {
            Json item;
            m.write(v, item, ctx);
            out[m.name] = std::move(item);
        }
    } else {
        static_assert(AlwaysFalse<T>,
                      "no field codec for this type: specialise platform::engine::FieldCodec<T>");
    }
}

}  // namespace detail

template <typename T>
template <typename C, typename M>
requires std::is_base_of_v<C, T> RecordFields<T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): moved on; unseen in a dependent call
&RecordFields<T>::Field(std::string name, M C::*member) {
    Member m;
    m.name = std::move(name);
    // Captures the member pointer by value. It belongs to the type and not to an object, so one
    // closure serves every record of type T.
    m.read = [member](T& obj, const Json& j, FieldReadContext& ctx) {
        detail::ReadValue(j, obj.*member, ctx);
    };
    m.write = [member](const T& obj, Json& j, FieldWriteContext& ctx) {
        detail::WriteValue(obj.*member, j, ctx);
    };
    _members.push_back(std::move(m));
    return *this;
}

// Describes one registered component type:
//   registry.Register<SpawnPoint>("SpawnPoint")
//       .Field("spawnPointType", &SpawnPoint::spawnPointType)
//       .Field("spawnPointGroup", &SpawnPoint::spawnPointGroup);
//
// or, to reach private members, a static member of the component:
//   static void DescribeFields(engine::ComponentTypeBuilder<PlayerHealth>& f) {
//       f.Field("maxHealth", &PlayerHealth::maxHealth).Field("_levelManager", &PlayerHealth::_levelManager);
//   }
// which Register<PlayerHealth>("PlayerHealth") calls by itself.
template <typename T>
class ComponentTypeBuilder {
public:
    // Borrows the info, which must outlive the builder. Field and AddMethod append to it at once,
    // so no closing call is needed.
    explicit ComponentTypeBuilder(ComponentTypeInfo& info) : _info(&info) {}

    // A serialized field: a data member of T (or of a base class of T).
    //
    // Value forms (reading is strict: a wrong form is a ContentError naming file, object, component
    // and field; a field absent from the document keeps its C++ default; a name that is not a
    // registered field is an error):
    //   bool                     true / false
    //   integers, enums          whole numbers (an enum is its number), range-checked
    //   float, double            numbers
    //   std::string              strings
    //   glm::vec2/3/4            [x, y(, z(, w))]
    //   glm::quat                [x, y, z, w], or Euler degrees [x, y, z]
    //   std::vector<T>           arrays
    //   std::map<K, V>, std::unordered_map<K, V>
    //                            [{"key": k, "value": v}, ...]; K a whole number, an enum (its number)
    //                            or a string, V any form here; a key given twice is an error
    //   Event<Args...>           null or [connection, ...], each connection
    //                              {"target": {"ref": "<id>"}, "component": "<type>", "method": "<name>"}
    //                            with, besides, "argument": value (the method takes one int, float,
    //                            string or vector3, read in its form) or "dynamic": true (the method
    //                            takes the event's own arguments); without either the method takes
    //                            nothing. The method must be registered for the type (see Method).
    //   ObjectRef<T>             null or {"ref": "<id>"} (+ "index": n to pick the object's n-th component)
    //   ObjectTemplate           null, {"prefab": "<name>"} or {"ref": "<id>"}
    //   AssetReference           the address string
    //   records                  {"member": value, ...} for a type with FieldCodec<T>::Describe
    //   anything else            FieldCodec<T>::Read / Write
    template <typename C, typename M>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Field(std::string name, M C::*member) {
        // Tested before name is moved from. It also catches a field chained after Register that
        // DescribeFields has already added.
        if (_info->FindField(name) != nullptr)
            throw std::logic_error("field '" + name + "' of '" + _info->name + "' is registered twice");
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Component& c, const Json& j, FieldReadContext& ctx) {
            // The cast is unchecked: whoever calls the closure must pass a component of type T,
            // the type whose info holds it. Casting to T first also lets a pointer to a base class
            // member work.
            detail::ReadValue(j, static_cast<T&>(c).*member, ctx);
        };
        f.write = [member](const Component& c, Json& j, FieldWriteContext& ctx) {
            detail::WriteValue(static_cast<const T&>(c).*member, j, ctx);
        };
        _info->fields.push_back(std::move(f));
        return *this;
    }

    // A method event connections in documents may call. Overloads
    // need a cast to pick one; a name is registered once.
    //
    // Methods an event connection may call are registered beside the fields, each with its one
    // signature: nothing, (int), (float), (float, bool), (string) or (vector3):
    //   f.Method("Open", &Door::Open).Method("SetSpeed", &Door::SetSpeed);
    template <typename C, typename R, typename... P>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Method(std::string name, R (C::*method)(P...)) {
        // Parameter types lose const and references, so SetName(const std::string&) is registered
        // as (string). The lambda passes its arguments as lvalues and drops any result the method
        // returns.
        return AddMethod<std::remove_cvref_t<P>...>(
            std::move(name),
            [method](T& target, std::remove_cvref_t<P>&... args) { (target.*method)(args...); });
    }
    // The same for const methods, whose pointer type is distinct and would not match the overload
    // above.
    template <typename C, typename R, typename... P>
    requires std::is_base_of_v<C, T> ComponentTypeBuilder& Method(std::string name,
                                                                  R (C::*method)(P...) const) {
        return AddMethod<std::remove_cvref_t<P>...>(
            std::move(name),
            [method](T& target, std::remove_cvref_t<P>&... args) { (target.*method)(args...); });
    }

    ComponentTypeInfo& Info() const { return *_info; }

private:
    // Both Method overloads end here. P is the plain parameter list, checked at compile time
    // against the signatures a connection supports.
    template <typename... P, typename F>
    ComponentTypeBuilder& AddMethod(std::string name, F invoke) {
        static_assert(
            detail::IsConnectable<P...>,
            "a connectable method takes nothing, (int), (float), (float, bool), (string) or (vector3)");
        if (_info->FindMethod(name) != nullptr)
            throw std::logic_error("method '" + name + "' of '" + _info->name + "' is registered twice");
        MethodInfo m;
        m.name = std::move(name);
        // Signature and call must be made from the same P...: ReadConnection and BindFixedArgument
        // compare the signature and then cast the call back on the strength of it.
        m.signature = typeid(void(P...));
        m.signatureText = detail::SignatureText<P...>();
        using Call = std::function<void(Component&, P...)>;
        // Held through a shared_ptr so that connections can keep the function themselves and need
        // no pointer into the methods vector, which may move its elements as it grows.
        m.call = std::make_shared<const Call>(
            [invoke](Component& c, P... args) { invoke(static_cast<T&>(c), args...); });
        _info->methods.push_back(std::move(m));
        return *this;
    }

    ComponentTypeInfo* _info;
};

// Fills in what can be learnt from T itself, adds the info to the registry, and lets T describe
// its fields. The returned builder allows more to be chained on.
template <typename T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "Register needs a Component class");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a registered component needs a default constructor");
    ComponentTypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    // Makes a component with its C++ defaults, which is what a field absent from the document
    // keeps.
    info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info.phases = DetectPhases<T>();
    // The inject closure is set only for types the DI container can inject into; for others
    // info.inject stays as it was constructed.
    if constexpr (di::IsInjectable<T>) {
        info.inject = [](Component& c, di::Container& container) {
            container.InjectInto(static_cast<T&>(c));
        };
    }
    // Wraps the entry that Add returns, not the local info, which has been moved from; fields
    // added later therefore reach the registry.
    ComponentTypeBuilder<T> builder(Add(std::move(info)));
    // Runs only if T::DescribeFields can be called from here with a builder for T, so it must be
    // public. One inherited from a base that takes the base's builder does not match and is passed
    // over without an error; a derived component has to describe the inherited fields itself.
    if constexpr (requires { T::DescribeFields(builder); }) T::DescribeFields(builder);
    return builder;
}

}  // namespace platform::engine
