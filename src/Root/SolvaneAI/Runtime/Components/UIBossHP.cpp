/*
 * Shows boss health by resizing a bar and switching heart objects on or off; references that are
 * empty are passed over.
 */
#include "Root/SolvaneAI/Runtime/Components/UIBossHP.h"

#include "platform/engine/ComponentFields.h"

namespace SolvaneAI::Runtime::Components {

void UIBossHP::SetMaxHealth(float health) {
    if (platform::ui::Scrollbar* bar = _slider.Get()) bar->SetSize(health);
}

// With 3 hearts and lives 2, indexes 0 and 1 are shown and 2 is hidden. The comparison is signed,
// so zero or a negative count hides them all.
void UIBossHP::SetHearts(int lives) {
    for (std::size_t i = 0; i < _hearts.size(); ++i)
        if (platform::engine::GameObject* heart = _hearts[i].Get())
            heart->SetActive(static_cast<int>(i) < lives);
}

void UIBossHP::DescribeFields(platform::engine::ComponentTypeBuilder<UIBossHP>& f) {
    f.Field("_slider", &UIBossHP::_slider)
        .Field("_hearts", &UIBossHP::_hearts)
        .Method("SetMaxHealth", &UIBossHP::SetMaxHealth)
        .Method("SetHearts", &UIBossHP::SetHearts);
}

}  // namespace SolvaneAI::Runtime::Components
