/*
 * Derives a floor number by comparing heights with marker objects, then uses it both to choose the
 * map texture and to rate enemies against the tracked target. Update works on a timer and must
 * refresh currentFloor before it restyles the enemies, because SetEnemyIcon compares against that
 * field.
 */
#include "Root/Player/Hud/MiniMapFloors.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/render/RenderFieldCodecs.h"

namespace ZQ::Scripts::Root::Player {

void MiniMapFloors::Start() {
    if (!_minimap)
        _minimap = platform::engine::ObjectRef<platform::render::Minimap>(
            GetGameObject().GetComponent<platform::render::Minimap>());
    // The list is built only here, so entities that appear later keep their own icon.
    enemies.clear();
    for (auto* entity : FindObjectsOfType<platform::render::MinimapEntity>())
        enemies.emplace_back(entity);
}

// The last marker at or below the height wins, so markers must rise with their index. With markers
// at 0, 3 and 6, a height of 4 gives floor 2; a height below them all gives 0.
int MiniMapFloors::FloorOf(float height) const {
    int floor = 0;
    for (std::size_t i = 0; i < floors.size(); ++i)
        if (auto* marker = floors[i].Get(); marker != nullptr && height >= marker->Position().y)
            floor = static_cast<int>(i) + 1;
    return floor;
}

int MiniMapFloors::CheckFloors() const {
    const auto* minimap = _minimap.Get();
    const auto* target = minimap != nullptr ? minimap->Target() : nullptr;
    return target != nullptr ? FloorOf(target->Position().y) : 0;
}

int MiniMapFloors::CheckEnemyFloor(const platform::engine::Transform& t) const {
    return FloorOf(t.Position().y);
}

void MiniMapFloors::SetEnemyIcon() {
    if (enemyIcons.size() < 3 || enemyColors.size() < 3) return;
    for (const auto& entry : enemies) {
        auto* entity = entry.Get();
        if (entity == nullptr) continue;
        const int floor = CheckEnemyFloor(entity->GetGameObject().GetTransform());
        // With the target on floor 1, an enemy on floor 2 takes style 0 and one on floor 0 takes
        // style 1.
        const std::size_t style = floor == currentFloor ? 2 : (floor > currentFloor ? 0 : 1);
        entity->SetIcon(enemyIcons[style]);
        entity->SetIconColor(enemyColors[style]);
    }
}

void MiniMapFloors::Update() {
    timer += GetWorld().Loop().DeltaTime();
    if (timer < timeToCheck) return;
    timer = 0.0f;
    currentFloor = CheckFloors();
    // A floor number beyond the last texture leaves the current map in place.
    if (auto* minimap = _minimap.Get();
        minimap != nullptr && currentFloor >= 0 && static_cast<std::size_t>(currentFloor) < textures.size())
        minimap->SetMapTexture(textures[static_cast<std::size_t>(currentFloor)]);
    SetEnemyIcon();
}

void MiniMapFloors::DescribeFields(platform::engine::ComponentTypeBuilder<MiniMapFloors>& f) {
    f.Field("textures", &MiniMapFloors::textures)
        .Field("floors", &MiniMapFloors::floors)
        .Field("timeToCheck", &MiniMapFloors::timeToCheck)
        .Field("enemyIcons", &MiniMapFloors::enemyIcons)
        .Field("enemyColors", &MiniMapFloors::enemyColors)
        .Method("SetEnemyIcon", &MiniMapFloors::SetEnemyIcon);
}

}  // namespace ZQ::Scripts::Root::Player
