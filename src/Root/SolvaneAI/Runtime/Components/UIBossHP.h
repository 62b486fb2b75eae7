#pragma once

// UIBossHP: the boss's on-screen health: a bar whose handle size shows the current share and a row
// of hearts for the lives. The level's scene connects AIHealth.OnHPChange to SetMaxHealth and
// OnLiveLost to SetHearts.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Scrollbar.h"

namespace SolvaneAI::Runtime::Components {

class UIBossHP final : public platform::engine::Behaviour {
public:
    // The bar's handle size, a share from 0 to 1 (clamped by the bar).
    void SetMaxHealth(float health);
    // Hearts before index `lives` shown, the rest hidden.
    void SetHearts(int lives);

    platform::engine::ObjectRef<platform::ui::Scrollbar> _slider;  // authored
    std::vector<platform::engine::ObjectRef<platform::engine::GameObject>>
        _hearts;  // authored, display order

    static void DescribeFields(platform::engine::ComponentTypeBuilder<UIBossHP>& f);
};

}  // namespace SolvaneAI::Runtime::Components
