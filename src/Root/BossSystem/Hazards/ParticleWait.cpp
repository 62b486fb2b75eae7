#include "Root/BossSystem/Hazards/ParticleWait.h"

#include "platform/engine/World.h"

void ParticleWait::Update() {
    m_time -= GetWorld().Loop().DeltaTime();
    if (m_time <= 0.0f) Destroy(GetGameObject());
}
