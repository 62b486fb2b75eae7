#pragma once

// Compact JSON text, built value by value: no spaces, no line breaks. The caller writes the
// structure (braces, brackets, commas) and the writer the values, so each flavour decides its
// own member order.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform::json {

class TextWriter {
public:
    void Char(char c) { _text.push_back(c); }
    void Null() { _text.append("null"); }
    void Bool(bool value) { _text.append(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // Integers are written in plain decimal; floats in the shortest decimal form that reads back as the
    // same float (double likewise), with ".0" appended when whole-number floats must show a point
    // and the form has neither a point nor an exponent (70 -> "70.0", 37.5 -> "37.5", 1e+20 stays).
    // Negative zero is always "-0.0": as "-0" it would read back as the integer 0, without its sign.
    // A non-finite number has no JSON form and raises JsonError.
    void Float(float value, bool wholeWithPoint);
    void Double(double value, bool wholeWithPoint);
    // Strings get the standard JSON escapes (\" \\ \b \f \n \r \t, other control characters as \u00XX);
    // other characters are written as they are, so a string must be valid UTF-8 (JsonError if not).
    void String(std::string_view value);
    void Key(std::string_view name) {  // "name":
        String(name);
        _text.push_back(':');
    }

    const std::string& Text() const { return _text; }
    std::string Take() { return std::move(_text); }

private:
    std::string _text;
};

namespace detail {
// The shortest decimal text that reads back as the same value, exactly as std::to_chars gives
// it (no point added); appended to out. Non-finite values are written as "nan", "inf", "-inf".
void AppendShortest(std::string& out, float value);
void AppendShortest(std::string& out, double value);
}  // namespace detail

}  // namespace platform::json
