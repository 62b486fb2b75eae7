#pragma once

#include <string>
#include <string_view>

#include "platform/json/detail/Codec.h"

namespace platform::json {

// The extended JSON library with its default settings. The preference records and the
// per-player records are stored in its form.
//
// - Writes the fields of a record and then its properties, each group in declaration order,
//   compact; a C++ member described as both is written under both names.
// - Reads names regardless of letter case (an exact match is preferred when two members differ
//   only in case); JSON members the record does not know are skipped; a member the text lacks
//   keeps its value after construction (zero for BuiltByConstructor()).
// - Read-only properties are filled only for BuiltByConstructor() records.
// - Floats in their shortest form with ".0" on whole values (60 is "60.0", 37.5 stays 37.5);
//   reading accepts 60 and 60.0 alike. Integers, enumerations, maps, absent values and T as for
//   RuntimeJson.
//
// Every failure raises JsonError, naming the record and member; Read returns a value only when
// the whole text was read. Stateless: safe from any thread.
class ExtendedJson {
public:
    template <class T>
    static std::string Write(const T& value) {
        return detail::WriteText<detail::Flavour::Extended>(value);
    }

    template <class T>
    static T Read(std::string_view text) {
        return detail::ReadText<detail::Flavour::Extended, T>(text);
    }
};

}  // namespace platform::json
