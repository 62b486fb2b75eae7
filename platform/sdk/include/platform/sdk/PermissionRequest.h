#pragma once

// One notification-permission request of the NotificationCenter: Pending until the player's
// answer arrives through the loop, then Allowed or a refusal. Read it on the loop thread.

#include <cstdint>

namespace platform::sdk {

enum class PermissionStatus : std::uint8_t { Pending, Allowed, Denied, DeniedDontAskAgain };
const char* StatusName(PermissionStatus status);

// The answer to one permission request; its status changes once, on the loop thread.
class PermissionRequest {
public:
    PermissionStatus Status() const { return _status; }

private:
    friend class NotificationCenter;
    PermissionStatus _status = PermissionStatus::Pending;
};

}  // namespace platform::sdk
