#pragma once

// A parsed JSON text, as the flavours' readers walk it. Parse() checks the text (strict JSON: no
// comments, no trailing commas, nothing after the value, valid UTF-8) and keeps it as one flat
// array of values, so that reading a record costs no tree of allocations and the JSON libraries
// stay out of every header.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json {

enum class ValueType : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

// "null", "a boolean", "an integer", "a number", "a string", "an array", "an object".
std::string_view DescribeValueType(ValueType type);

class Document;

namespace detail {
struct TextSpan {
    std::uint32_t offset;
    std::uint32_t size;
};
// 16 bytes: a value's payload depends on its type.
struct Node {
    ValueType type = ValueType::Null;
    bool boolean = false;
    std::uint32_t end = 0;  // index one past this value and everything inside it
    union {
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger;
        TextSpan text;        // String (and object keys): the characters; Float: the digits
        std::uint32_t count;  // elements of an array, members of an object
    };
};
class DocumentBuilder;
// The quick reading of Parse(): false when it leaves the text to the slower, exact one.
bool ScanDocument(std::string_view text, Document& document);
}  // namespace detail

class Value {
public:
    ValueType Type() const { return Node().type; }
    bool IsNull() const { return Type() == ValueType::Null; }
    bool IsNumber() const {
        return Type() == ValueType::Integer || Type() == ValueType::Unsigned || Type() == ValueType::Float;
    }

    bool Bool() const { return Node().boolean; }
    // Numbers keep their kind as written: an integer token is an Integer (negative) or Unsigned
    // (non-negative) 64-bit value; any other number (a fraction, an exponent, or an integer beyond
    // 64 bits) is a Float that keeps its text, so single-precision members are read from the digits
    // themselves and round exactly.
    std::int64_t Integer() const { return Node().integer; }
    std::uint64_t Unsigned() const { return Node().unsignedInteger; }
    // String: the decoded characters. Float: the number exactly as written.
    std::string_view Text() const;

    // Elements of an array, members of an object; 0 otherwise.
    std::size_t Size() const {
        return Type() == ValueType::Array || Type() == ValueType::Object ? Node().count : 0;
    }

    // Calls f(Value) for every element of an array, in order.
    template <class F>
    void ForEachElement(F&& f) const;
    // Calls f(std::string_view key, Value) for every member of an object, in text order
    // (repeated keys included).
    template <class F>
    void ForEachMember(F&& f) const;

private:
    friend class Document;
    Value(const Document& document, std::uint32_t index) : _document(&document), _index(index) {}
    const detail::Node& Node() const;

    const Document* _document;
    std::uint32_t _index;
};

// A Document is immutable once built and may be read from several threads; a Value is a view
// that is valid as long as its Document lives.
class Document {
public:
    // Nesting deeper than MaxDepth and texts longer than MaxTextSize are rejected with a
    // JsonError, so hostile input cannot exhaust the stack or the indices.
    static constexpr std::size_t MaxDepth = 256;
    static constexpr std::size_t MaxTextSize = 0x7fffffff;

    Value Root() const { return Value(*this, 0); }

private:
    friend class Value;
    friend class detail::DocumentBuilder;
    friend bool detail::ScanDocument(std::string_view text, Document& document);
    friend Document Parse(std::string_view text);

    std::vector<detail::Node> _nodes;
    std::string _text;
};

// Throws JsonError ("malformed JSON: ...") when the text is not one well-formed JSON value.
Document Parse(std::string_view text);

inline const detail::Node& Value::Node() const {
    return _document->_nodes[_index];
}

inline std::string_view Value::Text() const {
    const detail::Node& node = Node();
    if (node.type != ValueType::String && node.type != ValueType::Float) return {};
    return std::string_view(_document->_text.data() + node.text.offset, node.text.size);
}

template <class F>
void Value::ForEachElement(F&& f) const {
    const detail::Node& node = Node();
    if (node.type != ValueType::Array) return;
    std::uint32_t index = _index + 1;
    for (std::uint32_t i = 0; i < node.count; ++i) {
        f(Value(*_document, index));
        index = _document->_nodes[index].end;
    }
}

template <class F>
void Value::ForEachMember(F&& f) const {
    const detail::Node& node = Node();
    if (node.type != ValueType::Object) return;
    std::uint32_t index = _index + 1;
    for (std::uint32_t i = 0; i < node.count; ++i) {
        const Value key(*_document, index);
        const Value value(*_document, index + 1);
        f(key.Text(), value);
        index = _document->_nodes[index + 1].end;
    }
}

}  // namespace platform::json
