/*
 * Builds the string list from StoreWeapons on first call, then returns that same list.
 */
#include "Shared/GameDefault.h"

namespace Corvel::Shared {

const std::vector<std::string>& GameDefault::GetStoreWeapons() {
    static const std::vector<std::string> list(StoreWeapons.begin(), StoreWeapons.end());
    return list;
}

}  // namespace Corvel::Shared
