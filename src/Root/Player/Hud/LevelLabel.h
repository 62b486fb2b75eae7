/*
 * Turns the zero-based current level into a one-based caption when the level service is handed
 * over, so a later change of level does not reach the text.
 */
#pragma once

// Shows "Level {n}" with the number (from 1) of the level being played, once, when configured.

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace ZQ::Scripts::Root::Player {

class LevelLabel final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::ui::Text> _label;  // authored

    void Configure(Corvel::Domain::DataAccess::ILevelDataAccess& levelDataAccess) {
        // Level index 0 reads "Level 1"; with no label assigned the call does nothing.
        if (auto* label = _label.Get())
            label->SetText("Level " + std::to_string(levelDataAccess.GetCurrentLevel() + 1));
    }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LevelLabel>& f);
};

}  // namespace ZQ::Scripts::Root::Player

// Asks the container for the level service registered under the LevelDataService id, which becomes
// Configure's argument.
template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::LevelLabel> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                                            Corvel::Shared::InjectionReferences::LevelDataService>>;
};
