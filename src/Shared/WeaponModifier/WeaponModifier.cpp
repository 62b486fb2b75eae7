/*
 * Builds the modifier list's text by handing the whole object to the shared JSON helper.
 */
#include "Shared/WeaponModifier/WeaponModifier.h"

#include "SystemUtilities/AssetReferenceExtension.h"

namespace Corvel::Shared {

std::string WeaponModifier::ToString() const {
    return SystemUtilities::AssetReferenceExtension::Serialize(*this);
}

}  // namespace Corvel::Shared
