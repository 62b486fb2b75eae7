/*
 * Turns integers and floating-point numbers into text in two stages. A value first becomes a
 * Decimal, a string of digits with a decimal scale, by the route its format calls for: shortest, a
 * set number of significant digits, or exact. FormatInteger and FormatFloating then choose between
 * the standard letters and a custom pattern, and FormatGeneral, FormatFixed or FormatCustom lays
 * out the digits, with RoundAt doing the decimal rounding. The order matters: sign and section are
 * settled after rounding, because a number may become zero on the way. No state is kept between
 * calls.
 */
#include "platform/format/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Decimal.h"
#include "platform/format/FormatError.h"

namespace platform::format {
namespace detail {

namespace {

// The scale counts from the first digit, so dropping zeros at the end leaves the value unchanged:
// "1200" with scale 4 becomes "12" with scale 4. If no digit is left the scale goes back to 0, the
// one form of zero the layout functions expect.
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Reads "d.ddde+xx" as written by to_chars in scientific form.
Decimal FromScientificText(const char* first, const char* last, bool negative, NumberKind kind) {
    // "1.25e+02" becomes the digits "125" with scale 3: the point is skipped, and since the scale
    // puts the point before the first digit, it is one more than the exponent.
    Decimal d;
    d.negative = negative;
    d.kind = kind;
    const char* p = first;
    if (p != last && *p == '-') ++p;
    for (; p != last && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    int exponent = 0;
    if (p != last) {
        ++p;
        // from_chars accepts a minus sign but no plus sign, so the plus is stepped over here.
        if (p != last && *p == '+') ++p;
        std::from_chars(p, last, exponent);
    }
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    // A zero keeps its `negative` flag, which is how the general form can print "-0".
    if (lead == d.digits.size()) {
        d.digits.clear();
        d.scale = 0;
        return d;
    }
    d.digits.erase(0, lead);
    d.scale = exponent + 1 - static_cast<int>(lead);
    StripTrailingZeros(d);
    return d;
}

NumberKind KindOf(bool isFloat) {
    return isFloat ? NumberKind::Float : NumberKind::Double;
}

}  // namespace

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.kind = NumberKind::Integer;
    // Returns before the sign is stored, so an integer zero is never negative.
    if (magnitude == 0) return d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

// The cast back to float matters: to_chars looks for the shortest text within the argument's own
// type, so 0.1f gives "0.1", where the same value as a double would need "0.10000000149011612".
Decimal FromShortest(double value, bool isFloat) {
    char buffer[64];
    std::to_chars_result r =
        isFloat ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                std::chars_format::scientific)
                : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientificText(buffer, r.ptr, std::signbit(value), KindOf(isFloat));
}

// `significant` must be at least 1, as to_chars counts the digits after the point, one fewer. The
// buffer has room for 99 digits, the highest precision ParseStandard lets through.
Decimal FromSignificant(double value, bool isFloat, int significant) {
    char buffer[160];
    int precision = significant - 1;
    std::to_chars_result r =
        isFloat
            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                            std::chars_format::scientific, precision)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    return FromScientificText(buffer, r.ptr, std::signbit(value), KindOf(isFloat));
}

Decimal FromExact(double value, bool isFloat) {
    // 767 significant digits hold any double exactly; 112 any float.
    std::vector<char> buffer(900);
    // Asks for more digits than the value can have, so to_chars has nothing to round and RoundAt
    // makes the only rounding decision. The surplus zeros are stripped afterwards.
    int precision = isFloat ? 120 : 780;
    std::to_chars_result r =
        isFloat ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(value),
                                std::chars_format::scientific, precision)
                : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::scientific, precision);
    return FromScientificText(buffer.data(), r.ptr, std::signbit(value), KindOf(isFloat));
}

// `pos` may lie outside the digits: below 0 the number becomes zero, past the end nothing is
// rounded. Both branches leave no trailing zero, as the other functions expect.
void RoundAt(Decimal& number, int pos) {
    std::string& dig = number.digits;
    int len = static_cast<int>(dig.size());
    int i = 0;
    while (i < pos && i < len)
        ++i;
    if (i == pos && i < len && dig[static_cast<std::size_t>(i)] >= '5') {
        // Nines before the cut would turn into trailing zeros, so they are dropped and the carry
        // goes to the digit before them. 9.96 at one decimal has digits "996", scale 1 and pos 2:
        // both nines go, and the branch below leaves "1" with scale 2, which is 10.
        while (i > 0 && dig[static_cast<std::size_t>(i - 1)] == '9')
            --i;
        if (i > 0) {
            ++dig[static_cast<std::size_t>(i - 1)];
        } else {
            // The carry ran past the first digit, so the number is now a single 1 one place
            // higher. This also covers pos 0: 0.7 rounded to a whole number becomes 1.
            ++number.scale;
            dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && dig[static_cast<std::size_t>(i - 1)] == '0')
            --i;
    }
    if (i <= 0) {
        dig.clear();
        number.scale = 0;
        return;
    }
    dig.resize(static_cast<std::size_t>(i));
}

}  // namespace detail

namespace {

using detail::Decimal;
using detail::NumberKind;

// 9 and 17 significant digits are enough to tell any two floats or doubles apart; here they set
// the length at which the general form changes to an exponent.
constexpr int SingleRoundTripDigits = 9;
constexpr int DoubleRoundTripDigits = 17;
// Custom patterns work on fewer digits, which hides the binary remainder of a decimal fraction:
// the double 2.675 is stored slightly below that value, yet "0.00" gives "2.68".
constexpr int SingleCustomDigits = 7;
constexpr int DoubleCustomDigits = 15;

// The exponent has at least two digits: -5 gives "E-05", 100 gives "E+100".
void AppendExponent(std::string& out, int exponent) {
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (e.size() < 2) out.push_back('0');
    out += e;
}

// The scale says where the point goes. 1200 (digits "12", scale 4) prints its digits and then two
// zeros; 0.05 (digits "5", scale -1) prints "0.", one zero and the digit. `maxDigits` is the
// longest integer part written without an exponent.
std::string FormatGeneral(const Decimal& d, int maxDigits) {
    std::string out;
    if (d.negative) out.push_back('-');
    int digPos = d.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and is still written out, while 0.00001 has scale -4 and becomes
    // "1E-05". In exponent form one digit stands before the point, whatever the scale.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t i = 0;
    const std::string& dig = d.digits;
    if (digPos > 0) {
        do {
            out.push_back(i < dig.size() ? dig[i++] : '0');
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    if (i < dig.size() || digPos < 0) {
        out.push_back('.');
        while (digPos < 0) {
            out.push_back('0');
            ++digPos;
        }
        while (i < dig.size())
            out.push_back(dig[i++]);
    }
    if (scientific) AppendExponent(out, d.scale - 1);
    return out;
}

// Integer part digits of a rounded number ("" for values below 1).
std::string IntegerDigits(const Decimal& d) {
    std::string out;
    if (d.scale <= 0) return out;
    // Zeros stripped from the digits are put back here: "12" with scale 4 gives "1200".
    for (int i = 0; i < d.scale; ++i)
        out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
    return out;
}

std::string FractionDigits(const Decimal& d) {
    std::string out;
    if (d.digits.empty()) return out;
    // A negative scale is the number of zeros between the point and the first digit: "5" with
    // scale -1 is 0.05 and gives "05".
    if (d.scale < 0) out.assign(static_cast<std::size_t>(-d.scale), '0');
    std::size_t start = d.scale > 0 ? static_cast<std::size_t>(d.scale) : 0;
    if (start < d.digits.size()) out += d.digits.substr(start);
    return out;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        // A comma follows a digit when a multiple of three digits is still to come; the test for
        // more than 0 keeps one from ending the text. "1234567" gives "1,234,567".
        std::size_t rest = n - 1 - i;
        if (rest > 0 && rest % 3 == 0) out.push_back(',');
    }
    return out;
}

std::string FormatFixed(Decimal d, int decimals, bool grouping) {
    // Scale plus decimals is the number of digits to keep. For 0.004 at two decimals this is -2 +
    // 2 = 0, and as the first digit is below 5 the result is zero. The number is passed by value,
    // so the caller's copy is not rounded.
    detail::RoundAt(d, d.scale + decimals);
    std::string out;
    // The sign is tested after rounding, so -0.001 at two decimals gives "0.00".
    if (d.negative && !d.IsZero()) out.push_back('-');
    std::string intDigits = IntegerDigits(d);
    if (intDigits.empty()) intDigits = "0";
    out += grouping ? Grouped(intDigits) : intDigits;
    if (decimals > 0) {
        out.push_back('.');
        std::string frac = FractionDigits(d);
        // Only ever lengthens the text, since the rounding above left no more than `decimals`
        // digits after the point.
        frac.resize(static_cast<std::size_t>(decimals), '0');
        out += frac;
    }
    return out;
}

// ---- custom formats

struct Section {
    // A view into the caller's format text, which must outlive the section. As an example for the
    // fields below, "#,##0.0#" has digitCount 6, decimalPos 4, firstZero 3, lastZero 5 and
    // grouping on.
    std::string_view text;
    int digitCount = 0;
    // The number of placeholders before the point; -1 only during parsing, as ParseSection sets it
    // to digitCount when there is no point.
    int decimalPos = -1;
    // The index of the first '0' among the placeholders; the maximum value means there is none, so
    // that comparisons with decimalPos fail.
    int firstZero = std::numeric_limits<int>::max();
    // One past the index of the last '0', or 0 when there is none.
    int lastZero = 0;
    // A power of ten added to the number's scale: +2 for each '%', -3 for each scaling comma.
    int scaleAdjust = 0;
    bool grouping = false;
};

// Splits at ';' outside quotes and escapes (at most three sections).
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            std::size_t close = format.find(c, i + 1);
            // A quote that is not closed runs to the end of the format, so a ';' after it
            // separates nothing.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even when it is empty, so there is at least one section and
    // FormatCustom can rely on index 0. Sections after the third are ignored.
    if (start <= format.size()) sections.push_back(format.substr(start));
    if (sections.size() > 3) sections.resize(3);
    return sections;
}

Section ParseSection(std::string_view text) {
    Section s;
    s.text = text;
    // Where the latest run of commas stands, as a count of the placeholders before it, and how
    // many commas it has. What the run means is known only once the point or the end is reached.
    int thousandPos = -1;
    int thousandCount = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
            case '#':
                ++s.digitCount;
                break;
            case '0':
                if (s.firstZero == std::numeric_limits<int>::max()) s.firstZero = s.digitCount;
                ++s.digitCount;
                s.lastZero = s.digitCount;
                break;
            case '.':
                if (s.decimalPos < 0) s.decimalPos = s.digitCount;
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (s.digitCount > 0 && s.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == s.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        // A comma at a new place shows that the earlier run had placeholders after
                        // it, so that run meant grouping. "#,##0," thus both groups and divides by
                        // 1000.
                        s.grouping = true;
                    }
                    thousandPos = s.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                s.scaleAdjust += 2;
                break;
            case '\'':
            case '"': {
                std::size_t close = text.find(c, i + 1);
                i = close == std::string_view::npos ? text.size() : close;
                break;
            }
            case '\\':
                ++i;
                break;
            case 'E':
            case 'e': {
                // Only an E directly followed by 0, +0 or -0 is refused; any other E or e is a
                // literal, as in "0 Exp".
                std::size_t j = i + 1;
                if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
                if (j < text.size() && text[j] == '0')
                    throw FormatError("exponent placeholders are not supported in the number format \"" +
                                      std::string(text) + "\"");
                break;
            }
            default:
                break;
        }
    }
    if (s.decimalPos < 0) s.decimalPos = s.digitCount;
    if (thousandPos >= 0) {
        // Commas that stand right before the point divide, any others group: in "0,,.0" the run at
        // 1 equals decimalPos 1, so the adjustment is -6.
        if (thousandPos == s.decimalPos)
            s.scaleAdjust -= thousandCount * 3;
        else
            s.grouping = true;
    }
    return s;
}

void RoundForSection(Decimal& d, const Section& s) {
    if (d.IsZero()) return;
    d.scale += s.scaleAdjust;
    // digitCount - decimalPos is the number of fraction placeholders. 0.256 in "0.0%" has scale 0,
    // then 2 after the adjustment, and keeps 2 + 1 = 3 digits, giving "25.6%"; 1234567 in "0,,.0"
    // goes from scale 7 to 1 and keeps two digits, giving "1.2".
    detail::RoundAt(d, d.scale + s.digitCount - s.decimalPos);
}

// Expects a number already rounded for this section, or a zero: fraction digits beyond the
// placeholders would be left out without rounding.
std::string EmitSection(const Decimal& d, const Section& s, bool writeSign) {
    const int intPlaceholders = s.decimalPos;
    // Digits are forced from the first '0' up to the point and from the point to the last '0', so
    // a '#' between zeros also prints a 0.
    const int minInt = s.firstZero < s.decimalPos ? s.decimalPos - s.firstZero : 0;
    const int minFrac = s.lastZero > s.decimalPos ? s.lastZero - s.decimalPos : 0;

    std::string intDigits = IntegerDigits(d);
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');
    const std::string fracDigits = FractionDigits(d);
    const int len = static_cast<int>(intDigits.size());
    // The point depends on the digits after it: 5 in "0.##" gives "5", in "0.0#" it gives "5.0".
    const bool showPoint = !fracDigits.empty() || minFrac > 0;

    std::string out;
    if (writeSign && d.negative && !d.IsZero()) out.push_back('-');
    // `rightPos` counts from the units digit, so group commas fall in the right places even when
    // literals stand between the placeholders.
    auto emitInt = [&](int rightPos) {
        out.push_back(intDigits[static_cast<std::size_t>(len - 1 - rightPos)]);
        if (s.grouping && rightPos > 0 && rightPos % 3 == 0) out.push_back(',');
    };
    auto emitAllInt = [&] {
        for (int p = len - 1; p >= 0; --p)
            emitInt(p);
    };

    int k = 0;  // integer placeholders seen
    int j = 0;  // fraction placeholders seen
    bool inFraction = false;
    const std::string_view text = s.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
            case '0':
            case '#':
                if (!inFraction) {
                    int r = intPlaceholders - 1 - k;
                    if (k == 0) {
                        // The first placeholder also takes the digits that have no placeholder of
                        // their own. For 12345 in "00:00", r is 3 and len is 5, so it writes "12";
                        // the others write "3", then "4" and "5" after the colon. With fewer
                        // digits than placeholders the loop writes nothing.
                        for (int p = len - 1; p >= r; --p)
                            emitInt(p);
                    } else if (r < len) {
                        emitInt(r);
                    }
                    ++k;
                } else {
                    if (j < static_cast<int>(fracDigits.size()))
                        out.push_back(fracDigits[static_cast<std::size_t>(j)]);
                    else if (j < minFrac)
                        out.push_back('0');
                    ++j;
                }
                break;
            case '.':
                if (!inFraction) {
                    // Without integer placeholders no case above has written the integer part, so
                    // it goes out here: 12.5 in ".00" gives "12.50".
                    if (intPlaceholders == 0) emitAllInt();
                    inFraction = true;
                    if (showPoint) out.push_back('.');
                }
                break;
            // Never shown as written; the commas come from emitInt when grouping is on.
            case ',':
                break;
            case '\'':
            case '"': {
                std::size_t close = text.find(c, i + 1);
                std::size_t end = close == std::string_view::npos ? text.size() : close;
                out.append(text.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < text.size()) out.push_back(text[++i]);
                break;
            // The percent sign is printed here like any literal, its factor of 100 having been
            // applied in RoundForSection.
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

std::string FormatCustom(const Decimal& value, std::string_view format) {
    std::vector<std::string_view> sections = SplitSections(format);
    // A section that is missing or empty falls back to the first one.
    auto pick = [&](std::size_t wanted) -> std::size_t {
        if (wanted < sections.size() && !sections[wanted].empty()) return wanted;
        return 0;
    };
    std::size_t index = pick(value.IsZero() ? 2 : value.negative ? 1 : 0);
    Section section = ParseSection(sections[index]);
    Decimal d = value;
    RoundForSection(d, section);
    // Rounding may turn the number into zero, and then the zero section applies: 0.2 in
    // "0;-0;zero" gives "zero". There is no need to round again for the new section, since zero
    // stays zero.
    if (d.IsZero() && !value.IsZero()) {
        std::size_t zeroIndex = pick(2);
        if (zeroIndex != index) {
            index = zeroIndex;
            section = ParseSection(sections[index]);
        }
    }
    // Only the first section gets an automatic minus sign; a negative section has to bring its own
    // marks. -5 gives "-5" in "0" and "(5)" in "0;(0)".
    return EmitSection(d, section, index == 0);
}

struct Standard {
    char letter = 0;
    // -1 means that no precision was given, which differs from 0: "F" shows two decimals, "F0"
    // none.
    int precision = -1;
};

// Returns false for anything but a letter followed by digits alone, and the caller then treats the
// text as a custom pattern: "D3" is standard, "0.00" and "km" are custom. Whether the letter is
// known is left to the caller.
bool ParseStandard(std::string_view format, Standard& out) {
    if (format.empty()) return false;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (std::size_t i = 1; i < format.size(); ++i)
        if (format[i] < '0' || format[i] > '9') return false;
    // Lower-case letters are folded to upper case, so "f2" equals "F2".
    out.letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    if (format.size() > 1) {
        // At most two digits get through, which keeps the number handed to stoi small and bounds
        // the digits that FromSignificant has to hold.
        if (format.size() > 3)
            throw FormatError("the precision of the number format \"" + std::string(format) +
                              "\" is above 99");
        out.precision = std::stoi(std::string(format.substr(1)));
    }
    return true;
}

// Marked noreturn so that the default branches calling it can end functions that must return a
// string.
[[noreturn]] void UnknownStandard(std::string_view format) {
    throw FormatError("\"" + std::string(format) + "\" is not a known number format");
}

std::string FormatNonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string FormatInteger(std::uint64_t magnitude, bool negative, std::string_view format) {
    Decimal d = detail::FromInteger(magnitude, negative);
    // With the largest int as the limit an integer never changes to exponent form, however long it
    // is.
    if (format.empty()) return FormatGeneral(d, std::numeric_limits<int>::max());
    Standard st;
    if (!ParseStandard(format, st)) return FormatCustom(d, format);
    switch (st.letter) {
        case 'D': {
            // Built from the magnitude, since the Decimal has lost its trailing zeros. The
            // precision counts digits without the sign: -7 under "D3" gives "-007".
            std::string digits = magnitude == 0 ? "0" : std::to_string(magnitude);
            if (st.precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<std::size_t>(st.precision) - digits.size(), '0');
            return (negative && magnitude != 0 ? "-" : "") + digits;
        }
        case 'F':
            return FormatFixed(d, st.precision < 0 ? 2 : st.precision, false);
        case 'N':
            return FormatFixed(d, st.precision < 0 ? 2 : st.precision, true);
        case 'G':
            if (st.precision > 0) {
                // The same n serves as digit count and as limit for the exponent form: 12345 under
                // "G2" is cut to "12" with scale 5, and as 5 is above 2 it prints "1.2E+04".
                detail::RoundAt(d, st.precision);
                return FormatGeneral(d, st.precision);
            }
            return FormatGeneral(d, std::numeric_limits<int>::max());
        case 'R':
            return FormatGeneral(d, std::numeric_limits<int>::max());
        default:
            UnknownStandard(format);
    }
}

std::string FormatFloating(double value, bool isFloat, std::string_view format) {
    // Handled first, because the digit code expects finite values. Standard letters are still
    // checked, so "D2" throws for NaN as for any other double, while a custom pattern is ignored
    // and gives "NaN".
    if (!std::isfinite(value)) {
        Standard st;
        if (!format.empty() && ParseStandard(format, st) && st.letter != 'F' && st.letter != 'N' &&
            st.letter != 'G' && st.letter != 'R')
            UnknownStandard(format);
        return FormatNonFinite(value);
    }
    const int roundTrip = isFloat ? SingleRoundTripDigits : DoubleRoundTripDigits;
    auto general = [&] {
        Decimal d = detail::FromShortest(value, isFloat);
        // The limit concerns the length of the integer part, not the number of digits known:
        // 123456789f has the shortest digits "12345679" and scale 9, so it prints "123456790",
        // while 1e9f has scale 10 and prints "1E+09".
        return FormatGeneral(d, std::max(static_cast<int>(d.digits.size()), roundTrip));
    };
    if (format.empty()) return general();
    Standard st;
    if (!ParseStandard(format, st)) {
        Decimal d =
            detail::FromSignificant(value, isFloat, isFloat ? SingleCustomDigits : DoubleCustomDigits);
        return FormatCustom(d, format);
    }
    switch (st.letter) {
        case 'F':
            // F and N start from the exact binary value, so the double 2.675, stored slightly
            // below that, gives "2.67" under "F2" although the custom "0.00" gives "2.68".
            return FormatFixed(detail::FromExact(value, isFloat), st.precision < 0 ? 2 : st.precision, false);
        case 'N':
            return FormatFixed(detail::FromExact(value, isFloat), st.precision < 0 ? 2 : st.precision, true);
        case 'G':
            if (st.precision > 0) {
                Decimal d = detail::FromSignificant(value, isFloat, st.precision);
                return FormatGeneral(d, st.precision);
            }
            return general();
        case 'R':
            return general();
        default:
            UnknownStandard(format);
    }
}

// Unsigned subtraction gives the right magnitude even for the smallest 64-bit value, whose
// negation does not fit in a signed one.
std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
}

}  // namespace

std::string ToString(std::int64_t value) {
    return FormatInteger(Magnitude(value), value < 0, {});
}
std::string ToString(std::uint64_t value) {
    return FormatInteger(value, false, {});
}
// Widening a float to double loses nothing; the flag makes the digit functions cast it back and
// search for its digits as a float.
std::string ToString(float value) {
    return FormatFloating(value, true, {});
}
std::string ToString(double value) {
    return FormatFloating(value, false, {});
}

std::string ToString(std::int64_t value, std::string_view format) {
    return FormatInteger(Magnitude(value), value < 0, format);
}
std::string ToString(std::uint64_t value, std::string_view format) {
    return FormatInteger(value, false, format);
}
std::string ToString(float value, std::string_view format) {
    return FormatFloating(value, true, format);
}
std::string ToString(double value, std::string_view format) {
    return FormatFloating(value, false, format);
}

}  // namespace platform::format
