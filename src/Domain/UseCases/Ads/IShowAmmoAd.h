#pragma once

// The level HUD's ammunition offer: stops game time, shows the rewarded advertisement for
// ammunition and answers the callback Ok (40 rounds of the given type added first) or Error;
// afterwards game time runs again and the cursor is hidden and locked. Returns at once.
// Main thread only.

#include <functional>

#include "Shared/AmmoType.h"
#include "Shared/RewardedAdStatus.h"

namespace Corvel::Domain::UseCases::Ads {

class IShowAmmoAd {
public:
    using Callback = std::function<void(Shared::RewardedAdStatus)>;
    virtual ~IShowAmmoAd() = default;

    virtual void ShowAmmoAd(Shared::AmmoType ammoType, Callback callback) = 0;
};

}  // namespace Corvel::Domain::UseCases::Ads
