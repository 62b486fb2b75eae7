#pragma once

// BombDrop ("Air Strike"): a volley every m_time seconds (frame time) from the boss's arrival,
// each of one throw (m_multiplier throws with _allowMultiple) at the free marker nearest the
// player; a volley waits for the throw animation's release point. The first volley time that finds
// m_amountToThrow x m_multiplier throws made ends the mechanic (_firing 0) without throwing.

#include "Root/BossSystem/BossMechanics/ArcThrow.h"
#include "platform/engine/FieldsForward.h"

namespace BossSystem::BossMechanics {

class BombDrop final : public ArcThrow {
public:
    std::string MechanicName() override { return "Air Strike"; }
    void PlayMechanic() override;
    bool IsPlayingMechanic() override;
    void Tick() override;
    void ExitMechanic() override;

    int Firing() const { return _firing; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<BombDrop>& f);

private:
    void Throw(int i);
    void OnLanded() override { _firing -= 1; }

    int _firing = 1;  // 1 + projectiles started and not yet landed; 0 ends the mechanic
};

}  // namespace BossSystem::BossMechanics
