#pragma once

// Builds one UI item of type T from its configuration K. Main thread only.

#include "platform/async/Task.h"

namespace Corvel::InterfacesAdapters::Achievements {

template <class T, class K>
class IAddressableFactory {
public:
    virtual ~IAddressableFactory() = default;
    virtual platform::async::Task<T*> Create(K configuration) = 0;
};

}  // namespace Corvel::InterfacesAdapters::Achievements
