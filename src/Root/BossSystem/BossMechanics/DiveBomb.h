#pragma once

// DiveBomb ("Brave Justice"): behind a shield, waves of dives sweep through lanes.

#include <vector>

#include "Root/BossSystem/BossMechanic.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

// The waves run to their end even after the mechanic has ended.
class DiveBomb final : public BossFight::BossSystem::BossMechanic {
public:
    using Objects = std::vector<platform::engine::ObjectRef<platform::engine::GameObject>>;

    // The used-lane lists are shared by every dive bomb.
    static inline std::vector<int> _rightLeft;  // side lanes used in the current play
    static inline std::vector<int> _frontBack;  // front/back lanes used in the current play

    std::string MechanicName() override { return "Brave Justice"; }
    // Behind a shield (awake flag cleared), waves of dives sweep through lanes drawn at random without
    // repeats: _amountofRightLeft side dives (lanes 0-5, left or right at random), then
    // _amountofFrontBack front/back dives (lanes 0-6), m_diveTime ms of game time apart; with
    // frontAndBackAtSameTime both waves start together.
    void PlayMechanic() override;
    // Until every dive is released and at least _amountofFrontBack + _amountofRightLeft x
    // m_multiplierTime seconds (frame time) have passed.
    bool IsPlayingMechanic() override;
    int MechanicType() override { return 0; }
    platform::engine::Transform* GetMarker() override { return m_mark.Get(); }
    void Tick() override;
    void ExitMechanic() override;
    void AnimationDone() override {}
    void PlayLine() {}

    int SpawnedDiveBombs() const { return _spawnedDiveBombs; }

    // ---- authored
    Objects _diveBombRight, _diveBombLeft;  // 6 lanes each
    Objects _diveBombFront, _diveBombBack;  // 7 lanes each
    platform::engine::ObjectRef<platform::engine::Transform> m_mark;
    platform::engine::ObjectRef<SolvaneAI::Runtime::Components::AIAwakeStatus> _awakeStatus;
    platform::engine::ObjectRef<platform::engine::GameObject> _bossShield;
    int _amountofRightLeft = 3;
    int _amountofFrontBack = 3;
    bool frontAndBackAtSameTime = false;
    int m_diveTime = 2800;     // milliseconds between dives of one wave
    int m_multiplierTime = 4;  // seconds per side dive in the minimum duration

    static void DescribeFields(platform::engine::ComponentTypeBuilder<DiveBomb>& f);

private:
    platform::async::Task<> Wave(bool sides);
    void StartWave(bool sides);

    float _currentTime = 0.0f;  // seconds since the play started
    int _spawnedDiveBombs = 0;
};
