#pragma once

// The set of power-ups active in the running level and the two combat factors it gives.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Domain/DataAccess/IPowerUpDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/PowerUp/IActivatePowerUp.h"
#include "Domain/UseCases/PowerUp/IPowerUp.h"
#include "Domain/UseCases/PowerUp/IPowerUpSystem.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::PowerUp {

// Each active power-up has a stack count (at least 1) and, unless permanent, one countdown in seconds
// shared by all its stacks. Power-ups and modifier names are keyed by the string hash of their names,
// as the power-up data access keys its entities. Bound app-wide, one instance under IActivatePowerUp,
// IPowerUp and IPowerUpSystem. Main thread only.
class PowerUpUseCase final : public IActivatePowerUp, public IPowerUp, public IPowerUpSystem {
public:
    PowerUpUseCase(DataAccess::IPowerUpDataAccess& powerUpDataAccess,
                   Services::Debug::IDebugService& debugService)
        : _powerUpDataAccess(powerUpDataAccess), _debugService(debugService) {}

    void ActivatePowerUp(const std::string& powerUpId) override;
    // The combined value of a modifier name visits the active power-ups in the order they entered the
    // set (not key order): a power-up of priority at least the best so far replaces the total with its
    // value raised to its stack count, or adds that when both it and the previous best stack; a
    // lower-priority stackable one after a stackable best adds value x count. "OneHitKO" and "Shield" are
    // presence tests over the whole set.
    float GetBulletDamageModifier() override;
    float GetDamageReductionModifier() override;
    void TickTimers(float deltaTime) override;
    void ResetPowerUps() override;

    // Stack count of an active power-up (by key); 0 when it is not active.
    int StackCount(int powerUpKey) const;
    // Seconds left of an active power-up's countdown; none for a permanent or inactive one.
    const float* SecondsLeft(int powerUpKey) const;
    bool IsActive(int powerUpKey) const { return StackCount(powerUpKey) > 0; }

private:
    struct Modifier {
        float value = 0;
        int priority = 0;
        bool isStackable = false;
    };

    std::vector<std::pair<int, int>>::iterator Find(int key);
    std::vector<std::pair<int, int>>::const_iterator Find(int key) const;
    Modifier GetModifier(int key, int count, std::string_view modifierName) const;
    float GetCurrentPowerUpModifier(std::string_view modifierName);
    float StackOrUnStackModifiers(float total, bool& stackable, int& priority, const Modifier& modifier);
    bool GetCurrentActiveModifier(std::string_view modifierName) const;

    DataAccess::IPowerUpDataAccess& _powerUpDataAccess;
    Services::Debug::IDebugService& _debugService;
    // (key, stack count) in the order of entering the active set.
    std::vector<std::pair<int, int>> _powerUps;
    // Seconds left; only active power-ups that are not permanent.
    std::unordered_map<int, float> _powerUpDuration;
    // Last combined value per modifier-name key.
    // Cached until the active set changes, because combat reads the values on every hit.
    std::unordered_map<int, float> _cacheModifierMultipliers;
    bool _needToRecalculateModifiers = false;
};

}  // namespace Corvel::Domain::UseCases::PowerUp

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::PowerUp::PowerUpUseCase> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::DataAccess::IPowerUpDataAccess,
                                                     Corvel::Shared::InjectionReferences::PowerUp>,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
