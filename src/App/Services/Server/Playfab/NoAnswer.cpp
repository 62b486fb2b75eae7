/*
 * Sorts a stored exception by rethrowing it and matching its type. Backend refusals come out
 * unchanged, while unanswered calls and other standard exceptions come out as BackendNoAnswer
 * carrying the original text.
 */
#include "App/Services/Server/Playfab/NoAnswer.h"

#include "Domain/DataAccess/BackendNoAnswer.h"

namespace Corvel::App::Services::Server::Playfab {

void RethrowAsSeenByTheDomain(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const platform::backend::BackendError& error) {
        if (GotNoAnswer(error)) throw Domain::DataAccess::BackendNoAnswer(error.what());
        // A bare throw passes on the original exception object, so its error details survive.
        throw;
    } catch (const Domain::DataAccess::BackendNoAnswer&) {
        throw;
    } catch (const std::exception& error) {
        throw Domain::DataAccess::BackendNoAnswer(error.what());
    }
}

}  // namespace Corvel::App::Services::Server::Playfab
