#pragma once

// Where an error goes that ends a routine nobody awaits (a start step, a display refresh, a refused
// reward): the one place every such error is kept and logged, so that none is dropped silently.

#include <exception>
#include <string>

namespace Corvel::Domain::Services::Host {

class IUnhandledErrorSink {
public:
    virtual ~IUnhandledErrorSink() = default;

    // context says where the error escaped ("advertisements start", ...).
    virtual void ReportUnhandled(const std::exception_ptr& error, std::string context) = 0;
};

}  // namespace Corvel::Domain::Services::Host
