#pragma once

// The readers and writers behind RuntimeJson, ExtendedJson and EngineJson: one set of templates
// walking record descriptions, parameterised by the flavour's rules. Only the serializer
// implementations include this (through the flavour headers); describing a record does not.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/json/Describe.h"
#include "platform/json/Document.h"
#include "platform/json/JsonError.h"
#include "platform/json/TextWriter.h"
#include "platform/json/detail/Traits.h"

namespace platform::json::detail {

enum class Flavour : std::uint8_t { Runtime, Extended, Engine };

struct FlavourRules {
    bool fields;              // fields are written and read
    bool properties;          // properties are written and read
    bool ignoreCase;          // a JSON name matches a member regardless of letter case
    bool wholeWithPoint;      // a whole float is written with ".0"
    bool maps;                // maps are supported
    bool constructorReading;  // BuiltByConstructor() records are read through their constructor
};

template <Flavour F>
inline constexpr FlavourRules Rules =
    F == Flavour::Runtime    ? FlavourRules{false, true, false, false, true, true}
    : F == Flavour::Extended ? FlavourRules{true, true, true, true, true, true}
                             : FlavourRules{true, false, false, true, false, false};

// Out-of-line helpers (Codec.cpp), shared by every instantiation.
[[noreturn]] void ThrowTypeMismatch(std::string_view expected, const Value& got);
[[noreturn]] void ThrowMapsUnsupported();
std::int64_t ReadSignedInteger(const Value& value, std::int64_t min, std::int64_t max, int bits);
std::uint64_t ReadUnsignedInteger(const Value& value, std::uint64_t max, int bits);
float ReadFloat(const Value& value);
double ReadDouble(const Value& value);
std::int64_t ParseSignedKey(std::string_view key, std::int64_t min, std::int64_t max, int bits);
std::uint64_t ParseUnsignedKey(std::string_view key, std::uint64_t max, int bits);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

template <Flavour F, class T>
void Write(TextWriter& writer, const T& value);
template <Flavour F, class T>
void Read(const Value& value, T& out);

// ---- integers and enumerations ----------------------------------------------------------------

template <class I>
I ReadIntegerAs(const Value& value) {
    constexpr int bits = std::numeric_limits<I>::digits + (std::is_signed_v<I> ? 1 : 0);
    if constexpr (std::is_signed_v<I>) {
        return static_cast<I>(
            ReadSignedInteger(value, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), bits));
    } else {
        return static_cast<I>(ReadUnsignedInteger(value, std::numeric_limits<I>::max(), bits));
    }
}

template <class I>
I ParseKeyAs(std::string_view key) {
    constexpr int bits = std::numeric_limits<I>::digits + (std::is_signed_v<I> ? 1 : 0);
    if constexpr (std::is_signed_v<I>) {
        return static_cast<I>(
            ParseSignedKey(key, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), bits));
    } else {
        return static_cast<I>(ParseUnsignedKey(key, std::numeric_limits<I>::max(), bits));
    }
}

template <class K>
void WriteKey(TextWriter& writer, const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        writer.Key(key);
    } else if constexpr (std::is_enum_v<K>) {
        WriteKey(writer, static_cast<std::underlying_type_t<K>>(key));
    } else {
        // JSON names are strings: an integer key is its decimal digits in quotes.
        TextWriter number;
        if constexpr (std::is_signed_v<K>) {
            number.Integer(key);
        } else {
            number.Unsigned(key);
        }
        writer.Key(number.Text());
    }
}

// A key as an error's path shows it.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return KeyText(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

template <class K>
K ReadKey(std::string_view key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return K(key);
    } else if constexpr (std::is_enum_v<K>) {
        return static_cast<K>(ParseKeyAs<std::underlying_type_t<K>>(key));
    } else {
        return ParseKeyAs<K>(key);
    }
}

// ---- records --------------------------------------------------------------------------------

template <Flavour F, class R>
struct RecordCodec {
    static constexpr auto Description = Describe<R>();
    static constexpr std::size_t Count = decltype(Description)::MemberCount;
    using Reader = void (*)(const Value&, R&);

    template <std::size_t I>
    using MemberAt = std::tuple_element_t<I, std::remove_cvref_t<decltype(Description.members)>>;

    template <std::size_t I>
    static constexpr bool Visible() {
        constexpr MemberKind kind = std::get<I>(Description.members).kind;
        return kind == MemberKind::Field ? Rules<F>.fields : Rules<F>.properties;
    }

    template <std::size_t I>
    static constexpr bool Settable() {
        if (!std::get<I>(Description.members).readOnly) return true;
        return Rules<F>.constructorReading && Description.construction == Construction::Constructor;
    }

    template <std::size_t I>
    static void ReadMember(const Value& value, R& record) {
        Read<F>(value, record.*(std::get<I>(Description.members).pointer));
    }

    template <std::size_t... I>
    static constexpr std::array<std::string_view, Count> MakeNames(std::index_sequence<I...>) {
        return {std::get<I>(Description.members).name...};
    }
    template <std::size_t... I>
    static constexpr std::array<bool, Count> MakeVisible(std::index_sequence<I...>) {
        return {Visible<I>()...};
    }
    template <std::size_t... I>
    static constexpr std::array<Reader, Count> MakeReaders(std::index_sequence<I...>) {
        return {(Settable<I>() ? &ReadMember<I> : nullptr)...};
    }
    template <std::size_t... I>
    static constexpr bool MakeHasMap(std::index_sequence<I...>) {
        return ((Visible<I>() && IsMap<typename MemberAt<I>::ValueType>) || ...);
    }

    static constexpr std::array<std::string_view, Count> Names = MakeNames(std::make_index_sequence<Count>{});
    static constexpr std::array<bool, Count> IsVisible = MakeVisible(std::make_index_sequence<Count>{});
    // nullptr for members this flavour matches but does not set (read-only properties).
    static constexpr std::array<Reader, Count> Readers = MakeReaders(std::make_index_sequence<Count>{});
    static constexpr bool HasVisibleMap = MakeHasMap(std::make_index_sequence<Count>{});

    // Index of the member a JSON name matches, or Count. JSON members usually come in declaration
    // order, so the member after the last match is tried first.
    static std::size_t Find(std::string_view name, std::size_t hint) {
        if (hint < Count && IsVisible[hint] && Names[hint] == name) return hint;
        for (std::size_t i = 0; i < Count; ++i) {
            if (IsVisible[i] && Names[i] == name) return i;
        }
        // A record built through its constructor matches constructor parameters to JSON names
        // ignoring case, in every flavour that reads through the constructor.
        if constexpr (Rules<F>.ignoreCase || (Rules<F>.constructorReading &&
                                              Description.construction == Construction::Constructor)) {
            for (std::size_t i = 0; i < Count; ++i) {
                if (IsVisible[i] && EqualsIgnoreCase(Names[i], name)) return i;
            }
        }
        return Count;
    }

    template <class M>
    static void WriteOne(TextWriter& writer, const R& record, const M& member, bool& first) {
        if (!first) writer.Char(',');
        first = false;
        writer.Key(member.name);
        try {
            Write<F>(writer, record.*(member.pointer));
        } catch (JsonError& error) {
            error.AddMember(Description.name, member.name);
            throw;
        }
    }

    static void WriteRecord(TextWriter& writer, const R& record) {
        writer.Char('{');
        bool first = true;
        // Fields first, then properties: the order ExtendedJson writes; the other two flavours
        // see only one of the two groups.
        if constexpr (Rules<F>.fields) {
            std::apply(
                [&](const auto&... member) {
                    ((member.kind == MemberKind::Field ? WriteOne(writer, record, member, first) : void()),
                     ...);
                },
                Description.members);
        }
        if constexpr (Rules<F>.properties) {
            std::apply(
                [&](const auto&... member) {
                    ((member.kind == MemberKind::Property ? WriteOne(writer, record, member, first) : void()),
                     ...);
                },
                Description.members);
        }
        writer.Char('}');
    }

    static void ReadRecord(const Value& value, R& record) {
        if (value.IsNull()) {
            record = R{};
            return;
        }
        if (value.Type() != ValueType::Object) ThrowTypeMismatch("an object", value);
        if constexpr (!Rules<F>.maps && HasVisibleMap) ThrowMapsUnsupported();
        if constexpr (Rules<F>.constructorReading && Description.construction == Construction::Constructor) {
            // Built from constructor arguments: whatever the text lacks is its type's zero value.
            std::apply(
                [&](const auto&... member) {
                    ((record.*(member.pointer) = std::remove_cvref_t<decltype(record.*(member.pointer))>{}),
                     ...);
                },
                Description.members);
        }
        std::size_t hint = 0;
        value.ForEachMember([&](std::string_view name, const Value& memberValue) {
            const std::size_t index = Find(name, hint);
            if (index == Count) return;  // unknown members are skipped
            hint = index + 1;
            if (Readers[index] == nullptr) return;
            try {
                Readers[index](memberValue, record);
            } catch (JsonError& error) {
                error.AddMember(Description.name, Names[index]);
                throw;
            }
        });
    }
};

// ---- any value ------------------------------------------------------------------------------

template <Flavour F, class T>
void Write(TextWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write<F>(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsInteger<T>) {
        if constexpr (std::is_signed_v<T>) {
            writer.Integer(value);
        } else {
            writer.Unsigned(value);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value, Rules<F>.wholeWithPoint);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value, Rules<F>.wholeWithPoint);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (IsNullable<T>) {
        if (value) {
            Write<F>(writer, *value);
        } else {
            writer.Null();
        }
    } else if constexpr (IsVector<T>) {
        writer.Char('[');
        std::size_t index = 0;
        for (const auto& element : value) {
            if (index != 0) writer.Char(',');
            try {
                Write<F>(writer, static_cast<const typename T::value_type&>(element));
            } catch (JsonError& error) {
                error.AddIndex(index);
                throw;
            }
            ++index;
        }
        writer.Char(']');
    } else if constexpr (IsMap<T>) {
        static_assert(IsMapKey<typename T::key_type>, "map keys must be strings, integers or enums");
        if constexpr (!Rules<F>.maps) {
            ThrowMapsUnsupported();
        } else {
            writer.Char('{');
            bool first = true;
            for (const auto& [key, element] : value) {
                if (!first) writer.Char(',');
                first = false;
                WriteKey(writer, key);
                try {
                    Write<F>(writer, element);
                } catch (JsonError& error) {
                    error.AddKey(KeyText(key));
                    throw;
                }
            }
            writer.Char('}');
        }
    } else if constexpr (DescribedRecord<T>) {
        RecordCodec<F, T>::WriteRecord(writer, value);
    } else {
        static_assert(AlwaysFalse<T>, "this member type has no JSON form (describe the record?)");
    }
}

template <Flavour F, class T>
void Read(const Value& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.Type() != ValueType::Bool) ThrowTypeMismatch("a boolean", value);
        out = value.Bool();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadIntegerAs<std::underlying_type_t<T>>(value));
    } else if constexpr (IsInteger<T>) {
        out = ReadIntegerAs<T>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out = ReadFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out = ReadDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A string member cannot be absent in C++; null reads as the empty string.
        if (value.IsNull()) {
            out.clear();
        } else if (value.Type() != ValueType::String) {
            ThrowTypeMismatch("a string", value);
        } else {
            out.assign(value.Text());
        }
    } else if constexpr (IsOptional<T>) {
        if (value.IsNull()) {
            out.reset();
        } else {
            typename T::value_type element{};
            Read<F>(value, element);
            out = std::move(element);
        }
    } else if constexpr (IsSharedPtr<T>) {
        if (value.IsNull()) {
            out.reset();
        } else {
            auto element = std::make_shared<std::remove_const_t<typename T::element_type>>();
            Read<F>(value, *element);
            out = std::move(element);
        }
    } else if constexpr (IsVector<T>) {
        // A list member that cannot be absent reads null as the empty list.
        if (value.IsNull()) {
            out.clear();
            return;
        }
        if (value.Type() != ValueType::Array) ThrowTypeMismatch("an array", value);
        T result;
        result.reserve(value.Size());
        value.ForEachElement([&](const Value& element) {
            typename T::value_type item{};
            try {
                Read<F>(element, item);
            } catch (JsonError& error) {
                error.AddIndex(result.size());
                throw;
            }
            result.push_back(std::move(item));
        });
        out = std::move(result);
    } else if constexpr (IsMap<T>) {
        static_assert(IsMapKey<typename T::key_type>, "map keys must be strings, integers or enums");
        if constexpr (!Rules<F>.maps) {
            ThrowMapsUnsupported();
        } else {
            if (value.IsNull()) {
                out.clear();
                return;
            }
            if (value.Type() != ValueType::Object) ThrowTypeMismatch("an object", value);
            T result;
            value.ForEachMember([&](std::string_view name, const Value& element) {
                try {
                    auto key = ReadKey<typename T::key_type>(name);
                    typename T::mapped_type item{};
                    Read<F>(element, item);
                    result.insert_or_assign(std::move(key), std::move(item));
                } catch (JsonError& error) {
                    error.AddKey(name);
                    throw;
                }
            });
            out = std::move(result);
        }
    } else if constexpr (DescribedRecord<T>) {
        RecordCodec<F, T>::ReadRecord(value, out);
    } else {
        static_assert(AlwaysFalse<T>, "this member type has no JSON form (describe the record?)");
    }
}

// ---- whole texts ----------------------------------------------------------------------------

// What an error names as the root of its path: the record's type name, or nothing.
template <class T>
constexpr std::string_view RootName() {
    if constexpr (DescribedRecord<T>) {
        return Describe<T>().name;
    } else {
        return {};
    }
}

template <Flavour F, class T>
std::string WriteText(const T& value) {
    TextWriter writer;
    try {
        Write<F>(writer, value);
    } catch (JsonError& error) {
        error.SetRoot(RootName<T>());
        throw;
    }
    return writer.Take();
}

template <Flavour F, class T>
T ReadText(std::string_view text) {
    static_assert(std::is_default_constructible_v<T>,
                  "a record read from JSON must be default-constructible");
    T result{};
    try {
        const Document document = Parse(text);
        const Value root = document.Root();
        if constexpr (!IsNullable<T>) {
            // Asked for a value, the caller must get one: a text of null holds none.
            if (root.IsNull()) ThrowTypeMismatch(DescribedRecord<T> ? "an object" : "a value", root);
        }
        Read<F>(root, result);
    } catch (JsonError& error) {
        error.SetRoot(RootName<T>());
        throw;
    }
    return result;
}

}  // namespace platform::json::detail
