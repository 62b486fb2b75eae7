#pragma once

// Layers: 32 numbered layers (0..31) with a name table. The default table holds the engine's
// built-in layers and the ones the game's scenes use; a world may be given another.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform::engine {

// A layer mask is a 32-bit set of layers (bit n = layer n).
using LayerMask = std::uint32_t;

class LayerTable {
public:
    static constexpr int Count = 32;

    // The default table above.
    //
    //   0 Default   1 TransparentFX   2 Ignore Raycast   3 Player   4 Water   5 UI   6 Ground
    //   7 Enemy     8 IgnoreBullets   9 Projectile      10 IgnorePlayerCollision   11 PickUps
    //   12 CrouchArea   13 IgnoreCamera
    LayerTable();

    // Names layer `layer` (0..31; else std::out_of_range); an empty name frees it.
    void SetName(int layer, std::string name);
    // "" for an unnamed layer; throws std::out_of_range outside 0..31.
    const std::string& LayerToName(int layer) const;
    // -1 when no layer has this name.
    int NameToLayer(std::string_view name) const;
    // The mask of the named layers; names that name no layer add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    static constexpr bool InMask(LayerMask mask, int layer) {
        return layer >= 0 && layer < Count && (mask & (LayerMask{1} << layer)) != 0;
    }

private:
    std::array<std::string, Count> _names;
};

}  // namespace platform::engine
