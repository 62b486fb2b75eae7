/*
 * Takes a snapshot of a spline as world points. Start lowers the object before GetNodes runs,
 * because TransformPoint uses the transform as it is at that moment; moving the object later
 * leaves the stored points unchanged.
 */
#include "Root/DungeonStuff/BossPathController.h"

#include <string>

#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::DungeonStuff {

void BossPathController::Start() {
    auto& t = GetTransform();
    const glm::vec3 p = t.Position();
    t.SetPosition(glm::vec3(p.x, 0.0f, p.z));
    spline = GetComponent<platform::render::SplineContainer>();
    GetNodes();
}

void BossPathController::GetNodes() {
    // Clearing first lets a repeated call replace the nodes rather than append duplicates.
    pathNodes.clear();
    const auto* container = spline.Get();
    const auto* first = container != nullptr ? container->FirstSpline() : nullptr;
    Log().Log("Nodes: " + std::to_string(first != nullptr ? first->Knots.size() : 0));
    if (first == nullptr) return;
    for (const auto& knot : first->Knots)
        pathNodes.push_back(GetTransform().TransformPoint(knot.Position));
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
