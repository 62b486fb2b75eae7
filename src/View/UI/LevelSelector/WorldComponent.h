#pragma once

// One world section of the level selector: its name and the parent of its level buttons.

#include <string>

#include "View/View.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::LevelSelector {

class WorldComponent final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Text> _worldName;              // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _levelParent;  // authored

    void SetWorldName(const std::string& name) {
        if (_worldName) _worldName->SetText(name);
    }
    // The transform that receives the world's level buttons (the section itself when none is set).
    platform::engine::Transform& GetLevelParent() {
        return _levelParent ? _levelParent->GetTransform() : GetTransform();
    }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WorldComponent>& f);
};

}  // namespace Corvel::View::UI::LevelSelector
