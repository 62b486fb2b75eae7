#pragma once

#include <string>
#include <string_view>

#include "platform/json/detail/Codec.h"

namespace platform::json {

// The engine's built-in JSON utility. Catalogue and inventory custom data are in its form.
//
// - Writes the fields of a record only (never its properties), in declaration order, compact.
// - Reads names exactly, letter case included; JSON members the record does not know are
//   skipped. The record is default-constructed and its fields set from the text, so a field the
//   text lacks keeps its default, BuiltByConstructor() or not.
// - Floats in their shortest form with ".0" on whole values (70 is "70.0"); reading accepts 70
//   and 70.0 alike. Integers and enumerations as for RuntimeJson.
// - Absent values (an empty std::optional or std::shared_ptr) are written as null and read back
//   as absent.
// - Maps are not supported: writing or reading a record with a map field raises JsonError
//   rather than dropping the map's contents.
// - T must be a described record: the utility reads and writes objects only.
//
// Every failure raises JsonError, naming the record and member; Read returns a value only when
// the whole text was read. Stateless: safe from any thread.
class EngineJson {
public:
    template <class T>
    static std::string Write(const T& value) {
        static_assert(DescribedRecord<T>, "EngineJson writes described records only");
        return detail::WriteText<detail::Flavour::Engine>(value);
    }

    template <class T>
    static T Read(std::string_view text) {
        static_assert(DescribedRecord<T>, "EngineJson reads described records only");
        return detail::ReadText<detail::Flavour::Engine, T>(text);
    }
};

}  // namespace platform::json
