#pragma once

// ResetMechanicTimer: restarts the current phase's timeline (clock 0), so the phase loops. A
// walk-to mechanic (type 0) that finishes at once.

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/BossMechanic.h"
#include "platform/engine/FieldsForward.h"

class ResetMechanicTimer final : public BossFight::BossSystem::BossMechanic {
public:
    std::string MechanicName() override { return ""; }
    void PlayMechanic() override {
        if (BossFight::BossSystem::Boss* boss = m_boss.Get()) boss->ResetMechanic();
    }
    bool IsPlayingMechanic() override { return false; }
    int MechanicType() override { return 0; }
    platform::engine::Transform* GetMarker() override { return &GetTransform(); }
    void Tick() override {}
    void ExitMechanic() override {}
    void AnimationDone() override {}

    platform::engine::ObjectRef<BossFight::BossSystem::Boss> m_boss;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ResetMechanicTimer>& f);
};
