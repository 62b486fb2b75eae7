#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace SolvaneAI::Runtime::Components {

namespace {

// The shortest text that reads back as the same float ("30", "12.5").
std::string FloatText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

float AIHealth::BarSize() const {
    // Without authored bars the reference value stands in for the one bar.
    if (healthValues.empty()) return _health;
    return healthValues[static_cast<std::size_t>(currentHealthIndex)];
}

void AIHealth::Start() {
    _currentHealth = BarSize();
    _aiAwakeStatus = GetComponent<AIAwakeStatus>();
    OnLiveLost.Raise(_lives);
}

void AIHealth::TakeDamage(float bulletDamage, const glm::vec3& hitPoint) {
    (void)hitPoint;
    // Dead: its object goes at the end of the frame, and later hits of that frame (the rest of a
    // shotgun's pellets) must not die again.
    if (GetGameObject().IsDestroyed()) return;
    const AIAwakeStatus* status = _aiAwakeStatus.Get();
    if (status == nullptr || !status->GetAwake()) return;
    Log().Log("AIHealth TakeDamage " + FloatText(bulletDamage));
    _currentHealth = _currentHealth - bulletDamage;
    const float fraction = _currentHealth / BarSize();
    OnHPChange.Raise(fraction);
    OnDamage.Raise(fraction, false);
    if (_currentHealth > 0.0f) return;
    if (_lives <= 0) {
        OnDeath.Raise();
        Destroy(GetGameObject());
        return;
    }
    _lives = _lives - 1;
    const int last = healthValues.empty() ? 0 : static_cast<int>(healthValues.size()) - 1;
    if (currentHealthIndex + 1 <= last) currentHealthIndex = currentHealthIndex + 1;
    _currentHealth = BarSize();
    OnHPChange.Raise(1.0f);
    OnLiveLost.Raise(_lives);
    OnDamage.Raise(1.0f, false);
}

void AIHealth::DescribeFields(platform::engine::ComponentTypeBuilder<AIHealth>& f) {
    f.Field("_health", &AIHealth::_health)
        .Field("_lives", &AIHealth::_lives)
        .Field("OnDeath", &AIHealth::OnDeath)
        .Field("OnLiveLost", &AIHealth::OnLiveLost)
        .Field("OnDamage", &AIHealth::OnDamage)
        .Field("OnHPChange", &AIHealth::OnHPChange)
        .Field("healthValues", &AIHealth::healthValues);
}

}  // namespace SolvaneAI::Runtime::Components
