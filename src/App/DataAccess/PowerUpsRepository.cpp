/*
 * Fills an entity list and an id index from the loaded power-up assets, then answers lookups by id
 * from them. PreLoadData must finish before GetPowerUpById can find every entity.
 */
#include "App/DataAccess/PowerUpsRepository.h"

#include <string>
#include <utility>

#include "Shared/Exceptions.h"
#include "Shared/GameDefault.h"

namespace Corvel::App::DataAccess {

using Entities::PowerUp::PowerUpEntity;
using Modifiers = Shared::GameDefault::PowerUpModifiers;

// The reference points into _powerUps, so an append that reallocates the vector would leave it
// dangling. An unknown id throws.
const PowerUpEntity& PowerUpsRepository::GetPowerUpById(int id) const {
    const auto found = _indexById.find(id);
    if (found == _indexById.end()) throw Shared::KeyNotFoundException(std::to_string(id));
    return _powerUps[found->second];
}

platform::async::Task<> PowerUpsRepository::PreLoadData() {
    platform::async::Task<> load = _powerUpsLibrary.LoadAssetsAsync(_assets);
    co_await std::move(load);
    // The ids used below come from this mapping, which needs the assets already loaded.
    _powerUpsLibrary.CreateMapper();
    for (const int id : _powerUpsLibrary.GetAllPowerUpsIds()) {
        const auto definition = _powerUpsLibrary.GetPowerUps(id);
        if (!definition)
            throw Shared::InvalidCastException("The power-up asset " + std::to_string(id) +
                                               " is not a power-up");
        PowerUpEntity entity(id, definition->IsPermanent, definition->Duration, definition->IsStackable,
                             definition->Priority, definition->IsStackableSelf);
        if (definition->ActiveShield) entity.AddPowerUpModifier(Modifiers::Shield, true);
        if (definition->SpeedModifierActive)
            entity.AddPowerUpModifier(Modifiers::Speed, definition->SpeedModifier);
        if (definition->BulletDamageMultiplierActive)
            entity.AddPowerUpModifier(Modifiers::Damage, definition->BulletDamageMultiplier);
        if (definition->DamageReductionActive)
            entity.AddPowerUpModifier(Modifiers::DamageReduction, definition->DamageReduction);
        if (definition->ActivateBulletOneHitKO) entity.AddPowerUpModifier(Modifiers::OneHitKO, true);
        // The size before the append is the new entity's position: the first id maps to 0, the
        // second to 1. Checking for a duplicate before push_back keeps index and list in step when
        // this throws, though entities added earlier stay.
        if (!_indexById.emplace(id, _powerUps.size()).second)
            throw Shared::ArgumentException::DuplicateKey(std::to_string(id));
        _powerUps.push_back(std::move(entity));
    }
}

}  // namespace Corvel::App::DataAccess
