#pragma once

#include "platform/core/IDisposable.h"

namespace platform::di {

// End step. Runs once when the container that made the instance is disposed (a scene container
// when its scene unloads, the application-wide one at exit), in reverse creation order, before any
// LateDispose of that container.
//
// A class takes part by inheriting this interface; the container sees that when the class is
// bound (To<T>()), so the interface need not be listed among the contracts. Objects handed in
// with FromInstance take no part: whoever made them runs their life cycle.
using IDisposable = platform::IDisposable;

}  // namespace platform::di
