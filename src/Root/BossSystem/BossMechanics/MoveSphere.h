#pragma once

// MoveSphere: a hazard sphere that, once spawned (StartMovement or SpawnComplete, from scene or
// animation events), chases the player on the ground plane for m_followTime seconds or drifts
// along its own axes, and dies after 10 s when following, else after 4 or 5 whole seconds (game
// time), leaving m_groundTemplate where a ray straight down hits (nothing when it hits nothing).
// Player is shared by every sphere; a sphere that starts while it is unset takes the object tagged
// "Player".

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"

namespace BossSystem::BossMechanics {

class MoveSphere final : public platform::engine::Behaviour {
public:
    static inline platform::engine::ObjectRef<platform::engine::Transform> Player;

    void Start() override;
    void Update() override;
    void StartMovement(bool f);
    void SpawnComplete();
    void DeclareMessages(platform::engine::MessageBinder& m) override;

    float m_speed = 5.0f;                               // authored: units per second
    platform::engine::ObjectTemplate m_groundTemplate;  // authored
    bool m_follow = false;
    float m_followTime = 9.5f;  // seconds

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MoveSphere>& f);

private:
    void StartDeathTimer();

    glm::vec3 m_originalScale{1.0f};
    bool m_spawnDone = false;
};

}  // namespace BossSystem::BossMechanics
