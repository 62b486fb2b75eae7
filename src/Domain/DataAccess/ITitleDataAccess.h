#pragma once

// The backend's title configuration, read from the preloaded title data: the weapon catalogue's
// data version, the lowest client build value that may use it, the starting weapons, the level
// order, the weapon promotion weights and the enemy balance. A key the title data lacks gives 0 and
// empty lists. Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace Corvel::Domain::DataAccess {

class ITitleDataAccess {
public:
    virtual ~ITitleDataAccess() = default;

    virtual int GetVersion() = 0;
    virtual int GetMinBVC() = 0;
    virtual std::vector<std::string> GetInitialWeapons() = 0;
    virtual std::vector<std::string> GetLevelOrder() = 0;
    virtual std::vector<int> GetWindow() = 0;
    // Of the first enemy whose id equals `id` exactly; 0 when the balance table has none.
    virtual int GetDamage(std::string_view id) = 0;
    virtual int GetHealth(std::string_view id) = 0;
};

}  // namespace Corvel::Domain::DataAccess
