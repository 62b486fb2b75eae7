#pragma once

// The installer of every level scene (a scene component of the level): the level's own screens,
// made once per level scene and released with it: the currency bar (its view model, presenter and
// display use case), the reward screen, and the power-up ticker on the late tick. The scene
// components of the level (the player, its weapons, pickups and the level hub) take their services
// from the application's container.

#include "platform/engine/SceneInstaller.h"

class GamePlayInstaller final : public platform::engine::SceneInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};
