#pragma once

// Removes its object m_time seconds (frame time) after it starts.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

class ParticleWait final : public platform::engine::Behaviour {
public:
    void Update() override;

    float m_time = 1.5f;  // authored: seconds

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ParticleWait>& f);
};
