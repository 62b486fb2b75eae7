/*
 * Hashes UTF-8 text by decoding it one code point at a time, turning each code point into UTF-16
 * units and folding those into a running 32-bit value. Compute drives the loop and shares its
 * index with Decode, which moves it forward by at least one byte per call, so malformed text
 * cannot stall it. Empty text skips the loop and gives the starting value itself.
 */
#include "SystemUtilities/StringHash.h"

namespace Corvel::SystemUtilities {

namespace {

constexpr std::uint32_t FnvOffset = 2166136261u;
constexpr std::uint32_t FnvPrime = 16777619u;
constexpr char32_t Replacement = 0xFFFD;

// Relies on unsigned 32-bit wraparound in the multiplication; a signed hash would make the
// overflow undefined.
void Mix(std::uint32_t& hash, std::uint16_t codeUnit) {
    hash = (hash ^ (codeUnit & 0xFFu)) * FnvPrime;
    hash = (hash ^ (codeUnit >> 8)) * FnvPrime;
}

// Decodes one code point from text at i and advances i; malformed sequences give U+FFFD and
// consume one byte.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++i;
        return Replacement;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // never indexes past it.
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return Replacement;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return Replacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // A longer form than the value needs is refused: C0 80 decodes to 0, below 0x80, so each of
    // its two bytes becomes its own U+FFFD.
    const bool overlong =
        (length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    const bool invalid = cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    if (overlong || invalid) {
        ++i;
        return Replacement;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace

std::int32_t StringHash::Compute(std::string_view utf8Text) {
    std::uint32_t hash = FnvOffset;
    std::size_t i = 0;
    while (i < utf8Text.size()) {
        const char32_t cp = Decode(utf8Text, i);
        if (cp >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves v = 0xF600, giving 0xD83D and then
            // 0xDE00.
            const char32_t v = cp - 0x10000;
            Mix(hash, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            Mix(hash, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            Mix(hash, static_cast<std::uint16_t>(cp));
        }
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace Corvel::SystemUtilities
