#pragma once

// The platform parser for readers that walk the JSON library's own values (content documents,
// settings files, string tables, asset files).
//
// This header pulls in the JSON library: include it from .cpp files only.

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform::json {

// Both apply the rules of Parse() in Document.h: strict JSON, nothing after the value, valid UTF-8,
// no NUL byte anywhere (the JSON library would take one for the end of the text and load what came
// before it), nesting no deeper than Document::MaxDepth and texts no longer than
// Document::MaxTextSize.

// Both throw JsonError when the text is not one well-formed JSON value. Its message is the reason
// alone ("a NUL byte at offset 17", "nested deeper than 256 levels", or the JSON library's account
// of the syntax error with its line and column), so that each reader puts it after its own words
// naming the file.
//
// Members keep their text order; a repeated key keeps its last value.
nlohmann::ordered_json ParseOrderedTree(std::string_view text);
// Members in key order; a repeated key keeps its last value.
nlohmann::json ParseTree(std::string_view text);

}  // namespace platform::json
