#pragma once

// FaceUp: keeps its object upright. Late in every frame, after movement, the rotation becomes a
// turn about the vertical axis alone, keeping the heading (yaw) and dropping pitch and roll.

#include "platform/engine/Behaviour.h"

class FaceUp final : public platform::engine::Behaviour {
public:
    void LateUpdate() override;
};
