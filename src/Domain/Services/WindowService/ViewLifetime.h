#pragma once

#include <memory>

namespace Corvel::Domain::Services::WindowService {

// A token that answers whether a window object still exists. The window service holds the views
// it is offered without owning them, and a hide view may stay on its back stack after the scene
// that made it has gone; the service checks the token before it calls the view, so a view that
// no longer exists is dropped instead of called. A copy of a view gets a token of its own.
class ViewLifetime {
public:
    std::weak_ptr<const void> Token() const { return _alive; }

protected:
    ViewLifetime() = default;
    ViewLifetime(const ViewLifetime&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): keeps its own token, copies nothing
    ViewLifetime& operator=(const ViewLifetime&) { return *this; }
    ~ViewLifetime() = default;

private:
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

}  // namespace Corvel::Domain::Services::WindowService
