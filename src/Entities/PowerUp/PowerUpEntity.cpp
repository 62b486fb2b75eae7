/*
 * Adds entries to the modifier table and tests for them by key.
 */
#include "Entities/PowerUp/PowerUpEntity.h"

namespace Corvel::Entities::PowerUp {

void PowerUpEntity::AddPowerUpModifier(std::string_view key, ModifierValue value) {
    // Without this check, emplace would leave the existing entry in place and drop the new value
    // silently.
    if (_modifiers.contains(key)) {
        throw Shared::ArgumentException::DuplicateKey(std::string(key));
    }
    _modifiers.emplace(std::string(key), value);
}

bool PowerUpEntity::ContainsPowerUpModifier(std::string_view key) const {
    return _modifiers.contains(key);
}

}  // namespace Corvel::Entities::PowerUp
