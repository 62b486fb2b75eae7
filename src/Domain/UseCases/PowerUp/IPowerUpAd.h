#pragma once

#include <functional>
#include <string>

#include "Shared/RewardedAdStatus.h"

namespace Corvel::Domain::UseCases::PowerUp {

class IPowerUpAd {
public:
    virtual ~IPowerUpAd() = default;
    // Opens the power-up offer for the named power-up. The callback later gets the status of the
    // advertisement the player chose to watch; closing the offer drops it uncalled.
    virtual void CallPowerUpPopUp(const std::string& renderName,
                                  std::function<void(Shared::RewardedAdStatus)> callback) = 0;
};

}  // namespace Corvel::Domain::UseCases::PowerUp
