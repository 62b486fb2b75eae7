#pragma once

// How a SerializableDictionary field is read from and written to authored data. Include where
// component types with such fields are registered (it brings in the JSON machinery).
// Keys may be whole numbers, enums, strings or floating-point numbers; values any field form.

#include "platform/engine/ComponentFields.h"
#include "platform/render/SerializableDictionary.h"

namespace platform::engine {

template <typename K, typename V>
struct FieldCodec<render::SerializableDictionary<K, V>> {
    static void Read(const Json& j, render::SerializableDictionary<K, V>& out, FieldReadContext& ctx) {
        if (j.is_null()) {
            out.Clear();
            return;
        }
        if (!j.is_array())
            ctx.Fail("expected an array of {\"key\": k, \"value\": v} entries, got " +
                     std::string(j.type_name()));
        render::SerializableDictionary<K, V> values;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Json& entry = j[i];
            ctx.PushPath("[" + std::to_string(i) + "]");
            if (!entry.is_object() || entry.size() != 2 || !entry.contains("key") || !entry.contains("value"))
                ctx.Fail("expected an entry {\"key\": k, \"value\": v}");
            K key{};
            ctx.PushPath(".key");
            detail::ReadValue(entry["key"], key, ctx);
            ctx.PopPath();
            if (values.ContainsKey(key)) ctx.Fail("the key " + entry["key"].dump() + " is given twice");
            V value{};
            ctx.PushPath(".value");
            detail::ReadValue(entry["value"], value, ctx);
            ctx.PopPath();
            values.Add(std::move(key), std::move(value));
            ctx.PopPath();
        }
        out = std::move(values);
    }

    static void Write(const render::SerializableDictionary<K, V>& v, Json& out, FieldWriteContext& ctx) {
        out = Json::array();
        for (const auto& [key, value] : v) {
            Json entry = Json::object();
            detail::WriteValue(key, entry["key"], ctx);
            detail::WriteValue(value, entry["value"], ctx);
            out.push_back(std::move(entry));
        }
    }
};

}  // namespace platform::engine
