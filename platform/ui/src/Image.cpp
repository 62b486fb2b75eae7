/*
 * Keeps an image's fill between 0 and 1 and its material non-null.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

Image::Image() : _material(std::make_shared<Material>("UI Material", "UI/Default")) {}

void Image::SetFillAmount(float amount) {
    // clamp would let NaN through, so it becomes 0 first.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetMaterial(std::shared_ptr<Material> material) {
    _material = material ? std::move(material) : std::make_shared<Material>("UI Material", "UI/Default");
}

}  // namespace platform::ui
