#pragma once

namespace Corvel::Domain::UseCases::Ads {

class IShowSaveMe {
public:
    virtual ~IShowSaveMe() = default;
    // Opens the revive offer and stops game time. A successful revive comes back to the scene as
    // the engine message "RestorePlayer" on the object named "Player".
    virtual void ShowSaveMe() = 0;
};

}  // namespace Corvel::Domain::UseCases::Ads
