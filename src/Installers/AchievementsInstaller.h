#pragma once

// A configuration-asset installer (a scene component): binds its authored list of achievement
// assets, loaded when the scene's context is built, as the achievement catalogue's input (one list,
// owned by the scene's container).
// A reference that is not an achievement asset is a content error naming the field.

#include <vector>

#include "platform/engine/AssetReference.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/SceneInstaller.h"

class AchievementsInstaller final : public platform::engine::SceneInstaller {
public:
    std::vector<platform::engine::AssetReference> AchievementsData;  // authored, in order

    void InstallBindings(platform::di::Container& container) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AchievementsInstaller>& f);
};
