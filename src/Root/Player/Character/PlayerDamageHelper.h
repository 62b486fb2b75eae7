#pragma once

// The HUD image that flashes on a hit: to the hit colour over 0.1 s, then back to the resting colour
// over 0.05 s. A flash asked for while one runs is ignored.

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace platform::ui {
class Image;
}

namespace ZQ::Scripts::Root::Player {

class PlayerDamageHelper final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::ui::Image> damageIndicator;
    std::vector<glm::vec4> colors{glm::vec4(1, 1, 1, 0), glm::vec4(1, 0, 0, 0.6f)};  // resting, hit
    bool isActive = false;

    void SetDamageIndicator();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PlayerDamageHelper>& f);

private:
    void SetColor(const glm::vec4& c);
};

}  // namespace ZQ::Scripts::Root::Player
