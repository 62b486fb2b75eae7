#pragma once

// MinimapEntity: something shown on the minimap at its object's position, with an icon sprite
// and the icon's colour.

#include "platform/engine/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace platform::render {

class MinimapEntity final : public engine::Behaviour {
public:
    Sprite icon;
    Color iconColor = White;

    void SetIcon(Sprite sprite) { icon = std::move(sprite); }
    void SetIconColor(const Color& color) { iconColor = color; }
};

}  // namespace platform::render
