#include "platform/json/Document.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "TextScanner.h"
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

// Lays RapidJSON's values out as a Document's flat array, each container followed by its contents
// (an object's members as key, value, key, value, ...). Strings and number texts stay where
// RapidJSON left them in the Document's own copy of the text.
class FlatReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, FlatReader> {
public:
    // `escapes`: whether the text holds a backslash at all; without one no string needs checking
    // for a lone surrogate.
    FlatReader(std::vector<Node>& nodes, const char* text, bool escapes)
        : _nodes(nodes), _text(text), _escapes(escapes) {}

    bool Null() {
        Push(ValueType::Null);
        return true;
    }

    bool Bool(bool value) {
        Push(ValueType::Bool).boolean = value;
        return true;
    }

    bool RawNumber(const char* text, rapidjson::SizeType size, bool /*copy*/) {
        const std::string_view token(text, size);
        const NumberToken number = ClassifyNumber(token);
        switch (number.kind) {
            case NumberKind::Integer:
                Push(ValueType::Integer).integer = number.integer;
                return true;
            case NumberKind::Unsigned:
                Push(ValueType::Unsigned).unsignedInteger = number.unsignedInteger;
                return true;
            case NumberKind::Float:
                if (!TokenFitsDouble(token)) return false;
                SetText(Push(ValueType::Float), text, size);
                return true;
        }
        return false;
    }

    bool String(const char* text, rapidjson::SizeType size, bool /*copy*/) {
        if (_escapes && HoldsLoneSurrogate(text, size)) return false;
        SetText(Push(ValueType::String), text, size);
        return true;
    }

    bool Key(const char* text, rapidjson::SizeType size, bool copy) { return String(text, size, copy); }

    bool StartObject() { return Open(ValueType::Object); }
    bool EndObject(rapidjson::SizeType members) { return Close(members); }
    bool StartArray() { return Open(ValueType::Array); }
    bool EndArray(rapidjson::SizeType elements) { return Close(elements); }

private:
    // A text of at most Document::MaxTextSize bytes holds fewer values than that, so the indices
    // fit their 32 bits.
    Node& Push(ValueType type) {
        Node& node = _nodes.emplace_back();
        node.type = type;
        node.end = static_cast<std::uint32_t>(_nodes.size());
        return node;
    }

    void SetText(Node& node, const char* text, rapidjson::SizeType size) {
        node.text = TextSpan{static_cast<std::uint32_t>(text - _text), size};
    }

    bool Open(ValueType type) {
        if (_open.size() >= Document::MaxDepth) return false;
        Push(type);
        _open.push_back(static_cast<std::uint32_t>(_nodes.size() - 1));
        return true;
    }

    bool Close(rapidjson::SizeType count) {
        Node& node = _nodes[_open.back()];
        node.count = count;
        node.end = static_cast<std::uint32_t>(_nodes.size());
        _open.pop_back();
        return true;
    }

    std::vector<Node>& _nodes;
    const char* _text;
    bool _escapes;
    std::vector<std::uint32_t> _open;  // indices of the containers not yet closed
};

// nlohmann's own value of a Document's value, each container made at its final size; a repeated
// key keeps its first place and its last value, as nlohmann's own parser has it.
template <class Tree>
Tree TreeOf(const Value& value) {
    switch (value.Type()) {
        case ValueType::Null:
            return Tree(nullptr);
        case ValueType::Bool:
            return Tree(value.Bool());
        case ValueType::Integer:
            return Tree(static_cast<typename Tree::number_integer_t>(value.Integer()));
        case ValueType::Unsigned:
            return Tree(static_cast<typename Tree::number_unsigned_t>(value.Unsigned()));
        case ValueType::Float: {
            double number = 0;
            (void)TokenToDouble(value.Text(), number);  // the scan has refused what no double holds
            return Tree(static_cast<typename Tree::number_float_t>(number));
        }
        case ValueType::String:
            return Tree(typename Tree::string_t(value.Text()));
        case ValueType::Array: {
            Tree tree(Tree::value_t::array);
            auto& array = tree.template get_ref<typename Tree::array_t&>();
            array.reserve(value.Size());
            value.ForEachElement([&](const Value& element) { array.push_back(TreeOf<Tree>(element)); });
            return tree;
        }
        case ValueType::Object: {
            Tree tree(Tree::value_t::object);
            auto& object = tree.template get_ref<typename Tree::object_t&>();
            if constexpr (std::is_same_v<Tree, nlohmann::ordered_json>) object.reserve(value.Size());
            value.ForEachMember([&](std::string_view key, const Value& member) {
                object[typename Tree::string_t(key)] = TreeOf<Tree>(member);
            });
            return tree;
        }
    }
    return Tree();
}

}  // namespace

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
    {
        Document document;
        if (ScanDocument(text, document)) return TreeOf<Tree>(document.Root());
    }
    // Refused by the quick reading: the JSON library has the last word.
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
        _document._nodes.back().count = 0;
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
        node.text = TextSpan{static_cast<std::uint32_t>(_document._text.size()),
                             static_cast<std::uint32_t>(text.size())};
        _document._text.append(text);
        return true;
    }

    Document& _document;
    std::vector<std::uint32_t> _open;  // indices of the containers not yet closed
    bool _inKey = false;               // the next value is the value of a member just counted
};

}  // namespace detail

bool detail::ScanDocument(std::string_view text, Document& document) {
    document._nodes.reserve(MostValues(text));
    document._text.reserve(text.size() + ScanPadding);
    document._text.assign(text);
    document._text.append(ScanPadding - 1, '\0');  // and the string's own terminator
    FlatReader reader(document._nodes, document._text.data(), HoldsBackslash(text));
    if (ScanText(document._text.data(), text.size(), reader)) return true;
    document._nodes.clear();
    document._text.clear();
    return false;
}

Document Parse(std::string_view text) {
    if (std::string refusal = detail::RefusalOf(text); !refusal.empty()) {
        throw JsonError("malformed JSON: " + refusal);
    }
    Document document;
    if (detail::ScanDocument(text, document)) return document;

    // Refused by the quick reading: the JSON library has the last word, and words the refusal.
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
