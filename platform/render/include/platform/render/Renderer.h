#pragma once

// Renderer: what makes an object visible (a mesh renderer, a skinned mesh renderer), reduced to
// what the game changes: whether it shows (enabled) and its materials.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"

namespace platform::render {

class Renderer : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;  // authored

    // The first shared material, or nullptr without any.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // Own copies (made on first use, see below). GetMaterial: the first, or nullptr.
    //
    // SharedMaterials are the materials as authored, possibly shared with
    // other renderers. GetMaterials() / GetMaterial() give this renderer its own copy of each shared
    // material the first time they are called (afterwards the copies are its shared materials), so a
    // change through them shows on this renderer only. A copy's name is the original's followed by
    // " (Instance)". Slots may be empty (nullptr).
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    std::shared_ptr<Material> GetMaterial();
    // Own material of slot `index`; throws std::out_of_range outside the slots.
    std::shared_ptr<Material> GetMaterial(std::size_t index);
    bool HasOwnMaterials() const { return _ownMaterials; }

private:
    bool _ownMaterials = false;
};

}  // namespace platform::render
