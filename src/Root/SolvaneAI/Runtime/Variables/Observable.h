/*
 * Lets code follow a value's changes without knowing the variable class behind it.
 */
#pragma once

#include "Root/SolvaneAI/Runtime/Variables/ChangeListener.h"

namespace SolvaneAI::Runtime::Variables {

template <typename T>
class Observable {
public:
    virtual ~Observable() = default;
    virtual void AddListener(ChangeListener<T> listener) = 0;
    // Found by identity, so keep a copy of the listener that was added.
    virtual void RemoveListener(ChangeListener<T> listener) = 0;
};

}  // namespace SolvaneAI::Runtime::Variables
