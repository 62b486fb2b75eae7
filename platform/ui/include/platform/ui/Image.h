#pragma once

// Image: a graphic that shows a sprite. overrideSprite, when set, is shown instead of sprite.
// fillAmount (0..1, clamped when set) is the shown part of a Filled image. Each image has its own
// material from the start; SetMaterial shares one with others.

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Material.h"
#include "platform/ui/Sprite.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class Image final : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool preserveAspect = false;

    Image();

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    // The sprite shown: the override when set, else the sprite.
    const std::shared_ptr<const Sprite>& GetOverrideSprite() const {
        return _overrideSprite ? _overrideSprite : _sprite;
    }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { _overrideSprite = std::move(sprite); }

    // Authored values outside 0..1 read as clamped.
    float FillAmount() const {
        return _fillAmount >= 0.0f ? (_fillAmount <= 1.0f ? _fillAmount : 1.0f) : 0.0f;
    }
    void SetFillAmount(float amount);  // clamped to 0..1; NaN counts as 0

    // Never null: a null material given to SetMaterial gives the image a new default one.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    static void DescribeFields(engine::ComponentTypeBuilder<Image>& f);

private:
    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<const Sprite> _overrideSprite;
    float _fillAmount = 1.0f;
    std::shared_ptr<Material> _material;
};

}  // namespace platform::ui
