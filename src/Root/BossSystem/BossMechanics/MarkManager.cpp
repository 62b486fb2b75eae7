/*
 * Picks target markers and shows or hides them, using each marker object's active flag as the sole
 * record of whether it is taken. Both searches return an index without claiming it, so a caller
 * has to activate the marker before it searches again.
 */
#include "Root/BossSystem/BossMechanics/MarkManager.h"

#include <limits>

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

// An empty reference is not free. The index is not checked here; callers must keep it below
// m_marks.size().
bool MarkManager::IsFree(std::size_t index) const {
    const platform::engine::GameObject* mark = m_marks[index].Get();
    return mark != nullptr && !mark->ActiveSelf();
}

platform::engine::GameObject* MarkManager::Marker(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_marks.size()) return nullptr;
    return m_marks[static_cast<std::size_t>(index)].Get();
}

int MarkManager::GetRandomMarker() const {
    std::vector<int> free;
    for (std::size_t i = 0; i < m_marks.size(); ++i)
        if (IsFree(i)) free.push_back(static_cast<int>(i));
    if (free.empty()) return -1;
    const int pick =
        GetWorld().Module<SolvaneAI::Runtime::AIRandom>().Range(0, static_cast<int>(free.size()));
    // The draw is a position in the free list, not a marker index: with markers 1, 4 and 5 free, a
    // draw of 2 returns 5.
    return free[static_cast<std::size_t>(pick)];
}

int MarkManager::GetInActiveMarkerClosestToPlayer() const {
    // The transform found is kept in m_player, which is mutable so that this const search can
    // store it.
    if (!m_player)
        if (platform::engine::GameObject* tagged = GetWorld().FindWithTag("Player"))
            m_player = &tagged->GetTransform();
    const platform::engine::Transform* player = m_player.Get();
    if (player == nullptr) return -1;
    const glm::vec3 at = player->Position();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        if (!IsFree(i)) continue;
        // Dereferenced without a check because IsFree has already ruled out an empty reference.
        const float d = glm::distance(m_marks[i]->GetTransform().Position(), at);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void MarkManager::SetMarkerActive(int index, bool active) {
    if (platform::engine::GameObject* mark = Marker(index)) mark->SetActive(active);
}

void MarkManager::SetAllMarkersActive(bool active) {
    for (const auto& m : m_marks)
        if (platform::engine::GameObject* mark = m.Get()) mark->SetActive(active);
}

void MarkManager::DescribeFields(platform::engine::ComponentTypeBuilder<MarkManager>& f) {
    f.Field("m_marks", &MarkManager::m_marks).Field("m_player", &MarkManager::m_player);
}
