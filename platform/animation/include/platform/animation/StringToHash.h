#pragma once

// The 32-bit identifier of a state or parameter name: what shortNameHash, fullPathHash and the
// by-id parameter setters carry.

#include <cstdint>
#include <string_view>

namespace platform::animation {

// FNV-1a over the name's bytes, read as a signed 32-bit value, so the same name gives the same id on
// every machine and in every run. Cost: one pass over the name.
//
// A state whose data gives an explicit "hash" reports that number as its shortNameHash instead
// (for code that compares a fixed id); its name still answers IsName.
constexpr int StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace platform::animation
