#pragma once

// Draws, for `timeShowingPath` seconds (cut to whole seconds, real time), a line along the walkable
// path from the player to the current mission goal: on every pathfind event of the level hub, on
// the HUD's path button and on the I key. The line gets exactly the path query's corners each
// frame while it is on, and no points otherwise (also when no path is found). Each activation runs
// its own wait, so the first of two overlapping ones switches the line off.
//
// Sits on the level hub's object; the start routine (game time) polls every 0.1 s for the hub, the
// HUD and the mission texts, then subscribes 1000 ms (real time) later. Main loop only.

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshPath.h"

namespace platform::render {
class LineRenderer;
}

namespace ZQ::Scripts::Root::Player {

class LevelManager;
class InGameHUDManager;
class MissionVisualFeedback;

class MissionGoalVisualFeedback final : public platform::engine::Behaviour {
public:
    template <typename T>
    using Ref = platform::engine::ObjectRef<T>;

    Ref<platform::render::LineRenderer> lineRenderer;  // taken from the children at start
    Ref<platform::engine::Transform> player;
    std::vector<Ref<platform::engine::Transform>> target;  // authored: one per pathfind index
    Ref<platform::engine::Transform> currentTarget;
    bool isActive = false;
    platform::nav::NavMeshPath path;
    float timeShowingPath = 3.0f;  // seconds of real time, cut to whole seconds
    int targetIndex = 0;
    Ref<LevelManager> _levelManager;
    Ref<InGameHUDManager> _inGameHUDManager;
    Ref<MissionVisualFeedback> _missionVisualFeedback;

    void Start() override;
    void OnDisable() override;
    void Update() override;

    void SetTarget(int targetIndex, const std::string& info);
    void EnablePath();
    void ActivatePathfinder(platform::engine::Transform* t);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionGoalVisualFeedback>& f);

private:
    platform::engine::Transform* TargetAt(int index) const;
    bool _listening = false;
};

}  // namespace ZQ::Scripts::Root::Player
