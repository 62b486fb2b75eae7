#pragma once

// The installer of the menu scene "Main" (a scene component of that scene): the menu's screens,
// each made once per menu scene and released with it. Bound: the weapon store first (with the two
// authored box templates), then the footer (with the community link of the link configuration),
// the home screen, the currency bar (its view model, presenter and the currency display use case)
// and the tool bar.

#include <string>

#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneInstaller.h"

namespace Corvel::Root::Installers {

class MainMenuInstaller final : public platform::engine::SceneInstaller {
public:
    platform::engine::ObjectTemplate _weaponBox;   // authored: the weapon store's box
    platform::engine::ObjectTemplate _weaponSlot;  // authored: the weapon store's slot

    void InstallBindings(platform::di::Container& container) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MainMenuInstaller>& f);

private:
    std::string CommunityUrl();
};

}  // namespace Corvel::Root::Installers
