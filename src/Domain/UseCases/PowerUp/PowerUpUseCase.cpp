/*
 * Keeps the active power-ups in an ordered list of stack counts beside a map of countdowns, and
 * derives the combat factors from them on demand. ActivatePowerUp fills both, while TickTimers and
 * ResetPowerUps empty them; each change to the list or a count raises one flag, and the next
 * combined read drops the cached totals. The two combat getters then clamp the combined total and
 * let a presence test override it.
 */
#include "Domain/UseCases/PowerUp/PowerUpUseCase.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Shared/Exceptions.h"
#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"
#include "SystemUtilities/StringHash.h"
#include "platform/core/Assert.h"

namespace Corvel::Domain::UseCases::PowerUp {

using Shared::Helpers;
using Modifiers = Shared::GameDefault::PowerUpModifiers;
using SystemUtilities::StringHash;

namespace {
// The message with "{0}" replaced by the value in its shortest usual form ("4", "0.91").
template <class T>
std::string Fill(std::string_view message, T value) {
    std::ostringstream text;
    text << value;
    std::string filled(message);
    // The message must contain "{0}": without it find gives npos and replace throws
    // std::out_of_range. Only the first occurrence is filled.
    filled.replace(filled.find("{0}"), 3, text.str());
    return filled;
}

constexpr float OneHitKOMultiplier = 999999.0f;
constexpr float MinimumDamageFactor = 0.01f;
}  // namespace

std::vector<std::pair<int, int>>::iterator PowerUpUseCase::Find(int key) {
    return std::find_if(_powerUps.begin(), _powerUps.end(),
                        [key](const auto& entry) { return entry.first == key; });
}

std::vector<std::pair<int, int>>::const_iterator PowerUpUseCase::Find(int key) const {
    return std::find_if(_powerUps.begin(), _powerUps.end(),
                        [key](const auto& entry) { return entry.first == key; });
}

int PowerUpUseCase::StackCount(int powerUpKey) const {
    const auto found = Find(powerUpKey);
    return found == _powerUps.end() ? 0 : found->second;
}

// The pointer leads into the countdown map, so it holds only until that power-up expires or the
// set is reset; copy the value to keep it.
const float* PowerUpUseCase::SecondsLeft(int powerUpKey) const {
    const auto found = _powerUpDuration.find(powerUpKey);
    return found == _powerUpDuration.end() ? nullptr : &found->second;
}

void PowerUpUseCase::ActivatePowerUp(const std::string& powerUpId) {
    _debugService.Log(Helpers::Cyan("PowerUpUseCase.ActivatePowerUp(" + powerUpId + ")"));
    const int key = StringHash::Compute(powerUpId);
    const Entities::PowerUp::PowerUpEntity* entity = nullptr;
    try {
        entity = &_powerUpDataAccess.GetPowerUpById(key);
    } catch (const Shared::KeyNotFoundException&) {
        // A pickup configured with a name no power-up carries: nothing to switch on.
        _debugService.LogError("PowerUpUseCase.ActivatePowerUp(" + powerUpId + ") names no power-up");
        return;
    }

    // Re-activation keeps the entry's place in the list, which matters because totals depend on
    // visiting order. Without self-stacking the count stays as it was, so the cached totals remain
    // valid and the flag is left alone.
    if (auto active = Find(key); active != _powerUps.end()) {
        if (entity->IsStackableSelf) {
            ++active->second;
            _needToRecalculateModifiers = true;
        }
    } else {
        _powerUps.emplace_back(key, 1);
        _needToRecalculateModifiers = true;
    }
    // A permanent power-up gets no countdown entry, so TickTimers never sees it and only a reset
    // ends it.
    if (entity->IsPermanent) return;
    // A refresh restarts the full duration; it never adds time.
    _powerUpDuration[key] = entity->Duration;
}

PowerUpUseCase::Modifier PowerUpUseCase::GetModifier(int key, int count,
                                                     std::string_view modifierName) const {
    const auto& entity = _powerUpDataAccess.GetPowerUpById(key);
    const float value = entity.GetPowerUpModifier<float>(modifierName);
    // Stacks compound here: a value of 1.5 with 2 stacks gives 2.25.
    const float multiplier = std::pow(value, static_cast<float>(count));
    _debugService.Log(Helpers::Cyan(Fill("PowerUpUseCase.GetModifier() Multiplier = {0}", multiplier)));
    return Modifier{multiplier, entity.Priority, entity.IsStackable};
}

float PowerUpUseCase::StackOrUnStackModifiers(float total, bool& stackable, int& priority,
                                              const Modifier& modifier) {
    // With a running total of 4, a modifier of 3 gives 7 when both sides stack, otherwise 3. The
    // priority and stackable flag always become the newcomer's, and the following entries are
    // judged against those.
    total = stackable && modifier.isStackable ? total + modifier.value : modifier.value;
    priority = modifier.priority;
    stackable = modifier.isStackable;
    _debugService.Log(Helpers::Cyan(Fill("PowerUpUseCase.StackOrUnStackModifiers() Modifier = {0}", total)));
    return total;
}

float PowerUpUseCase::GetCurrentPowerUpModifier(std::string_view modifierName) {
    const int nameKey = StringHash::Compute(modifierName);
    if (_needToRecalculateModifiers) {
        _cacheModifierMultipliers.clear();
        _needToRecalculateModifiers = false;
    }
    if (const auto cached = _cacheModifierMultipliers.find(nameKey);
        cached != _cacheModifierMultipliers.end()) {
        _debugService.Log("Looking for cache modifer " + std::string(modifierName));
        return cached->second;
    }

    // Starting unstackable at priority 0 makes the first entry of priority 0 or more replace the
    // empty total. Example, all stackable: priority 1, value 2, 2 stacks gives 4; priority 1,
    // value 3, 1 stack makes 7; priority 0, value 0.5, 2 stacks adds 1, total 8. Were the second
    // not stackable, the total would be 3 and the third would be ignored.
    int priority = 0;
    bool stackable = false;
    float total = 0;
    for (const auto& [key, count] : _powerUps) {
        CORVEL_ASSERT(count >= 1, "an active power-up without a stack");
        const auto& entity = _powerUpDataAccess.GetPowerUpById(key);
        const float value = entity.GetPowerUpModifier<float>(modifierName);
        if (value == 0.0f) continue;  // a missing modifier never replaces nor adds
        if (entity.Priority >= priority) {
            total =
                StackOrUnStackModifiers(total, stackable, priority, GetModifier(key, count, modifierName));
        } else if (stackable && entity.IsStackable) {
            total = total + value * static_cast<float>(count);  // linear below the best priority
        }
    }
    // A total of 0 is cached as well, so a modifier nobody carries is not searched for again until
    // the set changes.
    _cacheModifierMultipliers[nameKey] = total;
    return total;
}

// Priority, value and stacks play no part here, and the result is not cached: the whole set is
// asked on each call, and an empty set gives false.
bool PowerUpUseCase::GetCurrentActiveModifier(std::string_view modifierName) const {
    return std::any_of(_powerUps.begin(), _powerUps.end(), [&](const auto& entry) {
        return _powerUpDataAccess.GetPowerUpById(entry.first).ContainsPowerUpModifier(modifierName);
    });
}

float PowerUpUseCase::GetBulletDamageModifier() {
    float damage = GetCurrentPowerUpModifier(Modifiers::Damage);
    _debugService.Log(Helpers::Cyan(Fill("PowerUpUseCase.GetBulletDamageModifier() pre clamp= {0}", damage)));
    // A total of 0 means that no active power-up contributed, so the neutral factor 1 stands in;
    // the negated test also catches NaN.
    if (!(damage > 0.0f)) damage = 1.0f;
    _debugService.Log(Helpers::Cyan(Fill("PowerUpUseCase.GetBulletDamageModifier() = {0}", damage)));
    if (GetCurrentActiveModifier(Modifiers::OneHitKO)) {
        _debugService.Log(Helpers::Cyan("PowerUpUseCase.GetBulletDamageModifier() = One Hit KO"));
        return OneHitKOMultiplier;
    }
    return damage;
}

float PowerUpUseCase::GetDamageReductionModifier() {
    const float reduction = GetCurrentPowerUpModifier(Modifiers::DamageReduction);
    // A reduction of 0.3 lets 0.7 of the damage through; 1.5 would give -0.5 and is raised to
    // 0.01, so stacked reductions alone never cancel a hit or turn it into healing.
    const float factor = std::max(1.0f - reduction, MinimumDamageFactor);
    _debugService.Log(Helpers::Cyan(Fill("PowerUpUseCase.GetDamageReductionModifier() = {0}", factor)));
    if (GetCurrentActiveModifier(Modifiers::Shield)) {
        _debugService.Log(Helpers::Cyan("PowerUpUseCase.GetDamageReductionModifier() = Shield"));
        return 0.0f;
    }
    return factor;
}

void PowerUpUseCase::TickTimers(float deltaTime) {
    // Expired keys are collected first, since erasing from the map inside the range loop would
    // invalidate its iterator.
    std::vector<int> expired;
    for (auto& [key, secondsLeft] : _powerUpDuration) {
        secondsLeft -= deltaTime;
        if (secondsLeft <= 0.0f) expired.push_back(key);
    }
    // Expiry follows activation order, so the log reads the same on every run.
    std::sort(expired.begin(), expired.end(), [this](int a, int b) { return Find(a) < Find(b); });
    for (const int key : expired) {
        _powerUpDuration.erase(key);
        // Erasing from the vector keeps the remaining entries in order, and the entry goes with
        // all its stacks at once.
        if (auto active = Find(key); active != _powerUps.end()) _powerUps.erase(active);
        _needToRecalculateModifiers = true;
        _debugService.Log(Helpers::Blue(Fill("PowerUpUseCase.TickTimers() = {0} expired", key)));
    }
}

void PowerUpUseCase::ResetPowerUps() {
    _debugService.Log(Helpers::Cyan("PowerUpUseCase.ResetPowerUps()"));
    _powerUps.clear();
    _powerUpDuration.clear();
    // The cached totals are still those of the old set; the flag makes the next read discard them.
    _needToRecalculateModifiers = true;
}

}  // namespace Corvel::Domain::UseCases::PowerUp
