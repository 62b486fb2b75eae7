/*
 * Reads JSON text with the platform's parser and copies the outcome, value by value, into a tree
 * of the JSON library. Both entry points share that path and differ only in how they report
 * malformed text.
 */
#include "JsonText.h"

#include <charconv>
#include <string>

#include "platform/json/Document.h"
#include "platform/json/JsonError.h"

namespace platform::backend::detail {

namespace {

nlohmann::json ToTree(const json::Value& value) {
    switch (value.Type()) {
        case json::ValueType::Null:
            return nullptr;
        case json::ValueType::Bool:
            return value.Bool();
        case json::ValueType::Integer:
            // Whole numbers are not passed through a double, which would turn 9007199254740993
            // into 9007199254740992.
            return value.Integer();
        case json::ValueType::Unsigned:
            return value.Unsigned();
        case json::ValueType::Float: {
            const auto digits = value.Text();
            double number = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            // The whole text must be used up and fit a double: 1e400 ends here as an error, not as
            // infinity.
            if (error != std::errc() || end != digits.data() + digits.size())
                throw json::JsonError("malformed JSON: the number " + std::string(digits) +
                                      " is out of range");
            return number;
        }
        case json::ValueType::String:
            return std::string(value.Text());
        case json::ValueType::Array: {
            // Made an array explicitly, since a default value is null and an empty array would
            // stay null.
            nlohmann::json array = nlohmann::json::array();
            value.ForEachElement([&](const json::Value& element) { array.push_back(ToTree(element)); });
            return array;
        }
        case json::ValueType::Object: {
            nlohmann::json object = nlohmann::json::object();
            // A repeated name keeps its last value, as the JSON library's own reader does.
            value.ForEachMember([&](std::string_view key, const json::Value& member) {
                object[std::string(key)] = ToTree(member);
            });
            return object;
        }
    }
    return nullptr;
}

}  // namespace

nlohmann::json ParseJsonText(std::string_view text) {
    const json::Document document = json::Parse(text);
    // The tree owns copies of its texts, so it may outlive the document.
    return ToTree(document.Root());
}

std::optional<nlohmann::json> TryParseJsonText(std::string_view text) {
    try {
        // Only JsonError becomes an empty result; other exceptions, such as running out of memory,
        // still reach the caller.
        return ParseJsonText(text);
    } catch (const json::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace platform::backend::detail
