#pragma once

// Record descriptions: a record says once which members it has, under which names, and whether each
// is a field or a property; the three JSON flavours (RuntimeJson, ExtendedJson, EngineJson), the
// record text form (RecordText.h) and member-wise equality (RecordEquality.h) all work from that.
//
// This header is deliberately light (no JSON library): records are declared in widely included
// headers, and describing one must not cost their includers the JSON engine's compile time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform::json {

enum class MemberKind : std::uint8_t { Field, Property };

// Whether reading builds the record through a parameterless constructor (then sets what it can)
// or through the constructor that takes every member.
enum class Construction : std::uint8_t { Parameterless, Constructor };

template <class Owner, class Value>
struct MemberDescription {
    using OwnerType = Owner;
    using ValueType = Value;

    std::string_view name;
    Value Owner::*pointer;
    MemberKind kind;
    bool readOnly;  // a property without a public setter
};

// The kind decides which flavour sees a member: RuntimeJson reads and writes properties only,
// EngineJson fields only, ExtendedJson both (fields first, then properties, each group in
// declaration order).
// A non-public field that is serialised all the same is described as a Field too.
template <class Owner, class Value>
constexpr MemberDescription<Owner, Value> Field(std::string_view name, Value Owner::*pointer) {
    return {name, pointer, MemberKind::Field, false};
}

// One C++ member may be described twice, as a field and as a property under another name (a
// public field with a read-only property over it); it is then written once per visible entry.
template <class Owner, class Value>
constexpr MemberDescription<Owner, Value> Property(std::string_view name, Value Owner::*pointer) {
    return {name, pointer, MemberKind::Property, false};
}

// ReadOnlyProperty is a property without a public setter. Reading fills it only when the
// record is BuiltByConstructor(); otherwise it keeps the value it had after construction.
template <class Owner, class Value>
constexpr MemberDescription<Owner, Value> ReadOnlyProperty(std::string_view name, Value Owner::*pointer) {
    return {name, pointer, MemberKind::Property, true};
}

// Everything here is constexpr data; it is safe to use from any thread.
template <class Owner, class... Members>
struct RecordDescription {
    using OwnerType = Owner;
    static constexpr std::size_t MemberCount = sizeof...(Members);

    std::string_view name;  // the record's type name, as the text form shows it
    std::tuple<Members...> members;
    Construction construction = Construction::Parameterless;

    // BuiltByConstructor() marks a record that has no parameterless constructor and is built
    // whole from its constructor's arguments when read: RuntimeJson and ExtendedJson then fill
    // every member, read-only ones included, and a member the text lacks becomes the zero value
    // of its type (0, false, empty), not the record's default. EngineJson always starts from the
    // default-constructed record and leaves members the text lacks as they were.
    constexpr RecordDescription BuiltByConstructor() const {
        RecordDescription copy = *this;
        copy.construction = Construction::Constructor;
        return copy;
    }
};

namespace detail {
template <class Owner, class... Members>
struct RecordOwner {
    using Type = Owner;
};
template <class First, class... Rest>
struct RecordOwner<void, First, Rest...> {
    using Type = typename First::OwnerType;
};
}  // namespace detail

// The record's owner type is taken from the first member; name it (Record<T>("T")) for a record
// without members, or when the members are inherited from a base class.
//
//     struct Currency {
//         CurrencyName Id{};
//         int Amount = 0;
//         int RefreshRate = 0;
//     };
//     template <> constexpr auto platform::json::Describe<Currency>() {
//         return json::Record("Currency", json::Property("Id", &Currency::Id),
//                             json::Property("Amount", &Currency::Amount),
//                             json::Property("RefreshRate", &Currency::RefreshRate));
//     }
//
// The rules of a description:
// - Members are listed in declaration order; the order is the order of the written JSON members.
// - Member types: bool, integers (64-bit ticks included), float, double, std::string, enums
//   (as their number), std::vector, std::map / std::unordered_map keyed by strings, integers or
//   enums, std::optional and std::shared_ptr (absent values, written as null), and other
//   described records. The record must be default-constructible and its members assignable.
template <class Owner = void, class... Members>
constexpr auto Record(std::string_view name, Members... members) {
    static_assert(!std::is_void_v<Owner> || sizeof...(Members) > 0,
                  "a record without members names its type: Record<T>(\"T\")");
    using Type = typename detail::RecordOwner<Owner, Members...>::Type;
    static_assert((std::is_base_of_v<typename Members::OwnerType, Type> && ...),
                  "every member must belong to the record (or one of its bases)");
    return RecordDescription<Type, Members...>{name, std::tuple<Members...>{members...},
                                               Construction::Parameterless};
}

template <class Enum, std::size_t N>
struct EnumDescription {
    std::array<std::string_view, N> names;  // names[i] is the name of the value numbered i
};

template <class Enum, class... Names>
constexpr EnumDescription<Enum, sizeof...(Names)> Enumeration(Names... names) {
    static_assert(std::is_enum_v<Enum>);
    return {{std::string_view(names)...}};
}

// What Describe and DescribeEnum return for a type that has no description.
struct NotDescribed {};

// Specialise Describe<T> right after the record's definition, before anything reads or
// writes T (an explicit specialisation after first use is ill-formed).
template <class T>
constexpr auto Describe() {
    return NotDescribed{};
}

// Enumerations may be described too, for the text form, which writes them by value name (the
// JSON flavours always write the number). Values are named in numbering order from 0:
//
//     template <> constexpr auto platform::json::DescribeEnum<CurrencyName>() {
//         return json::Enumeration<CurrencyName>("Cube", "Gem", "Energy");
//     }
template <class Enum>
constexpr auto DescribeEnum() {
    return NotDescribed{};
}

template <class T>
concept DescribedRecord = !std::is_same_v<decltype(Describe<T>()), NotDescribed>;

template <class Enum>
concept DescribedEnum = std::is_enum_v<Enum> && !std::is_same_v<decltype(DescribeEnum<Enum>()), NotDescribed>;

// The name of an enumeration value; empty when the enumeration is not described or the value
// has no name (an enum may hold any number of its underlying type).
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    if constexpr (DescribedEnum<Enum>) {
        constexpr auto description = DescribeEnum<Enum>();
        const auto number = static_cast<std::underlying_type_t<Enum>>(value);
        if (std::in_range<std::size_t>(number) &&
            static_cast<std::size_t>(number) < description.names.size()) {
            return description.names[static_cast<std::size_t>(number)];
        }
    }
    return {};
}

}  // namespace platform::json
