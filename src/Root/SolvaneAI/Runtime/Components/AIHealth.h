#pragma once

// AIHealth: the health of a behaviour-tree enemy or boss as successive bars, with a count of lives:
// the bars that may still be lost before it dies.

#include <glm/glm.hpp>
#include <vector>

#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Components {

// Events are raised synchronously, inside TakeDamage. Main thread only.
class AIHealth final : public platform::engine::Behaviour {
public:
    void Start() override;

    // A hit of `bulletDamage` points; `hitPoint` is not used. Counts only while the enemy is awake (its
    // AIAwakeStatus on the same object, found at start); asleep, a hit changes and raises nothing. A hit
    // lowers the current bar and raises OnHPChange(fraction) and OnDamage(fraction, false), the fraction
    // being the bar's remaining share (0 or below for an emptied bar). A bar at 0 or below is lost while
    // lives remain (lives - 1, the next bar, the last one reused, filled; damage beyond the emptied bar is
    // not carried over; then OnHPChange(1), OnLiveLost(lives), OnDamage(1, false)); with no lives left the
    // enemy dies: OnDeath, then its object is destroyed (at the end of the frame); hits after that change and
    // raise nothing, so a death is raised once even when several hits land in its frame.
    void TakeDamage(float bulletDamage, const glm::vec3& hitPoint);

    // Current hit points divided by _health (equal to the bar's share only for bars of that size).
    float CurrentHealth() const { return _currentHealth / _health; }
    int Lives() const { return _lives; }

    float _health = 100.0f;  // authored: hit points, what CurrentHealth divides by
    int _lives = 1;          // authored: bars that may still be lost before death
    platform::engine::Event<> OnDeath;
    platform::engine::Event<int> OnLiveLost;        // lives left: at start and whenever a bar is lost
    platform::engine::Event<float, bool> OnDamage;  // the bar's share, and false
    platform::engine::Event<float> OnHPChange;      // the bar's share
    std::vector<float> healthValues{100.0f, 200.0f, 300.0f};  // authored: each bar's size, in order of use

    int CurrentHealthIndex() const { return currentHealthIndex; }
    float CurrentHitPoints() const { return _currentHealth; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AIHealth>& f);

private:
    float BarSize() const;

    float _currentHealth = 0.0f;  // run time: hit points left in the current bar
    platform::engine::ObjectRef<AIAwakeStatus> _aiAwakeStatus;  // run time, found at start
    int currentHealthIndex = 0;                                 // run time
};

}  // namespace SolvaneAI::Runtime::Components
