#pragma once

// The save-me window as the rewarded use cases open it, showing the revives left. Implemented by
// the save-me window's presenter (bound under SaveMeAd). Main thread only.

namespace Corvel::Domain::UseCases::Ads {

class IShowAdView {
public:
    virtual ~IShowAdView() = default;

    virtual void Show(int lives) = 0;
};

}  // namespace Corvel::Domain::UseCases::Ads
