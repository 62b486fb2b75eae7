#pragma once

#include <stdexcept>
#include <string>

namespace platform::nav {

// A surface whose authored geometry or settings cannot be built into a mesh: the message names the
// surface and what is wrong ("surface 'Level': cellSize must be a finite number above 0").
class NavMeshBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::nav
