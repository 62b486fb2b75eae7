#pragma once

// The one way the game gives the player weapons and currency. Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "Shared/CurrencyName.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::Services::Reward {

class IRewardService {
public:
    virtual ~IRewardService() = default;

    // Grants every id (one backend grant, each at level 1 with no modifiers); the task completes
    // when the grant has, and fails with the repository's error.
    virtual platform::async::Task<> RewardWeapon(std::vector<std::string> weaponId) = 0;
    // Adds the amounts one after another, in order; a failed addition is reported (the loop's
    // error report) and the pairs after it are still added. The task completes when all are done;
    // a caller that does not wait for it lets it run on (Forget).
    virtual platform::async::Task<> RewardCurrency(
        std::vector<std::pair<Shared::CurrencyName, int>> currencyId) = 0;
    // RewardWeapon carrying a request id, so that the backend grants it at most once however often
    // it is sent; faults with BackendNoAnswer when no answer came. Stand-ins that keep no backend
    // may keep this default, which sends no id.
    // NOLINTBEGIN(performance-unnecessary-value-param): the overrides take the id by value and keep it
    virtual platform::async::Task<> RewardWeaponOnce(std::vector<std::string> weaponId,
                                                     std::string requestId) {
        (void)requestId;
        return RewardWeapon(std::move(weaponId));
    }
    // NOLINTEND(performance-unnecessary-value-param)
};

}  // namespace Corvel::Domain::Services::Reward
