#pragma once

// Every JSON text the backend reads (answers in the client, stored custom data in the service) goes
// through the platform's one parser, which refuses what the JSON library alone would half-read (a
// NUL byte ends its text there), and is then handed on as the library's tree that the readers walk.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace platform::backend::detail {

// The value of the text; throws platform::json::JsonError ("malformed JSON: a NUL byte at offset
// 12") when the text is not one well-formed JSON value.
nlohmann::json ParseJsonText(std::string_view text);

// The same, with nothing for a text that is not one well-formed JSON value.
std::optional<nlohmann::json> TryParseJsonText(std::string_view text);

}  // namespace platform::backend::detail
