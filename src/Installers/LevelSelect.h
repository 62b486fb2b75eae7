#pragma once

// The installer of the level-selector scene (a scene component of that scene): the view model, the
// controller and the presenter, in this order, each made once when the scene's context is built
// (the controller subscribes before the presenter, and both exist before the view configures) and
// disposed with the scene.

#include "platform/engine/SceneInstaller.h"

namespace Corvel::Root::Installers {

class LevelSelect final : public platform::engine::SceneInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Corvel::Root::Installers
