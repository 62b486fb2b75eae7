#pragma once

// Raised by a gateway's Get of a record whose key holds no text when the record has no
// parameterless form (it is built whole by its constructor): the caller should have tested
// Contains or written the record first.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Corvel::App::Services::Server::Gateway {

class MissingParameterlessForm : public std::logic_error {
public:
    explicit MissingParameterlessForm(std::string_view typeName)
        : std::logic_error("No parameterless constructor defined for type '" + std::string(typeName) + "'.") {
    }
};

}  // namespace Corvel::App::Services::Server::Gateway
