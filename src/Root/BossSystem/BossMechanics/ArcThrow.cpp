/*
 * Carries out a boss's arcing throw at a floor marker: choosing a marker, marking it active, then
 * flying a projectile to it in a coroutine. The flight is timed by game time and split into a
 * rising and a falling half that meet at the top of the arc. Whether the throw completes or cannot
 * start, Fly releases its marker and then calls OnLanded.
 */
#include "Root/BossSystem/BossMechanics/ArcThrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/async/Waits.h"
#include "platform/engine/World.h"

namespace BossSystem::BossMechanics {

namespace {

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? glm::vec3(0.0f) : v / length;
}

}  // namespace

// Builds the arc's peak offset, perpendicular to the flight line and in its vertical plane. From
// (0,0,0) to (10,0,0) with factor 1, side is (0,0,-1), lift is (0,1,0) and the result is (0,5,0).
// A straight vertical throw has no side vector, so it gets no arc.
glm::vec3 computeArcVector(const glm::vec3& start, const glm::vec3& destination, float factor) {
    const glm::vec3 d = destination - start;
    const float distance = glm::length(d);
    const glm::vec3 n = distance <= 0.00001f ? glm::vec3(0.0f) : d / distance;
    const glm::vec3 side = NormalizedOrZero(glm::cross(glm::vec3(0, 1, 0), n));
    const glm::vec3 lift = NormalizedOrZero(glm::cross(n, side));
    return lift * distance * 0.5f * factor;
}

// Prefers the marker reported as closest to the player and falls back to a random one when that
// gives -1. Without a manager the result is -1.
int ArcThrow::PickTarget() const {
    const MarkManager* marks = _markManager.Get();
    if (marks == nullptr) return -1;
    const int closest = marks->GetInActiveMarkerClosestToPlayer();
    if (closest != -1) return closest;
    return marks->GetRandomMarker();
}

void ArcThrow::SetBossTrigger(const char* trigger) const {
    if (const BossFight::BossSystem::Boss* boss = _boss.Get())
        if (platform::animation::Animator* animator = boss->AnimatorBoss()) animator->SetTrigger(trigger);
}

void ArcThrow::SetRangeIdle(bool value) const {
    if (const BossFight::BossSystem::Boss* boss = _boss.Get())
        if (platform::animation::Animator* animator = boss->AnimatorBoss())
            animator->SetBool("RangeIdle", value);
}

void ArcThrow::TakeMarker(int i) {
    MarkManager* marks = _markManager.Get();
    if (marks == nullptr) return;
    // m_mark keeps its former value when index i has no object.
    if (platform::engine::GameObject* marker = marks->Marker(i)) m_mark = &marker->GetTransform();
    marks->SetMarkerActive(i, true);
}

platform::async::Task<> ArcThrow::Fly(int i) {
    const platform::engine::Transform* spawn = m_fireSpawn.Get();
    const MarkManager* marks = _markManager.Get();
    const platform::engine::GameObject* marker = marks != nullptr ? marks->Marker(i) : nullptr;
    if (spawn == nullptr || marker == nullptr || m_fireTemplate.IsEmpty()) {
        Log().LogError("A throw of '" + Name() + "' has no spawn point, marker or projectile");
        // Releases the marker and reports a landing even though nothing flew, so whoever counts on
        // OnLanded is not left waiting.
        if (MarkManager* m = _markManager.Get()) m->SetMarkerActive(i, false);
        OnLanded();
        co_return;
    }
    const glm::vec3 start = spawn->Position();
    // Read once, so a marker that moves during the flight is not followed.
    const glm::vec3 destination = marker->GetTransform().Position();
    // Held as a reference and resolved on each frame, because the projectile may be destroyed in
    // flight; the timing then runs on without it.
    platform::engine::ObjectRef<platform::engine::GameObject> projectile =
        &GetWorld().Instantiate(m_fireTemplate, start, glm::quat(1, 0, 0, 0));

    const platform::loop::MainLoop& loop = GetWorld().Loop();
    const glm::vec3 arcVector = computeArcVector(start, destination, m_arcFactor);
    const glm::vec3 halfDestination = (start + destination) * 0.5f;
    const float duration = m_throwDurationInSeconds;
    const float halfDuration = duration / 2.0f;
    const double began = loop.GameTime();
    const double timeToEnd = began + duration;
    const double timeToEndHalf = began + halfDuration;
    constexpr float pi = std::numbers::pi_v<float>;
    glm::vec3 position = start;

    auto now = [&loop] { return loop.GameTime(); };
    // Rising half: t goes from 0 to 1 while the sine eases the lift in. With a duration of 2, at
    // 0.5 s t is 0.5, the base point is a quarter of the way along and the lift is about 0.71 of
    // arcVector. A zero duration skips both loops, so halfDuration is not divided by.
    while (now() < timeToEndHalf) {
        const float t =
            std::clamp(1.0f - static_cast<float>(timeToEndHalf - now()) / halfDuration, 0.0f, 1.0f);
        position =
            glm::mix(start, halfDestination, t) + arcVector * std::clamp(std::sin(t * pi / 2.0f), 0.0f, 1.0f);
        if (platform::engine::GameObject* p = projectile.Get()) p->GetTransform().SetPosition(position);
        co_await platform::async::NextFrame();
    }
    // Falling half: the cosine starts at 1, so it continues from halfDestination plus arcVector,
    // where the sine ended, and fades to 0 at the marker.
    while (now() < timeToEnd) {
        const float t = std::clamp(1.0f - static_cast<float>(timeToEnd - now()) / halfDuration, 0.0f, 1.0f);
        position = glm::mix(halfDestination, destination, t) +
                   arcVector * std::clamp(std::cos(t * pi / 2.0f), 0.0f, 1.0f);
        if (platform::engine::GameObject* p = projectile.Get()) p->GetTransform().SetPosition(position);
        co_await platform::async::NextFrame();
    }

    if (platform::engine::GameObject* p = projectile.Get()) {
        // Uses the position last set, which can be slightly short of the destination because the
        // loop ends on time and not on arrival.
        position = p->GetTransform().Position();
        if (!m_explosionTemplate.IsEmpty())
            GetWorld().Instantiate(m_explosionTemplate, position, glm::quat(1, 0, 0, 0));
        if (CinematicEntry* cinematic = _Cinematic.Get()) cinematic->ShakeCamera();
        Destroy(*p);
    }
    // Released before OnLanded, so code run from there already sees this marker as free.
    if (MarkManager* m = _markManager.Get()) m->SetMarkerActive(i, false);
    OnLanded();
}

}  // namespace BossSystem::BossMechanics
