#pragma once

// The one string hash of the system.

#include <cstdint>
#include <string_view>

namespace Corvel::SystemUtilities {

// Content libraries key their assets by the hash of each asset's name, lookups hash the requested id
// the same way, and the power-up rules key power-ups and modifier names with it.
struct StringHash {
    StringHash() = delete;

    // Ids live in memory only and are never stored, but they must be the same for the same text at every
    // call, in every run and on every machine, so this is a fixed function (32-bit FNV-1a over the
    // text's UTF-16 code units, each taken as two bytes, low byte first), not std::hash. The text is
    // UTF-8; a malformed byte counts as U+FFFD. Distinct names may in principle collide: the libraries
    // report a collision as an error when they map their assets. Thread-safe (pure function).
    static std::int32_t Compute(std::string_view utf8Text);
};

}  // namespace Corvel::SystemUtilities
