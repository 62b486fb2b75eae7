#pragma once

// What a backend request faults with when no answer came (the backend could not be reached, or its
// answer could not be read in time): the request may or may not have been carried out. Only a
// request sent again with the same request id is then safe; a refusal by the backend is another
// error (an answer: nothing was changed).

#include <stdexcept>

namespace Corvel::Domain::DataAccess {

class BackendNoAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Corvel::Domain::DataAccess
