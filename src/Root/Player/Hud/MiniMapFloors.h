#pragma once

// Per-floor minimap: every `timeToCheck` seconds it shows the map of the floor the tracked target
// is on (floor i + 1 at or above marker i) and restyles each enemy entity found at start by its
// floor against the player's: same floor entry 2, higher entry 0, lower entry 1.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Color.h"
#include "platform/render/Minimap.h"
#include "platform/render/MinimapEntity.h"
#include "platform/render/Texture.h"

namespace ZQ::Scripts::Root::Player {

class MiniMapFloors final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::render::Minimap> _minimap;
    std::vector<std::shared_ptr<platform::render::Texture>> textures;  // one per floor, lowest first
    std::vector<platform::engine::ObjectRef<platform::engine::Transform>> floors;  // markers, rising
    int currentFloor = 0;
    platform::engine::ObjectRef<platform::engine::Transform> player;  // not used
    float timeToCheck = 0.5f;                                         // seconds (frame time) between checks
    float timer = 0.0f;                                               // seconds gathered since the last check
    std::vector<platform::engine::ObjectRef<platform::render::MinimapEntity>> enemies;
    std::vector<platform::render::Sprite> enemyIcons;  // 3
    std::vector<platform::render::Color> enemyColors;  // 3

    void Start() override;
    void Update() override;
    int CheckFloors() const;
    int CheckEnemyFloor(const platform::engine::Transform& t) const;
    void SetEnemyIcon();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MiniMapFloors>& f);

private:
    int FloorOf(float height) const;
};

}  // namespace ZQ::Scripts::Root::Player
