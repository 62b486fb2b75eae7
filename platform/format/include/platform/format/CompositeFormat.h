#pragma once

// Composite formats: a text with items "{index[,alignment][:format]}" filled from the arguments,
// "{0:00}:{1:00}" of (1, 5) giving "01:05" and "World{0}" of 0 giving "World0".

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/format/FormatArgument.h"

namespace platform::format {

//   index      the argument's position (0-based)
//   alignment  minimum width in characters, padded with spaces: right-aligned when positive,
//              left-aligned when negative
//   format     the argument's format text (see NumberFormat.h, DateFormat.h); "}}" inside it
//              stands for '}'
// "{{" and "}}" outside items stand for '{' and '}'. An item that is not closed, an index that is
// not a number or has no argument, or a lone '}' throws FormatError and produces nothing.
// Pure and thread-safe; linear in the length of the text and the results.
std::string Format(std::string_view composite, const std::vector<FormatArgument>& arguments);

template <typename... Args>
std::string Format(std::string_view composite, const Args&... arguments) {
    std::vector<FormatArgument> list{FormatArgument(arguments)...};
    return Format(composite, list);
}

}  // namespace platform::format
