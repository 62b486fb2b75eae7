#pragma once

// Turns a record into JSON text and back, in the JSON flavour the consumer binds.

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/json/EngineJson.h"
#include "platform/json/ExtendedJson.h"
#include "platform/json/RuntimeJson.h"

namespace Corvel::Domain::Services::Serializer {

// What one call hands the implementation: the value's type and its writer in every flavour.
struct SerializeRequest {
    const std::type_info& type;
    const void* value;
    std::string (*writeRuntime)(const void* value);
    std::string (*writeExtended)(const void* value);
    std::string (*writeEngine)(const void* value);
};

// The reading counterpart: each reader parses text into the target (a std::optional<T>).
struct DeserializeRequest {
    const std::type_info& type;
    void* target;
    void (*readRuntime)(std::string_view text, void* target);
    void (*readExtended)(std::string_view text, void* target);
    void (*readEngine)(std::string_view text, void* target);
};

// Three implementations stand behind it, one per JSON flavour, and a consumer names the one it
// wants by binding id, so the JSON form of each stored record follows from the serializer its
// gateway or repository takes:
//   RuntimeJsonSerializer   the default binding: properties only, exact names, writes every text
//                           it reads to the engine log first
//   ExtendedJsonSerializer  id ExtendedJson (5): fields then properties, names matched without
//                           regard to case
//   EngineJsonSerializer    id EngineJson (23): fields only, exact names; no maps
// The rules of each flavour are those of platform::json::{RuntimeJson, ExtendedJson, EngineJson}.
//
//     const auto text = serializer.Serialize(gunAmmo);
//     const auto ammo = serializer.Deserialize<GunAmmo>(text);
//
// T is a described record (platform::json::Describe) or a member type such as a list of records or a
// map. Errors are not caught: malformed text, or a value that does not fit T, raises
// platform::json::JsonError to the consumer. Stateless implementations; safe from any thread.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class T>
    T Deserialize(std::string_view json) {
        std::optional<T> result;
        DeserializeRequest request{typeid(T), &result, &ReadWith<platform::json::RuntimeJson, T>,
                                   &ReadWith<platform::json::ExtendedJson, T>, &ReadEngine<T>};
        Read(json, request);
        if (!result) throw platform::json::JsonError("the serializer read no value");
        return std::move(*result);
    }

    template <class T>
    std::string Serialize(const T& obj) {
        SerializeRequest request{typeid(T), &obj, &WriteWith<platform::json::RuntimeJson, T>,
                                 &WriteWith<platform::json::ExtendedJson, T>, &WriteEngine<T>};
        return Write(request);
    }

    // The type-erased forms behind the templates.
    // The templates hand the implementation one codec per flavour for T, and the implementation picks
    // its own; a test double may record the calls instead.
    virtual std::string Write(const SerializeRequest& request) = 0;
    virtual void Read(std::string_view json, const DeserializeRequest& request) = 0;

private:
    template <class Flavour, class T>
    static std::string WriteWith(const void* value) {
        return Flavour::Write(*static_cast<const T*>(value));
    }
    template <class Flavour, class T>
    static void ReadWith(std::string_view text, void* target) {
        static_cast<std::optional<T>*>(target)->emplace(Flavour::template Read<T>(text));
    }
    template <class T>
    static std::string WriteEngine(const void* value) {
        if constexpr (platform::json::DescribedRecord<T>) {
            return platform::json::EngineJson::Write(*static_cast<const T*>(value));
        } else {
            throw platform::json::JsonError("the engine serializer writes described records only");
        }
    }
    template <class T>
    static void ReadEngine(std::string_view text, void* target) {
        if constexpr (platform::json::DescribedRecord<T>) {
            static_cast<std::optional<T>*>(target)->emplace(platform::json::EngineJson::Read<T>(text));
        } else {
            (void)text;
            (void)target;
            throw platform::json::JsonError("the engine serializer reads described records only");
        }
    }
};

}  // namespace Corvel::Domain::Services::Serializer
