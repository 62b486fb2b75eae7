#pragma once

// The hub of a level scene: the members the player side reads and writes. Counting enemies and
// collectibles, the scores and the mission relays join it with the running level's own code.

#include <utility>
#include <vector>

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager final : public platform::engine::Behaviour {
public:
    int playerDeathCount = 0;    // revives the player came back from
    bool playerIsReady = false;  // the player holds the camera and takes input
    // (isActive, source object): raised around the scripted camera shows of mission objects.
    platform::engine::Event<bool, platform::engine::GameObject*> playerHeadVisibilityByIDEvent;

    void Configure(Corvel::Domain::DataAccess::ILevelDataAccess& levelData) { _levelData = &levelData; }

    // The current level's damage multiplier for the chosen difficulty; 1 before configuration.
    float GetDamageModifier() const { return _levelData != nullptr ? _levelData->GetDamageModifier() : 1.0f; }
    // The damage-direction anchor that tracks `enemy`, or none.
    platform::engine::Transform* GetIndicatorHelper(platform::engine::Transform* enemy) const;
    // Registers an anchor that follows `enemy`.
    void AddIndicatorHelper(platform::engine::Transform& enemy, platform::engine::Transform& anchor);

private:
    Corvel::Domain::DataAccess::ILevelDataAccess* _levelData = nullptr;
    std::vector<std::pair<platform::engine::ObjectRef<platform::engine::Transform>,
                          platform::engine::ObjectRef<platform::engine::Transform>>>
        _damageIndicators;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::LevelManager> {
    using ConfigureArgs = platform::di::Args<platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                                                              Corvel::Shared::InjectionReferences::LevelDataService>>;
};
