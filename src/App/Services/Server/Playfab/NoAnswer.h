#pragma once

// Whether a failed backend call got no answer: the service could not be reached, was too busy to
// take the request, its answer could not be read or did not come in time, or the client closed
// first; and any failure that is not the client's error. The request may then have been carried
// out; the Domain is told so with BackendNoAnswer. A refusal by the service is an answer.

#include <exception>

#include "platform/backend/BackendError.h"

namespace Corvel::App::Services::Server::Playfab {

inline bool GotNoAnswer(const platform::backend::BackendError& error) {
    return error.NoAnswer();
}

// The failure as the Domain sees it: BackendNoAnswer for no answer, else unchanged.
[[noreturn]] void RethrowAsSeenByTheDomain(const std::exception_ptr& failure);

}  // namespace Corvel::App::Services::Server::Playfab
