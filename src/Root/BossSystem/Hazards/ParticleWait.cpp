/*
 * Counts down m_time and destroys its object.
 */
#include "Root/BossSystem/Hazards/ParticleWait.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

void ParticleWait::Update() {
    // The authored field is itself the countdown; at zero or below, the first Update ends the
    // object.
    m_time -= GetWorld().Loop().DeltaTime();
    if (m_time <= 0.0f) Destroy(GetGameObject());
}

void ParticleWait::DescribeFields(platform::engine::ComponentTypeBuilder<ParticleWait>& f) {
    f.Field("m_time", &ParticleWait::m_time);
}
