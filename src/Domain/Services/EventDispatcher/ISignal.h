#pragma once

namespace Corvel::Domain::Services::EventDispatcher {

// Marker of every signal record. Handlers receive a signal as an ISignal and test its concrete
// type (dynamic_cast) before they read a field.
class ISignal {
public:
    virtual ~ISignal() = default;

protected:
    ISignal() = default;
    ISignal(const ISignal&) = default;
    ISignal& operator=(const ISignal&) = default;
};

}  // namespace Corvel::Domain::Services::EventDispatcher
