#pragma once

// One configured power-up. Id is the content library's key of the power-up asset (the string hash
// of the asset's name). The modifier table maps a modifier name (GameDefault::PowerUpModifiers:
// "Shield" and "OneHitKO" flags, "Speed", "Damage" and "DamageReduction" floats) to a flag or a
// float, and holds only the modifiers the asset switches on.
//
// Note the constructor's argument order: priority comes before isStackableSelf, unlike the fields.

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Shared/Exceptions.h"
#include "platform/json/Describe.h"

namespace Corvel::Entities::PowerUp {

class PowerUpEntity {
public:
    using ModifierValue = std::variant<bool, float>;
    using ModifierTable = std::map<std::string, ModifierValue, std::less<>>;

    int Id = 0;
    bool IsPermanent = false;
    float Duration = 0;  // seconds
    bool IsStackable = false;
    bool IsStackableSelf = false;
    int Priority = 0;

    PowerUpEntity() = default;
    PowerUpEntity(int id, bool isPermanent, float duration, bool isStackable, int priority,
                  bool isStackableSelf)
        : Id(id),
          IsPermanent(isPermanent),
          Duration(duration),
          IsStackable(isStackable),
          IsStackableSelf(isStackableSelf),
          Priority(priority) {}
    PowerUpEntity(int id, bool isPermanent, float duration, bool isStackable, int priority,
                  bool isStackableSelf, ModifierTable modifiers)
        : PowerUpEntity(id, isPermanent, duration, isStackable, priority, isStackableSelf) {
        _modifiers = std::move(modifiers);
    }

    // Adds one entry; a key the table holds raises ArgumentException and keeps the first entry.
    void AddPowerUpModifier(std::string_view key, ModifierValue value);
    bool ContainsPowerUpModifier(std::string_view key) const;

    // The value stored under key as T (bool or float); T's zero value (false, 0) when the key has
    // no entry. Reading an entry as the other kind raises InvalidCastException.
    template <class T>
    T GetPowerUpModifier(std::string_view key) const {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, float>, "modifiers are flags or floats");
        const auto found = _modifiers.find(key);
        if (found == _modifiers.end()) return T{};
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        throw Shared::InvalidCastException(
            "The power-up modifier '" + std::string(key) + "' is stored as " +
            (std::holds_alternative<bool>(found->second) ? "a flag" : "a number") +
            " and cannot be read as " + (std::is_same_v<T, bool> ? "a flag" : "a number") + ".");
    }

    const ModifierTable& Modifiers() const { return _modifiers; }

private:
    ModifierTable _modifiers;
};

}  // namespace Corvel::Entities::PowerUp

template <>
constexpr auto platform::json::Describe<Corvel::Entities::PowerUp::PowerUpEntity>() {
    return platform::json::Record(
               "PowerUpEntity", platform::json::Field("Id", &Corvel::Entities::PowerUp::PowerUpEntity::Id),
               platform::json::Field("IsPermanent", &Corvel::Entities::PowerUp::PowerUpEntity::IsPermanent),
               platform::json::Field("Duration", &Corvel::Entities::PowerUp::PowerUpEntity::Duration),
               platform::json::Field("IsStackable", &Corvel::Entities::PowerUp::PowerUpEntity::IsStackable),
               platform::json::Field("IsStackableSelf",
                                     &Corvel::Entities::PowerUp::PowerUpEntity::IsStackableSelf),
               platform::json::Field("Priority", &Corvel::Entities::PowerUp::PowerUpEntity::Priority))
        .BuiltByConstructor();
}
