#pragma once

#include <string>
#include <string_view>

#include "platform/json/detail/Codec.h"

namespace platform::json {

// The runtime's standard JSON reader and writer, with its default options. It is what the
// system's default serializer and its title-data and catalogue-cache readers stand on.
//
// - Writes the properties of a record (never its fields), in declaration order, compact.
// - Reads names exactly, letter case included, except for BuiltByConstructor() records, whose
//   constructor parameters match JSON names ignoring case (an exact match is tried first); JSON
//   members the record does not know are skipped; a member the text lacks keeps its value after
//   construction (zero for BuiltByConstructor()).
// - Read-only properties are filled only for BuiltByConstructor() records.
// - Floats in their shortest form, whole ones without a point (70 is "70"); reading accepts
//   70, 70.0 and 7e1 alike. Integers, 64-bit ticks included, as plain decimal integers that must
//   fit their member. Enumerations as numbers. Maps as objects. Absent values (an empty
//   std::optional or std::shared_ptr) as null; null read into a string, list, map or record that
//   cannot be absent gives the empty value.
// - T may be a described record or any member type (a list of records, for instance).
//
// Every failure raises JsonError, naming the record and member; Read returns a value only when
// the whole text was read. Stateless: safe from any thread.
class RuntimeJson {
public:
    template <class T>
    static std::string Write(const T& value) {
        return detail::WriteText<detail::Flavour::Runtime>(value);
    }

    template <class T>
    static T Read(std::string_view text) {
        return detail::ReadText<detail::Flavour::Runtime, T>(text);
    }
};

}  // namespace platform::json
