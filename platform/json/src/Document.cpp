#include "platform/json/Document.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonError.h"

namespace platform::json {

std::string_view DescribeValueType(ValueType type) {
    switch (type) {
        case ValueType::Null:
            return "null";
        case ValueType::Bool:
            return "a boolean";
        case ValueType::Integer:
        case ValueType::Unsigned:
            return "an integer";
        case ValueType::Float:
            return "a number";
        case ValueType::String:
            return "a string";
        case ValueType::Array:
            return "an array";
        case ValueType::Object:
            return "an object";
    }
    return "an unknown value";
}

namespace detail {

// Receives the JSON library's parse events and lays the values out flat, each container followed
// by its contents (an object's members as key, value, key, value, ...).
class DocumentBuilder {
public:
    using Json = nlohmann::ordered_json;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit DocumentBuilder(Document& document) : _document(document) {}

    bool null() { return Add(ValueType::Null); }

    bool boolean(bool value) {
        if (!Add(ValueType::Bool)) return false;
        _document._nodes.back().boolean = value;
        return true;
    }

    bool number_integer(number_integer_t value) {
        if (!Add(ValueType::Integer)) return false;
        _document._nodes.back().integer = value;
        return true;
    }

    bool number_unsigned(number_unsigned_t value) {
        if (!Add(ValueType::Unsigned)) return false;
        _document._nodes.back().unsignedInteger = value;
        return true;
    }

    bool number_float(number_float_t /*value*/, const string_t& text) {
        if (!Add(ValueType::Float)) return false;
        return SetText(text);
    }

    bool string(string_t& value) {
        if (!Add(ValueType::String)) return false;
        return SetText(value);
    }

    bool binary(binary_t& /*value*/) { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t /*size*/) { return Open(ValueType::Object); }

    bool key(string_t& name) {
        // The key counts the member; the value that follows must not count again.
        ++_document._nodes[_open.back()].count;
        _inKey = true;
        if (!Push(ValueType::String)) return false;
        return SetText(name);
    }

    bool end_object() { return Close(); }

    bool start_array(std::size_t /*size*/) { return Open(ValueType::Array); }

    bool end_array() { return Close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        // The library's message starts with its own error code in brackets; the rest is for people.
        std::string_view message = error.what();
        if (!message.empty() && message.front() == '[') {
            const auto close = message.find("] ");
            if (close != std::string_view::npos) message.remove_prefix(close + 2);
        }
        return Fail(std::string(message));
    }

    const std::string& Error() const { return _error; }

private:
    bool Fail(std::string message) {
        if (_error.empty()) _error = std::move(message);
        return false;
    }

    bool Push(ValueType type) {
        if (_document._nodes.size() >= 0xfffffffeu) return Fail("too many values");
        Node& node = _document._nodes.emplace_back();
        node.type = type;
        node.end = static_cast<std::uint32_t>(_document._nodes.size());
        return true;
    }

    bool Add(ValueType type) {
        if (!_open.empty() && !_inKey) ++_document._nodes[_open.back()].count;
        _inKey = false;
        return Push(type);
    }

    bool Open(ValueType type) {
        if (_open.size() >= Document::MaxDepth) {
            return Fail("nested deeper than " + std::to_string(Document::MaxDepth) + " levels");
        }
        if (!Add(type)) return false;
        _open.push_back(static_cast<std::uint32_t>(_document._nodes.size() - 1));
        return true;
    }

    bool Close() {
        _document._nodes[_open.back()].end = static_cast<std::uint32_t>(_document._nodes.size());
        _open.pop_back();
        return true;
    }

    bool SetText(const std::string& text) {
        Node& node = _document._nodes.back();
        node.textOffset = static_cast<std::uint32_t>(_document._text.size());
        node.textSize = static_cast<std::uint32_t>(text.size());
        _document._text.append(text);
        return true;
    }

    Document& _document;
    std::vector<std::uint32_t> _open;  // indices of the containers not yet closed
    bool _inKey = false;               // the next value is the value of a member just counted
    std::string _error;
};

}  // namespace detail

Document Parse(std::string_view text) {
    if (text.size() > Document::MaxTextSize) {
        throw JsonError("malformed JSON: the text is longer than " + std::to_string(Document::MaxTextSize) +
                        " bytes");
    }
    // The JSON library takes a NUL byte for the end of the text; a NUL ends nothing here.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        throw JsonError("malformed JSON: a NUL byte at offset " + std::to_string(nul));
    }
    Document document;
    // Compact texts hold about one value per eight bytes; most of the rest is names and strings.
    document._nodes.reserve(text.size() / 8 + 1);
    document._text.reserve(text.size() / 2);
    detail::DocumentBuilder builder(document);
    bool ok = false;
    try {
        ok = nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(std::string("malformed JSON: ") + error.what());
    }
    if (!ok) {
        throw JsonError("malformed JSON: " +
                        (builder.Error().empty() ? std::string("parse failed") : builder.Error()));
    }
    return document;
}

}  // namespace platform::json
