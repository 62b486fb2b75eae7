#include "platform/json/Document.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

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

namespace {

// The library's message starts with its own error code in brackets; the rest is for people.
std::string ReasonOf(const std::exception& error) {
    std::string_view message = error.what();
    if (!message.empty() && message.front() == '[') {
        const auto close = message.find("] ");
        if (close != std::string_view::npos) message.remove_prefix(close + 2);
    }
    return std::string(message);
}

std::string DepthReason() {
    return "nested deeper than " + std::to_string(Document::MaxDepth) + " levels";
}

// Why a text is refused before the JSON library sees it, or nothing.
std::string RefusalOf(std::string_view text) {
    if (text.size() > Document::MaxTextSize) {
        return "the text is longer than " + std::to_string(Document::MaxTextSize) + " bytes";
    }
    // The JSON library takes a NUL byte for the end of the text; a NUL ends nothing here.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        return "a NUL byte at offset " + std::to_string(nul);
    }
    return {};
}

}  // namespace

// What both builders do with a refusal: keep the first reason and stop the parse.
class ParseFailure {
public:
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        return Fail(ReasonOf(error));
    }
    const std::string& Error() const { return _error; }

protected:
    bool Fail(std::string reason) {
        if (_error.empty()) _error = std::move(reason);
        return false;
    }

private:
    std::string _error;
};

namespace {

// Receives the JSON library's parse events and builds its own values from them, with the depth
// limit of a Document. A container is placed in its parent before its contents arrive, so the
// containers still open are reached by pointer; only a closed value can move when its parent grows.
template <class Tree>
class TreeBuilder : public ParseFailure {
public:
    using number_integer_t = typename Tree::number_integer_t;
    using number_unsigned_t = typename Tree::number_unsigned_t;
    using number_float_t = typename Tree::number_float_t;
    using string_t = typename Tree::string_t;
    using binary_t = typename Tree::binary_t;

    explicit TreeBuilder(Tree& root) : _root(root) {}

    bool null() { return Place(Tree(nullptr)) != nullptr; }
    bool boolean(bool value) { return Place(Tree(value)) != nullptr; }
    bool number_integer(number_integer_t value) { return Place(Tree(value)) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Place(Tree(value)) != nullptr; }
    bool number_float(number_float_t value, const string_t& /*text*/) {
        return Place(Tree(value)) != nullptr;
    }
    bool string(string_t& value) { return Place(Tree(std::move(value))) != nullptr; }
    bool binary(binary_t& /*value*/) { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t /*size*/) { return Open(Tree::object()); }
    bool key(string_t& name) {
        _member = &(*_open.back())[name];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*size*/) { return Open(Tree::array()); }
    bool end_array() { return Close(); }

private:
    Tree* Place(Tree&& value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Tree& parent = *_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *_member = std::move(value);
        return _member;
    }

    bool Open(Tree&& container) {
        if (_open.size() >= Document::MaxDepth) return Fail(DepthReason());
        _open.push_back(Place(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Tree& _root;
    std::vector<Tree*> _open;  // the containers not yet closed, innermost last
    Tree* _member = nullptr;   // the object member whose value comes next
};

template <class Tree>
Tree ParseInto(std::string_view text) {
    if (std::string refusal = RefusalOf(text); !refusal.empty()) throw JsonError(std::move(refusal));
    Tree root;
    TreeBuilder<Tree> builder(root);
    bool ok = false;
    try {
        ok = Tree::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(ReasonOf(error));
    }
    if (!ok) throw JsonError(builder.Error().empty() ? std::string("parse failed") : builder.Error());
    return root;
}

}  // namespace

// Receives the JSON library's parse events and lays the values out flat, each container followed
// by its contents (an object's members as key, value, key, value, ...).
class DocumentBuilder : public ParseFailure {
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

private:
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
        if (_open.size() >= Document::MaxDepth) return Fail(DepthReason());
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
};

}  // namespace detail

Document Parse(std::string_view text) {
    if (std::string refusal = detail::RefusalOf(text); !refusal.empty()) {
        throw JsonError("malformed JSON: " + refusal);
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
        throw JsonError("malformed JSON: " + detail::ReasonOf(error));
    }
    if (!ok) {
        throw JsonError("malformed JSON: " +
                        (builder.Error().empty() ? std::string("parse failed") : builder.Error()));
    }
    return document;
}

nlohmann::ordered_json ParseOrderedTree(std::string_view text) {
    return detail::ParseInto<nlohmann::ordered_json>(text);
}

nlohmann::json ParseTree(std::string_view text) {
    return detail::ParseInto<nlohmann::json>(text);
}

}  // namespace platform::json
