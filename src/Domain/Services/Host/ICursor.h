#pragma once

// The pointer's cursor: shown and free in menus and on loading screens, hidden and held in the
// window during play.

namespace Corvel::Domain::Services::Host {

enum class CursorLock { None, Locked, Confined };

class ICursor {
public:
    virtual ~ICursor() = default;

    virtual void SetCursorVisible(bool visible) = 0;
    virtual void SetCursorLockState(CursorLock lock) = 0;
};

}  // namespace Corvel::Domain::Services::Host
