#pragma once

// Minimap: the map drawn around a tracked target, reduced to what the game sets: the target, the
// map texture, and (on each MinimapEntity) an icon sprite and colour.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture.h"

namespace platform::render {

class Minimap final : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Transform> target;  // the tracked target (may be empty or gone)
    std::shared_ptr<Texture> mapTexture;

    engine::Transform* Target() const { return target.Get(); }
    void SetMapTexture(std::shared_ptr<Texture> texture) { mapTexture = std::move(texture); }
};

}  // namespace platform::render
