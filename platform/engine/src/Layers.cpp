/*
 * Maps layer numbers 0 to 31 to names and back, and turns names into bit masks. A bad number
 * throws, while an unknown name gives -1.
 */
#include "platform/engine/Layers.h"

#include <stdexcept>

namespace platform::engine {

namespace {
void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerTable::Count)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
}
}  // namespace

// The position in the list is the layer number ("Default" 0, "UI" 5, "IgnoreCamera" 13), so
// inserting a name would renumber those after it.
LayerTable::LayerTable() {
    const char* defaults[] = {"Default",
                              "TransparentFX",
                              "Ignore Raycast",
                              "Player",
                              "Water",
                              "UI",
                              "Ground",
                              "Enemy",
                              "IgnoreBullets",
                              "Projectile",
                              "IgnorePlayerCollision",
                              "PickUps",
                              "CrouchArea",
                              "IgnoreCamera"};
    int i = 0;
    for (const char* name : defaults)
        _names[static_cast<std::size_t>(i++)] = name;
}

void LayerTable::SetName(int layer, std::string name) {
    CheckLayer(layer);
    _names[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& LayerTable::LayerToName(int layer) const {
    CheckLayer(layer);
    return _names[static_cast<std::size_t>(layer)];
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Without this an empty name would match the first layer that has no name.
    if (name.empty()) return -1;
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < Count; ++i)
        if (_names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

// Unknown names add no bit. With the default names, "Player" (3) and "UI" (5) give 8 | 32 = 40.
LayerMask LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (auto n : names) {
        const int layer = NameToLayer(n);
        if (layer >= 0) mask |= LayerMask{1} << layer;
    }
    return mask;
}

}  // namespace platform::engine
