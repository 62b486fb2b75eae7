/*
 * Moves a sphere each frame and ends its life through a separate routine. Update does nothing
 * until StartMovement or SpawnComplete sets m_spawnDone; from then on it moves the sphere while
 * the routine begun by StartDeathTimer waits out the lifetime. Both depend on m_follow, so
 * StartMovement stores that flag before it starts the timer.
 */
#include "Root/BossSystem/BossMechanics/MoveSphere.h"

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsScene.h"

namespace BossSystem::BossMechanics {

void MoveSphere::DeclareMessages(platform::engine::MessageBinder& m) {
    Behaviour::DeclareMessages(m);
    m.On("StartMovement", &MoveSphere::StartMovement);
    m.On("SpawnComplete", &MoveSphere::SpawnComplete);
}

void MoveSphere::Start() {
    if (!Player)
        if (platform::engine::GameObject* player = GetWorld().FindWithTag("Player"))
            Player = &player->GetTransform();
}

void MoveSphere::StartMovement(bool f) {
    m_follow = f;
    m_originalScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    m_spawnDone = true;
    StartDeathTimer();
}

void MoveSphere::SpawnComplete() {
    m_spawnDone = true;
    StartDeathTimer();
}

void MoveSphere::Update() {
    if (!m_spawnDone) return;
    const float dt = GetWorld().Loop().DeltaTime();
    platform::engine::Transform& self = GetTransform();
    const platform::engine::Transform* player = Player.Get();
    // Only this branch uses up m_followTime, and once it is below zero the sphere drifts until it
    // dies. With the default 9.5 s and a following lifetime of 10 s, it drifts for about the last
    // half second.
    if (m_follow && m_followTime >= 0.0f) {
        m_followTime -= dt;
        // The chase time has already been reduced, so without a player the sphere stands still but
        // the chase still runs out.
        if (player == nullptr) return;
        const glm::vec3 at = player->Position();
        // Keeping the sphere's own y means it closes in on x and z only and holds its height.
        const glm::vec3 target(at.x, self.Position().y, at.z);
        const glm::vec3 toTarget = target - self.Position();
        const float distance = glm::length(toTarget);
        const float step = m_speed * dt;
        // A target within one step is taken exactly, which prevents overshoot, and a zero distance
        // does not reach the division. At speed 5 and dt 0.02 the step is 0.1, so a gap of 0.06 is
        // closed at once.
        self.SetPosition(distance <= step || distance == 0.0f ? target
                                                              : self.Position() + toTarget / distance * step);
    } else {
        self.Translate(glm::vec3(m_speed * 0.7f, 0.0f, m_speed * 0.25f) * dt);
    }
}

void MoveSphere::StartDeathTimer() {
    const float lifetime =
        m_follow ? 10.0f : static_cast<float>(GetWorld().Module<SolvaneAI::Runtime::AIRandom>().Range(4, 6));
    // lifetime is captured by value because the routine resumes after this call has returned.
    StartRoutine([this, lifetime]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(lifetime);
        platform::physics::RaycastHit hit;
        // The position is read after the wait, so the ray starts where the sphere ended up, not
        // where it spawned.
        const platform::physics::Ray down{GetTransform().Position(), glm::vec3(0, -1, 0)};
        if (platform::physics::PhysicsScene::Of(GetWorld()).Raycast(down, hit) && !m_groundTemplate.IsEmpty())
            GetWorld().Instantiate(m_groundTemplate, hit.point, glm::quat(1, 0, 0, 0));
        Destroy(GetGameObject());
    });
}

void MoveSphere::DescribeFields(platform::engine::ComponentTypeBuilder<MoveSphere>& f) {
    f.Field("m_speed", &MoveSphere::m_speed)
        .Field("m_groundTemplate", &MoveSphere::m_groundTemplate)
        .Field("m_follow", &MoveSphere::m_follow)
        .Field("m_followTime", &MoveSphere::m_followTime)
        .Method("SpawnComplete", &MoveSphere::SpawnComplete);
}

}  // namespace BossSystem::BossMechanics
