#pragma once

// Builds one UI item of kind T from a configuration K (a box view and its view model, presenter
// and controller). Main thread only.

#include "platform/async/Task.h"

namespace Corvel::App::Services::Instantiator {

template <class T, class K>
class IAddressableFactory {
public:
    virtual ~IAddressableFactory() = default;
    virtual platform::async::Task<T*> Create(K configuration) = 0;
};

}  // namespace Corvel::App::Services::Instantiator
