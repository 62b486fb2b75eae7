#pragma once

// A silent login to the backend. Authenticate starts a new login attempt and answers true when it
// succeeded; UserId is the backend player id of the last successful login (empty before one) and
// changes only on success. The default binding logs in with the device identifier, the binding under
// InjectionReferences::FallBackLogin (510) through the phone's game-services account. Main thread only.

#include <string>

#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IAuthenticateService {
public:
    virtual ~IAuthenticateService() = default;

    virtual const std::string& UserId() const = 0;
    virtual platform::async::Task<bool> Authenticate() = 0;
};

}  // namespace Corvel::Domain::DataAccess
