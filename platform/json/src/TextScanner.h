#pragma once

// The fast reading of a JSON text: RapidJSON walks the text in place and hands its values to a
// handler, which checks what RapidJSON leaves to the caller. A handler here accepts a text only
// where nlohmann::json would accept it with the same values; anything else it turns down, and the
// text is then read again by nlohmann, whose verdict (a value, or the error as worded today)
// stands. So the fast reading decides nothing on its own: it only makes the common case quick.
//
// What RapidJSON takes and nlohmann does not, and so the handlers check:
// - nesting deeper than Document::MaxDepth;
// - a number that a double cannot hold ("1e999"; nlohmann refuses it as an overflow);
// - an escaped low surrogate with no high one before it ("\udc00"), which RapidJSON writes out
//   as the three bytes of an encoded surrogate.
// What nlohmann takes and RapidJSON does not (a byte-order mark, "0e400", a whole number of more
// than 308 digits) reaches nlohmann through the refusal.
//
// Numbers arrive as their text. An integer token is read as nlohmann reads it: a negative one as a
// signed 64-bit value, any other as an unsigned one, and one beyond 64 bits as a floating-point
// number, whose text is kept.

#include <rapidjson/reader.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::json::detail {

enum class NumberKind : std::uint8_t { Integer, Unsigned, Float };

struct NumberToken {
    NumberKind kind = NumberKind::Float;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
};

// The kind of a number token RapidJSON has accepted (-?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?)
// and, for the integer kinds, its value.
inline NumberToken ClassifyNumber(std::string_view text) {
    NumberToken token;
    const bool minus = text.front() == '-';
    std::uint64_t magnitude = 0;
    for (std::size_t i = minus ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return token;  // a fraction or an exponent
        const auto digit = static_cast<std::uint64_t>(c - '0');
        constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
        if (magnitude > (limit - digit) / 10) return token;  // beyond 64 bits
        magnitude = magnitude * 10 + digit;
    }
    if (!minus) {
        token.kind = NumberKind::Unsigned;
        token.unsignedInteger = magnitude;
    } else if (magnitude <= std::uint64_t{1} << 63) {
        token.kind = NumberKind::Integer;
        token.integer = static_cast<std::int64_t>(std::uint64_t{0} - magnitude);
    }
    return token;
}

// The power of ten of a non-zero number token's leading digit ("120" is 2, "0.05e3" is 1), for
// telling a number too large for a double from one too small.
inline std::int64_t LeadingPower(std::string_view text) {
    std::size_t i = text.front() == '-' ? 1 : 0;
    std::int64_t power = 0;
    bool seen = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (seen) {
            ++power;
        } else if (text[i] != '0') {
            seen = true;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (!seen) {
                --power;
                seen = text[i] != '0';
            }
        }
    }
    std::int64_t exponent = 0;
    if (i < text.size()) {  // 'e' or 'E'
        ++i;
        const bool negative = text[i] == '-';
        if (text[i] == '-' || text[i] == '+') ++i;
        for (; i < text.size(); ++i) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return power + exponent;
}

// The nearest double to a number token, as strtod gives it; false when the number is too large
// for a double. Too small for one, it is zero with the number's sign.
inline bool TokenToDouble(std::string_view text, double& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    if (result.ec == std::errc()) return true;
    if (LeadingPower(text) > 0) return false;
    out = text.front() == '-' ? -0.0 : 0.0;
    return true;
}

// Whether a number token fits a double, without converting it when it plainly does: a token of
// n characters before its exponent e has fewer than n whole digits, so stays below 10^(n + e).
inline bool TokenFitsDouble(std::string_view text) {
    const std::size_t mark = text.find_first_of("eE");
    if (mark == std::string_view::npos) {
        if (text.size() < 300) return true;
    } else if (text.size() - mark <= 4) {  // at most three exponent digits with their sign
        int exponent = 0;
        std::size_t i = mark + 1;
        const bool negative = text[i] == '-';
        if (text[i] == '-' || text[i] == '+') ++i;
        for (; i < text.size(); ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (static_cast<std::int64_t>(mark) + (negative ? -exponent : exponent) < 300) return true;
    }
    double ignored = 0;
    return TokenToDouble(text, ignored);
}

// Whether a string RapidJSON has decoded holds an escaped low surrogate that had no high one
// before it: the raw text is checked as UTF-8, so an encoded surrogate (ED A0..BF ..) can only
// have come from an escape. Strings are short: a plain loop beats a call to memchr.
inline bool HoldsLoneSurrogate(const char* text, std::size_t size) {
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (text[i] == '\xed' && static_cast<unsigned char>(text[i + 1]) >= 0xa0) return true;
    }
    return false;
}

// At least as many values (object keys included) as the text holds: each one but the first
// follows a ',', ':', '[' or '{' (some of those counted may sit inside strings).
inline std::size_t MostValues(std::string_view text) {
    std::size_t count = 1;
    for (const char c : text)
        count += static_cast<std::size_t>(c == ',' || c == ':' || c == '[' || c == '{');
    return count;
}

inline bool HoldsBackslash(std::string_view text) {
    return text.find('\\') != std::string_view::npos;
}

// RapidJSON checks a multi-byte UTF-8 sequence by taking all of its bytes before judging them, so
// a text that ends inside one is read up to three bytes past its end (and, in place, written
// there): the buffer it reads holds this many NUL bytes after the text.
inline constexpr std::size_t ScanPadding = 4;

// Runs RapidJSON over `buffer` (the text, then ScanPadding NUL bytes, and no other NUL), which it
// overwrites with decoded strings and number texts, and reports whether the text and the handler
// both accepted it. A text opening with a byte-order mark is left to nlohmann, which skips the mark.
template <class Handler>
bool ScanText(char* buffer, std::size_t size, Handler& handler) {
    if (size >= 3 && std::memcmp(buffer, "\xef\xbb\xbf", 3) == 0) return false;
    constexpr unsigned flags = rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag |
                               rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::InsituStringStream stream(buffer);
    rapidjson::Reader reader;
    return !reader.Parse<flags>(stream, handler).IsError();
}

}  // namespace platform::json::detail
