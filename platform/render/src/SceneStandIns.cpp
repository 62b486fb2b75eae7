/*
 * Computes time of day, lightmap blend progress and the screen placement of target indicators. The
 * blender advances itself in Update, while indicator positions change only when Refresh runs,
 * using the world's main camera and screen size.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LightmapBlender.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/render/ProceduralSky.h"

namespace platform::render {

void ProceduralSky::SetTimeOfDay(float value) {
    if (!std::isfinite(value)) return;  // keeps the last usable time rather than a NaN sky
    // Values outside 0 to 1 wrap: 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 is kept, not
    // wrapped to 0.
    _timeOfDay = (value >= 0.0f && value <= 1.0f) ? value : value - std::floor(value);
}

void LightmapBlender::Update() {
    // Setting the trigger during a blend restarts it from zero.
    if (startBlend) {
        startBlend = false;
        _blending = true;
        _elapsed = 0.0f;
        _factor = 0.0f;
    }
    if (!_blending) return;
    _elapsed += GetWorld().Loop().DeltaTime();
    // A length of zero or less finishes on the first update and avoids the division.
    _factor = blendLength > 0.0f ? std::clamp(_elapsed / blendLength, 0.0f, 1.0f) : 1.0f;
    if (_factor >= 1.0f) {
        // Cleared before the event, so a handler sees the blend as finished.
        _blending = false;
        blendFinishedEvent.Raise();
    }
}

void OffScreenIndicator::AddIndicator(engine::Transform& target, int indicatorType) {
    // One entry per target: adding it again only changes the type.
    for (IndicatorState& s : _indicators) {
        if (s.target.Get() == &target) {
            s.indicatorType = indicatorType;
            return;
        }
    }
    IndicatorState s;
    s.target = &target;
    s.indicatorType = indicatorType;
    _indicators.push_back(s);
}

bool OffScreenIndicator::RemoveIndicator(engine::Transform& target) {
    const auto n =
        std::erase_if(_indicators, [&](const IndicatorState& s) { return s.target.Get() == &target; });
    return n > 0;
}

bool OffScreenIndicator::HasIndicator(const engine::Transform& target) const {
    return std::any_of(_indicators.begin(), _indicators.end(),
                       [&](const IndicatorState& s) { return s.target.Get() == &target; });
}

void OffScreenIndicator::Refresh() {
    // Entries whose target is gone are removed first, so the loop below can dereference every
    // target.
    std::erase_if(_indicators, [](const IndicatorState& s) { return s.target.Get() == nullptr; });
    const engine::Application& app = GetWorld().App();
    const glm::vec2 size{static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight())};
    const glm::vec2 centre = size * 0.5f;
    const float bound = std::clamp(std::isfinite(screenBoundOffset) ? screenBoundOffset : 0.9f, 0.0f, 1.0f);
    const Camera* camera = Camera::Main(GetWorld());
    for (IndicatorState& s : _indicators) {
        if (camera == nullptr) {
            s.onScreen = false;
            s.screenPosition = centre;
            s.angle = 0.0f;
            continue;
        }
        const glm::vec3 p = camera->WorldToScreenPoint(s.target.Get()->Position());
        s.onScreen = p.z > 0.0f && p.x >= 0.0f && p.x <= size.x && p.y >= 0.0f && p.y <= size.y;
        if (s.onScreen) {
            s.screenPosition = {p.x, p.y};
            s.angle = 0.0f;
            continue;
        }
        glm::vec2 d = glm::vec2(p.x, p.y) - centre;
        // Behind the camera the direction is reversed before choosing an edge.
        if (p.z < 0.0f) d = -d;
        if (!(std::abs(d.x) > 0.0f) && !(std::abs(d.y) > 0.0f)) d = {0.0f, -1.0f};  // straight behind
        s.angle = glm::degrees(std::atan2(d.y, d.x));
        const glm::vec2 half = centre * bound;
        float scale = std::numeric_limits<float>::max();
        if (std::abs(d.x) > 0.0f) scale = std::min(scale, half.x / std::abs(d.x));
        if (std::abs(d.y) > 0.0f) scale = std::min(scale, half.y / std::abs(d.y));
        // The smaller scale keeps both axes inside the bound. With a 1920 x 1080 screen and bound
        // 0.9, half is (864, 486); d = (1728, 486) gives scale 0.5 and position (1824, 783).
        s.screenPosition = centre + d * scale;
    }
}

}  // namespace platform::render
