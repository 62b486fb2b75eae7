/*
 * Releases dives one by one by activating objects placed in lanes, while a shield is up and the
 * awake flag is cleared. PlayMechanic resets the shared lists and counters and starts one or two
 * Wave routines; Tick measures time separately, and IsPlayingMechanic combines both. The waves
 * pause on game time, the minimum duration counts frame time.
 */
#include "Root/BossSystem/BossMechanics/DiveBomb.h"

#include <algorithm>

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

void DiveBomb::PlayMechanic() {
    // The lists and counters must be reset before a wave starts, since Wave reads and extends
    // them.
    _rightLeft.clear();
    _frontBack.clear();
    _currentTime = 0.0f;
    _spawnedDiveBombs = 0;
    if (auto* status = _awakeStatus.Get()) status->SetAwake(false);
    if (platform::engine::GameObject* shield = _bossShield.Get()) shield->SetActive(true);
    StartWave(true);
    if (frontAndBackAtSameTime) StartWave(false);
}

void DiveBomb::StartWave(bool sides) {
    StartRoutine([this, sides]() { return Wave(sides); });
}

platform::async::Task<> DiveBomb::Wave(bool sides) {
    const int amount = sides ? _amountofRightLeft : _amountofFrontBack;
    const int lanes = sides ? 6 : 7;
    // The list is static, so this reference stays valid across the awaits below.
    std::vector<int>& used = sides ? _rightLeft : _frontBack;
    SolvaneAI::Runtime::AIRandom& random = GetWorld().Module<SolvaneAI::Runtime::AIRandom>();
    for (int n = 0; n < amount; ++n) {
        if (static_cast<int>(used.size()) >= lanes) {
            // Every lane is taken: no draw could ever succeed.
            Log().LogError("DiveBomb on '" + Name() + "' has no free lane left");
            break;
        }
        int lane = random.Range(0, lanes);
        // Redraws at most once per frame until a free lane comes up. The check above guarantees
        // that one exists when the loop is entered.
        while (std::find(used.begin(), used.end(), lane) != used.end()) {
            lane = random.Range(0, lanes);
            co_await platform::async::EndOfFrame();
        }
        // A lane counts as used for both directions: after a left dive in lane 2, no right dive
        // takes lane 2 in this play.
        used.push_back(lane);
        const bool second = random.Range(0, 2) == 1;
        const Objects& objects =
            sides ? (second ? _diveBombLeft : _diveBombRight) : (second ? _diveBombBack : _diveBombFront);
        if (static_cast<std::size_t>(lane) < objects.size())
            if (platform::engine::GameObject* dive = objects[static_cast<std::size_t>(lane)].Get())
                dive->SetActive(true);
        // Counted even if the lane has no object, so a gap in the authored lists does not keep the
        // mechanic from ending.
        _spawnedDiveBombs += 1;
        co_await platform::async::DelayGame(m_diveTime);
    }
    // Reached after the last side dive's delay, so the front/back wave keeps the same spacing.
    if (sides && !frontAndBackAtSameTime) StartWave(false);
}

void DiveBomb::Tick() {
    _currentTime += GetWorld().Loop().DeltaTime();
}

bool DiveBomb::IsPlayingMechanic() {
    // With the defaults, 6 dives must be released and 3 + 3 * 4 = 15 seconds must pass. The dives
    // start at 0, 2.8, 5.6, 8.4, 11.2 and 14 seconds when no lane is redrawn and both clocks
    // agree, so time decides the end.
    return _spawnedDiveBombs < _amountofRightLeft + _amountofFrontBack ||
           _currentTime < static_cast<float>(_amountofFrontBack + _amountofRightLeft * m_multiplierTime);
}

void DiveBomb::ExitMechanic() {
    if (auto* status = _awakeStatus.Get()) status->SetAwake(true);
    if (platform::engine::GameObject* shield = _bossShield.Get()) shield->SetActive(false);
}

void DiveBomb::DescribeFields(platform::engine::ComponentTypeBuilder<DiveBomb>& f) {
    f.Field("_diveBombRight", &DiveBomb::_diveBombRight)
        .Field("_diveBombLeft", &DiveBomb::_diveBombLeft)
        .Field("_diveBombFront", &DiveBomb::_diveBombFront)
        .Field("_diveBombBack", &DiveBomb::_diveBombBack)
        .Field("m_mark", &DiveBomb::m_mark)
        .Field("_awakeStatus", &DiveBomb::_awakeStatus)
        .Field("_bossShield", &DiveBomb::_bossShield)
        .Field("_amountofRightLeft", &DiveBomb::_amountofRightLeft)
        .Field("_amountofFrontBack", &DiveBomb::_amountofFrontBack)
        .Field("frontAndBackAtSameTime", &DiveBomb::frontAndBackAtSameTime)
        .Field("m_diveTime", &DiveBomb::m_diveTime)
        .Field("m_multiplierTime", &DiveBomb::m_multiplierTime);
}
