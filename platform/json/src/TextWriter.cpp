/*
 * Appends single JSON values to the end of _text, the buffer that the number and string methods
 * share. Numbers go through std::to_chars; floating values must be finite and may gain a decimal
 * point. Strings are checked as UTF-8 and escaped in the same pass.
 */
#include "platform/json/TextWriter.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/json/JsonError.h"

namespace platform::json {

namespace {

// Without a precision argument std::to_chars writes the shortest text that reads back as the same
// value. A 64-bit integer needs at most 20 characters and a double 24, so the buffer cannot run
// out.
template <class Number>
void AppendNumber(std::string& out, Number value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

template <class Number>
void AppendFloating(std::string& out, Number value, bool wholeWithPoint) {
    // Tested before out is touched, so a throw leaves it unchanged.
    if (!std::isfinite(value)) {
        std::string text;
        detail::AppendShortest(text, value);
        throw JsonError(text + " has no JSON form");
    }
    const std::size_t start = out.size();
    AppendNumber(out, value);
    // A bare "-0" would be read as the integer 0 and lose its sign, so negative zero keeps a point.
    const bool negativeZero = value == 0 && std::signbit(value);
    // The search begins at start because earlier values in out may hold a point. The value 3.0 is
    // first written as 3 and becomes 3.0, while 1e+30 has an exponent and stays as it is.
    if ((wholeWithPoint || negativeZero) && out.find_first_of(".e", start) == std::string::npos)
        out.append(".0");
}

// Length of the UTF-8 sequence that starts at text[at], or 0 when it is not well formed
// (overlong forms, surrogates and code points beyond U+10FFFF included, as RFC 3629 says).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xbf) {
        // The bounds test comes first, so a sequence cut off by the end of the text answers 0
        // without reading past it.
        return at + i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead >= 0xc2 && lead <= 0xdf) return continuation(1) ? 2 : 0;
    // After 0xe0 a second byte below 0xa0 would be overlong; the narrowed ranges after 0xed, 0xf0
    // and 0xf4 shut out surrogates, overlong forms and values above U+10FFFF.
    if (lead == 0xe0) return continuation(1, 0xa0) && continuation(2) ? 3 : 0;
    if ((lead >= 0xe1 && lead <= 0xec) || lead == 0xee || lead == 0xef) {
        return continuation(1) && continuation(2) ? 3 : 0;
    }
    if (lead == 0xed) return continuation(1, 0x80, 0x9f) && continuation(2) ? 3 : 0;
    if (lead == 0xf0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead >= 0xf1 && lead <= 0xf3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    if (lead == 0xf4) return continuation(1, 0x80, 0x8f) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

}  // namespace

namespace detail {
// A float widened to double would print differently: 0.1f gives 0.1 here, but 0.10000000149011612
// as a double.
void AppendShortest(std::string& out, float value) {
    AppendNumber(out, value);
}
void AppendShortest(std::string& out, double value) {
    AppendNumber(out, value);
}
}  // namespace detail

void TextWriter::Integer(std::int64_t value) {
    AppendNumber(_text, value);
}

void TextWriter::Unsigned(std::uint64_t value) {
    AppendNumber(_text, value);
}

void TextWriter::Float(float value, bool wholeWithPoint) {
    AppendFloating(_text, value, wholeWithPoint);
}

void TextWriter::Double(double value, bool wholeWithPoint) {
    AppendFloating(_text, value, wholeWithPoint);
}

// plainFrom marks the first byte not yet copied, so plain runs are appended in one piece. For a"b
// the quote at index 1 copies a, adds the escape and sets plainFrom to 2; the last append adds b.
void TextWriter::String(std::string_view value) {
    static constexpr char Hex[] = "0123456789abcdef";
    _text.push_back('"');
    std::size_t plainFrom = 0;
    std::size_t i = 0;
    while (i < value.size()) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(value, i);
            if (length == 0) throw JsonError("a string is not valid UTF-8 (byte " + std::to_string(i) + ")");
            i += length;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        _text.append(value.data() + plainFrom, i - plainFrom);
        switch (c) {
            case '"':
                _text.append("\\\"");
                break;
            case '\\':
                _text.append("\\\\");
                break;
            case '\b':
                _text.append("\\b");
                break;
            case '\f':
                _text.append("\\f");
                break;
            case '\n':
                _text.append("\\n");
                break;
            case '\r':
                _text.append("\\r");
                break;
            case '\t':
                _text.append("\\t");
                break;
            default:
                _text.append("\\u00");
                _text.push_back(Hex[c >> 4]);
                _text.push_back(Hex[c & 0xf]);
                break;
        }
        plainFrom = ++i;
    }
    _text.append(value.data() + plainFrom, value.size() - plainFrom);
    _text.push_back('"');
}

}  // namespace platform::json
