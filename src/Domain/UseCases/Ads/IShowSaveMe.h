#pragma once

// The revive offer that the player's health opens on a fatal hit: the save-me window opens and the
// game's time scale goes to 0. Returns at once. Main thread only.

namespace Corvel::Domain::UseCases::Ads {

class IShowSaveMe {
public:
    virtual ~IShowSaveMe() = default;

    virtual void ShowSaveMe() = 0;
};

}  // namespace Corvel::Domain::UseCases::Ads
