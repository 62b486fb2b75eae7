/*
 * Shows the way to the current mission goal as a line that is recomputed every frame while
 * isActive is set. SetTarget and EnablePath both go through ActivatePathfinder, which sets that
 * flag and starts the wait that clears it, while Update does the drawing. The goal is looked up by
 * targetIndex on each frame, so changing the index redirects a line already on display. The
 * subscriptions exist once the start routine has run through, and _listening records that they do.
 */
#include "Root/Player/Missions/MissionGoalVisualFeedback.h"

#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Hud/InGameHUDManager.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Missions/MissionVisualFeedback.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshTypes.h"
#include "platform/render/LineRenderer.h"

namespace ZQ::Scripts::Root::Player {

void MissionGoalVisualFeedback::Start() {
    // The three polls run in sequence, so one object that never appears holds back everything
    // after it, including the subscriptions.
    StartRoutine([this]() -> platform::async::Task<> {
        path = platform::nav::NavMeshPath();
        lineRenderer =
            Ref<platform::render::LineRenderer>(GetComponentInChildren<platform::render::LineRenderer>(true));
        isActive = false;
        for (;;) {
            // The hub is sought on this object, whereas the HUD and the mission texts are sought
            // in the whole world.
            _levelManager = Ref<LevelManager>(GetComponent<LevelManager>());
            if (_levelManager) break;
            co_await platform::async::WaitForSeconds(0.1f);
        }
        for (;;) {
            _inGameHUDManager = Ref<InGameHUDManager>(FindObjectOfType<InGameHUDManager>());
            if (_inGameHUDManager) break;
            co_await platform::async::WaitForSeconds(0.1f);
        }
        for (;;) {
            _missionVisualFeedback = Ref<MissionVisualFeedback>(FindObjectOfType<MissionVisualFeedback>());
            if (_missionVisualFeedback) break;
            co_await platform::async::WaitForSeconds(0.1f);
        }
        co_await platform::async::Delay(1000);
        // The player is looked up once, with no retry; if none is found, the reference stays empty
        // and Update draws no line.
        if (auto* controller = FindObjectOfType<PlayerController>())
            player = Ref<platform::engine::Transform>(&controller->GetTransform());
        // Keeps a second run of the routine from adding the handlers twice.
        if (_listening) co_return;
        if (auto* hub = _levelManager.Get())
            hub->missionPathfindEvent.Add(this, &MissionGoalVisualFeedback::SetTarget);
        if (auto* hud = _inGameHUDManager.Get())
            hud->OnShowPathToTargetEvent.Add(this, &MissionGoalVisualFeedback::EnablePath);
        _listening = true;
    });
}

// Does nothing when the start routine has not yet subscribed. The flag is cleared so that a
// repeated call removes nothing twice.
void MissionGoalVisualFeedback::OnDisable() {
    if (!_listening) return;
    if (auto* hub = _levelManager.Get())
        hub->missionPathfindEvent.Remove(this, &MissionGoalVisualFeedback::SetTarget);
    if (auto* hud = _inGameHUDManager.Get())
        hud->OnShowPathToTargetEvent.Remove(this, &MissionGoalVisualFeedback::EnablePath);
    _listening = false;
}

// An index outside the list gives null, as does an entry whose object is gone, so callers need a
// single null check. With 3 targets, 0 to 2 are looked up while -1 and 3 give null.
platform::engine::Transform* MissionGoalVisualFeedback::TargetAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= target.size()) return nullptr;
    return target[static_cast<std::size_t>(index)].Get();
}

void MissionGoalVisualFeedback::SetTarget(int index, const std::string& info) {
    (void)info;
    targetIndex = index;
    // The mission texts get the index as well, so that ShowCurrentMission, called from EnablePath,
    // refers to the same mission as the line.
    if (auto* feedback = _missionVisualFeedback.Get()) feedback->missionIndex = index;
    ActivatePathfinder(TargetAt(index));
}

void MissionGoalVisualFeedback::EnablePath() {
    ActivatePathfinder(TargetAt(targetIndex));
    if (auto* feedback = _missionVisualFeedback.Get()) feedback->ShowCurrentMission();
}

// A null target is accepted: isActive still goes on for the usual time, but Update finds no goal
// and keeps the line empty.
void MissionGoalVisualFeedback::ActivatePathfinder(platform::engine::Transform* t) {
    Log().Log("Activate pathfinder for target: " +
              (t != nullptr ? t->GetGameObject().Name() : std::string("none")));
    currentTarget = Ref<platform::engine::Transform>(t);
    isActive = true;
    // The cast comes before the multiplication, so 3.9 gives 3 * 1000 = 3000 ms, and anything from
    // 0 up to but not including 1 gives 0 ms.
    const int wait = static_cast<int>(timeShowingPath) * 1000;
    StartRoutine([this, wait]() -> platform::async::Task<> {
        co_await platform::async::Delay(wait);
        isActive = false;
    });
}

void MissionGoalVisualFeedback::Update() {
    // The key is read even before the start routine has finished; EnablePath copes with the
    // references that are still empty.
    if (GetWorld()
            .Module<platform::input::InputSystem>()
            .GetKeyboard()
            .Key(platform::input::Key::I)
            .WasPressedThisFrame())
        EnablePath();
    auto* line = lineRenderer.Get();
    if (line == nullptr) return;
    platform::engine::Transform* goal = TargetAt(targetIndex);
    if (isActive && !target.empty() && player && goal != nullptr) {
        GetWorld().Module<platform::nav::NavMesh>().CalculatePath(player->Position(), goal->Position(),
                                                                  platform::nav::AllAreas, path);
        // The corners are taken whatever the query returned, and the player's current position is
        // used each frame, so the line follows the player.
        line->SetPositions(path.Corners());
    } else if (line->PositionCount() != 0) {
        // The point count is checked first so that an empty line is not cleared again on every
        // frame.
        line->SetPositions({});
    }
}

void MissionGoalVisualFeedback::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionGoalVisualFeedback>& f) {
    f.Field("target", &MissionGoalVisualFeedback::target)
        .Field("timeShowingPath", &MissionGoalVisualFeedback::timeShowingPath)
        .Method("EnablePath", &MissionGoalVisualFeedback::EnablePath);
}

}  // namespace ZQ::Scripts::Root::Player
