/*
 * Fills composite texts, and supplies the parts of TimeSpan and FormatArgument that this work
 * needs. Format walks the text once from left to right, copying plain bytes and parsing an item in
 * the order index, alignment, format text; then it asks the chosen argument for its text and pads
 * that to the width. FormatArgument::ToString passes the item's format text on to the number or
 * date formatter according to the type it holds. Errors are thrown, so a half-built result is
 * dropped with the local string that holds it.
 */
#include "platform/format/CompositeFormat.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/format/DateFormat.h"
#include "platform/format/FormatError.h"
#include "platform/format/NumberFormat.h"

namespace platform::format {

namespace {

// Counts UTF-8 code points, not bytes: a byte of the form 10xxxxxx continues a character and is
// skipped, so "é" (two bytes) counts as 1. Format pads by this count, otherwise columns with
// accented text would come out too narrow.
std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// The range is checked before the cast, because converting an out-of-range double to an integer is
// undefined. The upper bound is exclusive since 2^63 itself does not fit, while -2^63 does. NaN
// needs its own test as it fails both comparisons; infinities are caught by them.
TimeSpan FromUnits(double value, double ticksPerUnit) {
    double ticks = value * ticksPerUnit;
    if (std::isnan(ticks) || ticks >= 9.2233720368547758e18 || ticks < -9.2233720368547758e18)
        throw std::overflow_error("the time span is outside the range of 64-bit ticks");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double v) {
    return FromUnits(v, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double v) {
    return FromUnits(v, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double v) {
    return FromUnits(v, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double v) {
    return FromUnits(v, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double v) {
    return FromUnits(v, TicksPerDay);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // The magnitude is taken in unsigned arithmetic, because negating the smallest 64-bit value as
    // a signed number would overflow.
    std::uint64_t t = _ticks < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(_ticks)
                                 : static_cast<std::uint64_t>(_ticks);
    if (_ticks < 0) out.push_back('-');
    std::uint64_t days = t / TicksPerDay;
    if (days != 0) out += std::to_string(days) + ".";
    out += TwoDigits(static_cast<int>(t / TicksPerHour % 24)) + ":" +
           TwoDigits(static_cast<int>(t / TicksPerMinute % 60)) + ":" +
           TwoDigits(static_cast<int>(t / TicksPerSecond % 60));
    // The fraction is a count of ticks, so it needs zeros on the left to make seven digits:
    // 500,000 ticks (0.05 s) become ".0500000". Trailing zeros stay, and a whole second shows no
    // fraction.
    std::uint64_t fraction = t % TicksPerSecond;
    if (fraction != 0) {
        std::string f = std::to_string(fraction);
        out += "." + std::string(7 - f.size(), '0') + f;
    }
    return out;
}

std::string FormatArgument::ToString(std::string_view format) const {
    struct Visitor {
        std::string_view format;
        // The name before "::" is looked up among namespaces and types only, so format:: is the
        // namespace here although the member `format` has the same name.
        std::string operator()(std::int64_t v) const { return format::ToString(v, format); }
        std::string operator()(std::uint64_t v) const { return format::ToString(v, format); }
        std::string operator()(float v) const { return format::ToString(v, format); }
        std::string operator()(double v) const { return format::ToString(v, format); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const loop::DateTime& v) const { return FormatDate(v, format); }
        std::string operator()(const TimeSpan& v) const {
            // "c" names the constant form, which is the only one there is, so it is accepted like
            // an empty format.
            if (!format.empty() && format != "c")
                throw FormatError("time spans take no format but \"c\", not \"" + std::string(format) + "\"");
            return v.ToString();
        }
    };
    return std::visit(Visitor{format}, _value);
}

std::string Format(std::string_view text, const std::vector<FormatArgument>& arguments) {
    std::string out;
    out.reserve(text.size() + 16);
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Captures i by reference, so the message reports the position the scan had reached when the
    // error was raised.
    auto broken = [&](std::string_view why) -> FormatError {
        return FormatError("the format text \"" + std::string(text) + "\" " + std::string(why) +
                           " at position " + std::to_string(i));
    };
    while (i < n) {
        char c = text[i];
        if (c == '}') {
            // The pair has to be tested before the lone brace, or "}}" would be refused at its
            // first character.
            if (i + 1 < n && text[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw broken("has a '}' that closes no item");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && text[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        // index
        if (i >= n || text[i] < '0' || text[i] > '9') throw broken("has an item without an argument number");
        std::size_t index = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(text[i] - '0');
            // Checked after each digit, so a long run of digits is refused long before the
            // multiplication could overflow; the alignment below is guarded in the same way.
            if (index > 1'000'000) throw broken("has an argument number that is too large");
            ++i;
        }
        while (i < n && text[i] == ' ')
            ++i;
        // alignment
        long long width = 0;
        if (i < n && text[i] == ',') {
            ++i;
            while (i < n && text[i] == ' ')
                ++i;
            // The sign is kept apart and applied after the digits, so the limit check works on a
            // non-negative width.
            bool left = false;
            if (i < n && text[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || text[i] < '0' || text[i] > '9')
                throw broken("has an alignment that is not a number");
            while (i < n && text[i] >= '0' && text[i] <= '9') {
                width = width * 10 + (text[i] - '0');
                if (width > 1'000'000) throw broken("has an alignment that is too large");
                ++i;
            }
            while (i < n && text[i] == ' ')
                ++i;
            if (left) width = -width;
        }
        // format
        std::string itemFormat;
        if (i < n && text[i] == ':') {
            ++i;
            while (true) {
                if (i >= n) throw broken("has an item that is not closed");
                char f = text[i];
                if (f == '}') {
                    // A pair is taken as a literal brace before a closing one is considered.
                    // "{0:00}}}" therefore has the format "00}" and is closed by the third brace,
                    // while in "{0:00}}" the pair is used up and the item counts as not closed.
                    if (i + 1 < n && text[i + 1] == '}') {
                        itemFormat.push_back('}');
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (f == '{') throw broken("has a '{' inside an item's format");
                itemFormat.push_back(f);
                ++i;
            }
        }
        // Reached with or without a format text, so stray characters after the index or the
        // alignment, as in "{0x}", end here too.
        if (i >= n || text[i] != '}') throw broken("has an item that is not closed");
        ++i;
        // Tested once the item has been parsed to its end, so a syntax error in an item is
        // reported ahead of its missing argument.
        if (index >= arguments.size())
            throw FormatError("the format text \"" + std::string(text) + "\" names argument " +
                              std::to_string(index) + " of " + std::to_string(arguments.size()));
        std::string value = arguments[index].ToString(itemFormat);
        std::size_t count = CharacterCount(value);
        std::size_t pad = 0;
        // A text longer than the width is never cut. With 42, "{0,5}" gives three spaces and "42",
        // "{0,-5}" gives "42" and three spaces, and "{0,1}" gives "42".
        std::size_t abs = static_cast<std::size_t>(width < 0 ? -width : width);
        if (abs > count) pad = abs - count;
        if (width > 0) out.append(pad, ' ');
        out += value;
        if (width < 0) out.append(pad, ' ');
    }
    return out;
}

}  // namespace platform::format
